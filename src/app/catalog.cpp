#include "app/catalog.h"

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

void RegisterCatalog() {}
