// An AudioPlayer on a scene object: see there for clip, loop, volume, pitch, group, Play and Stop.
// It falls silent when it is switched off and plays nothing while it is off.
#pragma once

#include "engine/audio/audio_player.h"
#include "engine/scene/component.h"

class AudioSource : public Component, public AudioPlayer {
public:
    bool playOnEnable = false;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

protected:
    bool CanPlay() const override;
};
