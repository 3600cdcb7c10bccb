/*
 * Keeps a list of voices and works out for itself how far each has played, with or without a sound
 * device. Play adds a voice and starts it unless it is delayed or the listener is paused. Advance
 * then moves the voices on, starts delayed ones and drops those that have ended, before it
 * advances the device. Start decides whether a voice is heard, and SettingsOf merges voice,
 * player, group and listener into what its channel is told.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_player.h"
#include "engine/platform/log.h"

namespace {

// Bosses multiply their pitch again with every speed-up.
constexpr float MIN_PITCH = 0.1f;
constexpr float MAX_PITCH = 3.0f;

// Equal power: two unrelated pieces that cross keep about the loudness of one.
float FadeGain(float fade) {
    // Halfway, at 0.5, the gain is about 0.71, and two such gains add up to a power of 1.
    return fade >= 1.0f ? 1.0f : std::sin(fade * std::numbers::pi_v<float> / 2);
}

float GainOf(float decibels) {
    return decibels <= Audio::SILENT_DECIBELS ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

bool Loops(const Voice& voice) {
    // A voice without a player has to be a one-shot, since the player is read for any other.
    return !voice.oneShot && voice.player->loop;
}

void Silence(Voice& voice) {
    if (voice.channel) {
        voice.channel->Cut();
    }
    voice.channel = nullptr;
    voice.audible = false;
}

}  // namespace

Mixer& Mixer::Instance() {
    // Never destroyed: players with static lifetime stop their voices as the process ends.
    static Mixer& mixer = *new Mixer;
    return mixer;
}

void Mixer::Open() {
    Close();
    device = AudioDevice::Open();
    if (!device) {
        Log::Warn("There is no sound device, so the game plays silent.");
    }
}

void Mixer::Close() {
    // The channels belong to the device, so the voices let go of them first. The voices themselves
    // stay and run on unheard.
    std::ranges::for_each(voices, Silence);
    device.reset();
}

void Mixer::Advance(float realSeconds) {
    for (auto voice = voices.begin(); voice != voices.end();) {
        voice = AdvanceVoice(*voice, realSeconds) ? voice + 1 : voices.erase(voice);
    }
    if (device) {
        device->Advance(realSeconds);
    }
}

void Mixer::Play(std::string_view clipName, Voice voice) {
    voice.clip = FindClip(clipName);
    if (!voice.clip) {
        if (!clipName.empty()) {
            missingClips.emplace(clipName);
        }
        return;
    }
    // Stored before it starts, so that the channel ends up in the listed voice and not in this
    // copy.
    voices.push_back(voice);
    if (voice.delaySeconds <= 0.0f && !listenerPaused) {
        Start(voices.back());
    }
}

template <typename Predicate>
void Mixer::StopIf(Predicate matches) {
    for (Voice& voice : voices) {
        if (matches(voice)) {
            // Its channel has to be let go before the voice is erased, or it would stay busy with
            // nobody left to free it.
            Silence(voice);
        }
    }
    std::erase_if(voices, matches);
}

void Mixer::StopClip(const AudioPlayer& player) {
    StopIf([&](const Voice& voice) {
        return voice.player == &player && !voice.oneShot && !voice.fadingOut;
    });
}

void Mixer::StopAll(const AudioPlayer& player) {
    StopIf([&](const Voice& voice) { return voice.player == &player; });
}

void Mixer::FadeOut(const AudioPlayer& player, float realSeconds) {
    if (realSeconds <= 0.0f) {
        StopClip(player);
        return;
    }
    for (Voice& voice : voices) {
        if (voice.player == &player && !voice.oneShot && !voice.fadingOut) {
            voice.fadingOut = true;
            // The fade goes on from where it stands: over two seconds the speed is -0.5, so a
            // voice that had only risen to 0.5 is silent after one.
            voice.fadePerSecond = -1.0f / realSeconds;
        }
    }
}

void Mixer::Pause(const AudioPlayer& player) {
    for (Voice& voice : voices) {
        voice.paused = voice.paused || voice.player == &player;
    }
}

bool Mixer::Resume(const AudioPlayer& player) {
    const AudioClip* current = FindClip(player.clip);
    bool resumedClip = false;
    for (Voice& voice : voices) {
        if (voice.player == &player && voice.paused) {
            // One-shots and fading voices go on too, but do not count as the clip, so Play still
            // starts it anew if only they were paused.
            voice.paused = false;
            resumedClip =
                resumedClip || (!voice.oneShot && !voice.fadingOut && voice.clip == current);
        }
    }
    return resumedClip;
}

bool Mixer::IsPlaying(const AudioPlayer& player) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) {
        return voice.player == &player && !voice.paused && !voice.fadingOut;
    });
}

int Mixer::AudibleVoices(const AudioClip* clip) const {
    return static_cast<int>(std::ranges::count_if(
        voices, [&](const Voice& voice) { return voice.clip == clip && voice.audible; }));
}

float Mixer::LoudestGain(const AudioClip* clip) const {
    float loudest = 0.0f;
    for (const Voice& voice : voices) {
        if (voice.clip == clip && voice.audible) {
            loudest = std::max(loudest, SettingsOf(voice).gain);
        }
    }
    return loudest;
}

ChannelSettings Mixer::SettingsOf(const Voice& voice) const {
    const AudioPlayer* player = voice.player;
    const MixerGroup group = player ? player->group : voice.group;
    const float volume = std::clamp(voice.volume * (player ? player->volume : 1.0f), 0.0f, 1.0f);
    const float listener = player && player->ignoreListenerVolume ? 1.0f : listenerVolume;
    return {
        .gain = volume * FadeGain(voice.fade) * GainOf(groupDecibels[static_cast<int>(group)]) *
                listener,
        .pitch = std::clamp(voice.pitch * (player ? player->pitch : 1.0f), MIN_PITCH, MAX_PITCH),
        .loop = Loops(voice),
        .paused = voice.paused || listenerPaused,
    };
}

bool Mixer::AdvanceVoice(Voice& voice, float realSeconds) {
    const ChannelSettings settings = SettingsOf(voice);
    if (voice.channel) {
        voice.channel->Steer(settings);
    }
    if (settings.paused) {
        return true;
    }
    if (!voice.started) {
        voice.delaySeconds -= realSeconds;
        if (voice.delaySeconds <= 0.0f) {
            Start(voice);
        }
        return true;
    }
    if (voice.fadePerSecond != 0.0f) {
        // The clamp lands exactly on 0 or 1, which the comparisons below rely on.
        voice.fade = std::clamp(voice.fade + voice.fadePerSecond * realSeconds, 0.0f, 1.0f);
        if (voice.fade == 0.0f) {
            Silence(voice);
            return false;
        }
        if (voice.fade == 1.0f) {
            voice.fadePerSecond = 0.0f;
        }
    }
    // Pitch changes the speed as well: at 1.5 a clip of 3 seconds is over after 2.
    voice.playedSeconds += realSeconds * settings.pitch;
    if (voice.playedSeconds < voice.clip->seconds) {
        return true;
    }
    if (settings.loop) {
        // Keeps what ran past the end, even over several rounds: 7 seconds into a clip of 3 become
        // 1.
        voice.playedSeconds = std::fmod(voice.playedSeconds, voice.clip->seconds);
        return true;
    }
    if (voice.channel) {
        voice.channel->RingOut();
    }
    return false;
}

void Mixer::Start(Voice& voice) {
    voice.started = true;
    // Copies that start together add up to one loud sound, as when a bomb kills a whole wave.
    const bool doubled = !Loops(voice) && std::ranges::any_of(voices, [&](const Voice& other) {
        // A voice stays at 0 until the first unpaused Advance after its start, which marks those
        // that began together. This voice is in the list too, but is not audible yet.
        return other.clip == voice.clip && other.audible && other.playedSeconds == 0.0f;
    });
    // A doubled voice must not ask for room, because that may silence another one.
    voice.audible = !doubled && MakeRoomFor(voice.clip);
    if (voice.audible && device) {
        // Null when every channel is busy; the voice then still counts as audible and is timed as
        // usual.
        voice.channel = device->Start(*voice.clip, SettingsOf(voice));
    }
}

bool Mixer::MakeRoomFor(const AudioClip* clip) {
    if (AudibleVoices(clip) < Audio::MAX_VOICES_PER_CLIP) {
        return true;
    }
    const auto oldest = std::ranges::find_if(voices, [&](const Voice& voice) {
        // The list is oldest first, so this finds the voice nearest its end in most cases. Loops
        // are spared, as a silenced voice is not made audible again; if only loops hold the
        // places, the new voice goes unheard.
        return voice.clip == clip && voice.audible && !Loops(voice);
    });
    if (oldest == voices.end()) {
        return false;
    }
    Silence(*oldest);
    return true;
}
