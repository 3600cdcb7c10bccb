/*
 * Switches on as many leaderboard rows as there are both row objects and loaded entries, and runs
 * the tabs above the list. A tab press asks `a` for the friends' or the full list and sets
 * `reload`, and `OnFrame` then glides the scrolled content back to the position recorded on the
 * first frame.
 */
#include "home/modes/endless_leaderboard.h"

#include "core/state/game_state.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/scroll_view.h"
#include "social/leaderboards/demo.h"
#include "social/players/user.h"

void ControllerEndLess::OnFirstFrame() {
    for (std::size_t i = 0; i < listUser.size() && i < GAMESTATE::ENDLESS.size(); ++i) {
        listUser[i]->SetActive(true);
    }
}

void ChoseButon::OnFirstFrame() {
    startpoint = scrollrect->content->Object().LocalPosition();
}

void ChoseButon::OnFrame() {
    constexpr float GLIDE_RATE = 10;
    constexpr float NEAR_ENOUGH = 3;
    if (!a || !reload) {
        return;
    }
    SceneObject& list = scrollrect->content->Object();
    // Each frame covers a share of the gap that is left: a delta of 0.02 moves the list by 10 *
    // 0.02 = 0.2 of it. An approach like this slows down near its goal, so `NEAR_ENOUGH` ends it.
    list.SetLocalPosition(Lerp(list.LocalPosition(), startpoint, GLIDE_RATE * Time::Delta()));
    reload = list.LocalPosition().y > startpoint.y + NEAR_ENOUGH;
}

void ChoseButon::OnPointerDown() {
    if (!a) {
        return;
    }
    if (isFriends) {
        a->loadlistfre();
    } else {
        a->loadlistall();
    }
    reload = true;
    Object().Require<SpriteRenderer>().SetEnabled(true);
    for (const Ref<SpriteRenderer>& tab : other) {
        tab->SetEnabled(false);
    }
}
