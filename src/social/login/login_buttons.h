// The older world-space login pieces: two buttons that ask for a login when touched, and the
// login button that also pays the invitation tiers at their older amounts.
#pragma once

#include <array>

#include "engine/scene/component.h"

class Text;
class ImageChange;
class SpriteRenderer;

/// Plays the scene's "SoundClick", if there is one, and asks for a login.
class Loginfacebook : public Component {
public:
    void OnPointerUp() override;
};

class NewBottonleaderboard final : public Loginfacebook {
public:
    static constexpr float SWITCH_OFF_SECONDS = 1;

    /// Switches the button off a second from now.
    Sequence abc();
};

class FaceBookLoginButton final : public Component {
public:
    static constexpr int TIERS = 4;
    static constexpr std::array<int, TIERS> OLDER_GOLD = {1000, 5000, 20000, 50000};
    static constexpr float HOVER_SCALE = 1.1f;

    Ref<SceneObject> soundClick;
    Ref<Text> coutFriend;
    std::array<Ref<ImageChange>, TIERS> listGold;
    std::array<Ref<ImageChange>, TIERS> claimGold;
    std::array<bool, TIERS> checkget{};
    Ref<SceneObject> goldFB;

    /// Tier `number` is 1 to 4.
    void Claim(int number);

    void OnFirstFrame() override;
    void OnEnable() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerUp() override;
};
