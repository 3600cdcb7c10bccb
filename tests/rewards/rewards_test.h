// The fixture of the rewards' tests: the game at home, with an empty wallet.
#pragma once

#include "engine/store/store.h"
#include "support/game_test.h"

class RewardsTest : public GameTest {
protected:
    RewardsTest() { Run("set firstTutorialPass 1\nset Gold 0\nstart"); }

    static int Stored(std::string_view key) { return Store::GetInt(key, 0); }
};
