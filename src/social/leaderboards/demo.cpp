#include "social/leaderboards/demo.h"

#include <fmt/format.h>

#include "battle/hud/world_widgets.h"
#include "core/state/game_state.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/tween.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "social/players/scene_sound.h"
#include "social/players/user_display.h"

namespace {

constexpr int FRIENDS_ON_SCREEN = 5;
constexpr float SHORT_LIST_CLAMP = -3179;
constexpr float ROW_PITCH = 180;
constexpr float LONG_LIST_BASE = -4022;

}  // namespace

void leaderboad::OnFirstFrame() {
    if (hasShown) {
        return;
    }
    for (const Ref<Text>& text : {name, star, Endlesss, Level}) {
        if (text) {
            text->SetText("");
        }
    }
}

void leaderboad::show() {
    if (!profile) {
        Log::Info("gai tri NUll");
        return;
    }
    const User& user = *profile;
    username = user.n;
    sumstart = user.d;
    highwave = user.b;
    level = user.c;
    id = user.k;
    limit = fmt::to_string(user.f);
    power = fmt::to_string(user.g);
    spaceship = user.h;
    powercombat = UserDisplay::OlderCombatPower(user.e);
    show2();
}

void leaderboad::show2() {
    hasShown = true;
    name->SetText(username);
    star->SetText(fmt::to_string(sumstart));
    Endlesss->SetText(fmt::to_string(highwave));
    Level->SetText(fmt::to_string(level));
}

void demo::OnFirstFrame() {
    if (uesr) {
        uesr->profile = GAMESTATE::Us;
        uesr->show();
    }
}

void demo::loadlistall() {
    if ((!listAll || listAll->empty()) && !GAMESTATE::USall.empty()) {
        listAll = &GAMESTATE::USall;
    }
    if (listAll) {
        Fill(*listAll);
    }
}

void demo::loadlistfre() {
    if ((!listFriend || listFriend->empty()) && !GAMESTATE::USfr.empty()) {
        listFriend = &GAMESTATE::USfr;
    }
    if (!listFriend) {
        return;
    }
    Fill(*listFriend);
    if (check || listFriend->empty()) {
        return;
    }
    // Ordered after the rows are filled, so the order shows from the next load on.
    check = true;
    Log::Info("friends: {}", listFriend->size());
    std::vector<User>& friends = *listFriend;
    for (std::size_t i = 0; i + 1 < friends.size(); ++i) {
        for (std::size_t j = i + 1; j < friends.size(); ++j) {
            if (friends[i].a < friends[j].a) {
                std::swap(friends[i], friends[j]);
            }
        }
    }
}

void demo::Fill(const std::vector<User>& list) {
    if (list.empty()) {
        return;
    }
    const std::size_t shown = std::min<std::size_t>(list.size(), listLD.size());
    for (std::size_t i = 0; i < shown; ++i) {
        listLD[i]->Object().SetActive(true);
        listLD[i]->profile = list[i];
        listLD[i]->show();
    }
    for (std::size_t i = shown; i < listLD.size(); ++i) {
        listLD[i]->Object().SetActive(false);
    }
}

float LeaderBoardManager::ClampY(int friendCount) {
    return CanScroll(friendCount) ? static_cast<float>(friendCount) * ROW_PITCH + LONG_LIST_BASE
                                  : SHORT_LIST_CLAMP;
}

bool LeaderBoardManager::CanScroll(int friendCount) {
    return friendCount > FRIENDS_ON_SCREEN;
}

void LeaderBoardManager::setpoint() {
    enable = CanScroll(countfr);
    clampy = ClampY(countfr);
}

void LeaderBoardManager::OnFirstFrame() {
    friends->onClick.Add(*this, &LeaderBoardManager::ClickFriends);
    global->onClick.Add(*this, &LeaderBoardManager::ClickGlobal);
    local->onClick.Add(*this, &LeaderBoardManager::ClickLocal);
    startpoint = scrollrect->content->Object().LocalPosition();
    setpoint();
}

void LeaderBoardManager::OnFrame() {
    if (!frend) {
        return;
    }
    SceneObject& content = scrollrect->content->Object();
    const float height = content.LocalPosition().y - startpoint.y + REST_HEIGHT;
    if (height >= clampy) {
        scrollrect->velocity = {};
        content.SetLocalPosition({startpoint.x, startpoint.y + clampy - REST_HEIGHT});
    }
}

void LeaderBoardManager::ClickFriends() {
    frend = true;
    scrollrect->vertical = enable;
    Reset(*friends);
    a->loadfrface();
}

void LeaderBoardManager::ClickGlobal() {
    frend = false;
    scrollrect->vertical = true;
    Reset(*global);
    a->loadlistall();
}

void LeaderBoardManager::ClickLocal() {
    Reset(*local);
}

void LeaderBoardManager::Reset(Button& tab) {
    for (const Ref<Button>& each : {friends, global, local}) {
        Kit::SetTabSelected(*each, false);
    }
    scrollrect->velocity = {};
    scrollrect->content->Object().SetLocalPosition(startpoint);
    Kit::SetTabSelected(tab, true);
}

void ShowDetailUser::OnFirstFrame() {
    detail = Scenes::Find("Show");
}

void ShowDetailUser::OnPointerUp() {
    const leaderboad* row = Object().Get<leaderboad>();
    if (!detail || !row) {
        return;
    }
    ButonClose* panel =
        detail->ChildCount() > 0 ? detail->Children().front()->Get<ButonClose>() : nullptr;
    if (panel) {
        panel->name->SetText(row->username);
        panel->star->SetText(fmt::to_string(row->sumstart));
        panel->Endlesss->SetText(fmt::to_string(row->highwave));
        panel->Level->SetText(fmt::to_string(row->level));
        panel->avatar->sprite = row->ava;
        panel->limit->SetText(row->limit);
        panel->power->SetText(row->power);
        panel->Combat->SetText(row->powercombat);
        panel->space = row->spaceship;
    }
    Tween::LocalMoveY(*detail, 0, SLIDE_SECONDS).SetEase(Ease::OutQuad);
    PlaySceneClick();
}

void LeaderboardNew::OnPointerUp() {
    PlaySceneClick();
}
