// The builders of the developer tools' scenes and templates, which app/catalog.cpp lists by name.
// Each is defined in a layout file beside the rules that it wires.
#pragma once

#include <string_view>

#include "engine/scene/templates.h"

class SceneObject;

// Scenes
void BuildDebugSetup(SceneObject& scene);
void BuildBuffer(SceneObject& scene);
void BuildZelBossTest(SceneObject& scene);
void BuildWaveWriterTest(SceneObject& scene);
void BuildTransformSpeedTest(SceneObject& scene);
void BuildPvPQuickPlayTest(SceneObject& scene);
void BuildPvPWaitRoomTest(SceneObject& scene);
void BuildPvPRankingTest(SceneObject& scene);

// Templates
void BuildZelDebugHotkey(SceneObject& root);
void BuildZelBossInfo(SceneObject& root);
void BuildZelModuleInfo(SceneObject& root);

/// A template source for the containers of the developer's boss levels.
TemplateBuilder FindDebugBossContainer(std::string_view name);
