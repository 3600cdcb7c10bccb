/*
 * Handles touches on the older login buttons and pays their invitation tiers. Enabling the login
 * button puts its pictures, friend count and claim flags back to their starting state, and Claim
 * pays a tier only while its flag is set. References to pictures and texts are tested before use,
 * so a piece left unset is skipped.
 */
#include "social/login/login_buttons.h"

#include "core/profile/standing.h"
#include "core/widgets/image_change.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "shop/analytics/fb_manager.h"
#include "shop/wallet/gold_inapp.h"
#include "social/players/scene_sound.h"

namespace {

constexpr int PICTURE_ON = 0;
constexpr int PICTURE_CLAIM = 2;

}  // namespace

void Loginfacebook::OnPointerUp() {
    PlaySceneClick();
    FBManager::OnLoginClick();
}

// Runs as a coroutine: the object stays active during the wait and is switched off when it
// resumes.
Sequence NewBottonleaderboard::abc() {
    co_await Seconds(SWITCH_OFF_SECONDS);
    Object().SetActive(false);
}

void FaceBookLoginButton::OnFirstFrame() {
    if (goldFB) {
        goldFB->SetActive(!Identity::LOGIN_GOLD_PAID.GetOr(false));
    }
}

void FaceBookLoginButton::OnEnable() {
    checkget.fill(false);
    for (const Ref<ImageChange>& claim : claimGold) {
        if (claim) {
            claim->ChangeImage(PICTURE_CLAIM);
        }
    }
    if (ImageChange* own = Object().Get<ImageChange>()) {
        own->ChangeImage(PICTURE_ON);
    }
    if (coutFriend) {
        coutFriend->SetText("0");
    }
    for (const Ref<ImageChange>& gold : listGold) {
        if (gold) {
            gold->ChangeImage(PICTURE_ON);
        }
    }
}

// The arrays count from 0 but the saved flags from 1: Claim(3) pays OLDER_GOLD[2], 20000, and sets
// INVITE_REWARD_CLAIMED[3]. Numbers outside 1 to 4 do nothing.
void FaceBookLoginButton::Claim(int number) {
    const int tier = number - 1;
    if (tier < 0 || tier >= TIERS || !checkget[tier]) {
        return;
    }
    GoldInapp::Instance().UpdateGold(OLDER_GOLD[tier], CollectGold::InviteFriends);
    checkget[tier] = false;
    if (claimGold[tier]) {
        claimGold[tier]->ChangeImage(PICTURE_ON);
    }
    Identity::INVITE_REWARD_CLAIMED[number].Set(true);
}

void FaceBookLoginButton::OnPointerEnter() {
    Object().SetLocalScale(Vector2(HOVER_SCALE));
}

void FaceBookLoginButton::OnPointerExit() {
    Object().SetLocalScale(Vector2(1));
}

void FaceBookLoginButton::OnPointerUp() {
    // With no sound object, or none holding an AudioSource, the pointer is null and nothing plays.
    if (AudioSource* source = soundClick ? soundClick->Get<AudioSource>() : nullptr) {
        source->Play();
    }
}
