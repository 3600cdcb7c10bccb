// What the game and the driver both do on the way to the first scene. Failures are thrown as
// std::runtime_error with one line that says what to do.
#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <vector>

/// Looks as the start-up scene does, and needs nothing but the atlas.
inline constexpr std::string_view SPLASH_SCENE = "Splash";
inline constexpr std::string_view START_UP_SCENE = "LoadStart";
/// Edits the profile before it goes on to the start-up scene.
inline constexpr std::string_view DEVELOPER_START_SCENE = "DebugSetup";

/// Has every large block of memory mapped apart, so that it goes back to the system when freed,
/// and has the threads share a few heaps.
void TuneHeap();

/// Fails when the settings or the atlas are missing, as they are when the game was never built.
void CheckVitalData();

/// Starts listing the level files on a thread of its own, for the next `LoadSettings` to check.
void CheckLevelFilesAhead();

/// Checks the game's data and loads the built-in settings and then the player's files over them,
/// each over those before it.
void LoadSettings(const std::vector<std::string>& ownFiles);

/// Reads a size in pixels, as in "720x1280".
glm::ivec2 ParseScreenSize(std::string_view text);
