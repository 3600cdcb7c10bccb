/*
 * Fills the older leaderboard's rows from the player lists in GAMESTATE and copies a touched row
 * into the detail panel. A tab's load hands its list to Fill, which gives each row its own copy of
 * a User and calls show; show keeps the figures in the row and writes four of them to its texts.
 * ShowDetailUser later reads those kept figures, so a row must have been shown before its details
 * mean anything.
 */
#include "social/leaderboards/demo.h"

#include <fmt/format.h>

#include "core/state/game_state.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/tween.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "social/players/scene_sound.h"
#include "social/players/user_display.h"

namespace {

constexpr int FRIENDS_ON_SCREEN = 5;
constexpr float SHORT_LIST_CLAMP = -3179;
constexpr float ROW_PITCH = 180;
constexpr float LONG_LIST_BASE = -4022;

}  // namespace

void leaderboad::OnFirstFrame() {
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
    // These copies outlive the call: show2 writes the texts from them and the detail panel reads
    // them on a touch.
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
    // The pointer refers to the shared list itself, so players that arrive there later are seen by
    // the next load.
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
            // Larger `a` goes first. The swap reorders GAMESTATE::USfr itself, but not the rows,
            // which hold copies.
            if (friends[i].a < friends[j].a) {
                std::swap(friends[i], friends[j]);
            }
        }
    }
}

void demo::Fill(const std::vector<User>& list) {
    // An empty list leaves the rows as they were instead of hiding them.
    if (list.empty()) {
        return;
    }
    // With 40 rows and 12 players, rows 0 to 11 are filled and the other 28 are switched off;
    // players past the last row are not shown.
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
    // Six friends give 6 * 180 - 4022 = -2942, and each further friend adds one row pitch. Five or
    // fewer get the fixed -3179.
    return CanScroll(friendCount) ? static_cast<float>(friendCount) * ROW_PITCH + LONG_LIST_BASE
                                  : SHORT_LIST_CLAMP;
}

bool LeaderBoardManager::CanScroll(int friendCount) {
    return friendCount > FRIENDS_ON_SCREEN;
}

void ShowDetailUser::OnFirstFrame() {
    detail = Scenes::Find("Show");
}

void ShowDetailUser::OnPointerUp() {
    const leaderboad* row = Object().Get<leaderboad>();
    if (!detail || !row) {
        return;
    }
    // The texts are looked up under the first child of "Show", so the card has to stay its first
    // child. A name that is not found is skipped.
    if (SceneObject* panel = detail->ChildCount() > 0 ? detail->Children().front() : nullptr) {
        const auto copy = [panel](std::string_view name, const std::string& text) {
            if (SceneObject* field = panel->Find(name)) {
                if (Text* shown = field->Get<Text>()) {
                    shown->SetText(text);
                }
            }
        };
        copy("name", row->username);
        copy("star", fmt::to_string(row->sumstart));
        copy("Endlesss", fmt::to_string(row->highwave));
        copy("Level", fmt::to_string(row->level));
        copy("limit", row->limit);
        copy("power", row->power);
        copy("Combat", row->powercombat);
    }
    // The panel rests away from height 0, and this brings it there whether or not there was a card
    // to fill.
    Tween::LocalMoveY(*detail, 0, SLIDE_SECONDS).SetEase(Ease::OutQuad);
    PlaySceneClick();
}

void LeaderboardNew::OnPointerUp() {
    PlaySceneClick();
}
