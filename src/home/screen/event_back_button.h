// Decides what the back key does in a scene. Each scene has one, with a `type` that names its
// behaviour; an on-screen back button calls `HandlerClick` too. A press undoes the newest thing on
// screen (the reward panel, then the top popup) before it leaves the screen.
#pragma once

#include <vector>

#include "core/singletons/singleton.h"

/// The values of `EventBackButton::type`.
namespace BackType {
enum : int {
    HOME = 0,
    MENU = 1,
    HANGAR = 2,
    BATTLE = 3,
    LEVEL_MAP = 4,
    MATCH_ROOM = 5,
    CHAT = 6,
    TO_TOURNAMENT = 7,
    TO_MATCH_CHOOSER = 8,
    TOURNAMENT = 9,
    EVENT = 10,
    EVENT_BATTLE = 11,
    WORLD_BOSS = 12,
    WORLD_BOSS_BATTLE = 13,
    MATCH_LOADING = 14,
    PAUSABLE_BATTLE = 15,
    CLAN = 16,
    MATCH_LOBBY = 17,
    TO_ARENA = 18,
};
}  // namespace BackType

class EventBackButton final : public Singleton<EventBackButton> {
public:
    /// A `BackType`; with any other value the key does nothing.
    int type = BackType::HOME;
    /// The battle's result is showing, so the key may leave the battle.
    bool endGameSuccess = false;
    std::vector<Ref<SceneObject>> listObj;

    void HandlerClick();
    /// Hides the first object of `listObj` that is showing, and answers whether there was one.
    bool CloseObjInList();

    void OnFrame() override;

private:
    void RunStepOfScene();
    void BackInBattle() const;
    void BackInEventBattle() const;
};
