// Builds a boss from its file in data/bosses/, whose format docs/bosses.md describes. A file that
// is malformed, or that describes a boss who could stall a level, is refused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/json_fwd.h"

class Enemy;
class SceneObject;

/// Fills a wave container, which must still be switched off, with a boss of difficulty 1 to 3. The
/// boss's death destroys the container. Throws, naming the file and the field, on a refusal.
Enemy& AddBoss(SceneObject& container, std::string_view name, int difficulty);
/// The same from a description at hand; `name` is what a refusal calls it.
Enemy& AddBoss(SceneObject& container, std::string_view name, const Json& file, int difficulty);

/// The name that the player sees; empty when there is no such boss.
std::string BossTitle(std::string_view name);
/// Every boss that has a file, sorted.
std::vector<std::string> BossNames();
