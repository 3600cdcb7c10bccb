// The two pages that stand beside the campaign map.
#pragma once

class Button;
class SceneObject;

/// Answers the button that starts a run.
Button& BuildEndlessTab(SceneObject& page);
void BuildBossTab(SceneObject& page);
