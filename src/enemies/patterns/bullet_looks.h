// The bullets that patterns fire: a look, and perhaps a trick such as bouncing or bursting. Each
// different description becomes a template of its own, which all patterns that use it share.
#pragma once

#include <string>

#include "engine/platform/json_fwd.h"

/// Answers the template's name. Throws, naming the field after `where`, for a bad description.
std::string BulletTemplateFor(const Json& description, const std::string& where);
