// Builds patterns and guns from their descriptions in data files; docs/patterns.md has the format.
// Anything unknown, malformed or unable to fire throws `std::invalid_argument`, naming the field
// after `where`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/json_fwd.h"

class SceneObject;
class VornBaseShot;
class VornShotCtrl;

/// Adds a child that carries one pattern, which fires when its `Shot` is called.
VornBaseShot& AddShot(SceneObject& parent, const Json& description, const std::string& where);
/// Adds a child that carries a controller, with its patterns as children of that.
VornShotCtrl& AddGun(SceneObject& parent, const Json& description, const std::string& where);
/// The same for one of the ordinary enemies' guns, by its name in data/guns.json.
VornShotCtrl& AddStockGun(SceneObject& parent, std::string_view name);

std::vector<std::string> ShotTypeNames();
