// The older world-space views play the click of the scene's "SoundClick" object, where there is
// one.
#pragma once

void PlaySceneClick();
