// The fixture for tests of a battle's interface: a started game past its tutorial, and short ways
// to end a battle and to look at what the screen offers.
#pragma once

#include <string>

#include "support/game_test.h"

class BattleScreenTest : public GameTest {
protected:
    /// `profile` is driver commands that run before start-up.
    void StartWith(const std::string& profile) {
        Run("set firstTutorialPass 1\n" + profile + "\nstart");
    }

    void Enter(const std::string& battle) { Run("battle " + battle + "\nwait 0.5"); }
    void Die() { Run("outcome death\nwait 0.5"); }
    /// Until the figures have stopped counting.
    void Win() { Run("outcome win\nuntil state Win\nwait 1.8"); }
    void Tap(const std::string& control) { Run("tap " + control + "\nwait 0.4"); }

    bool CanTap(const std::string& control) {
        return ("\n" + Run("buttons")).find("\n" + control + " ") != std::string::npos;
    }

    int Stored(const std::string& key) { return std::stoi(Run("get " + key)); }
};
