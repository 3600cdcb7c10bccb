// monkey, monkey home
#include <memory>

#include "core/popups/popup_manager.h"
#include "core/profile/activity.h"
#include "core/profile/hangar.h"
#include "core/profile/purchases.h"
#include "drive/commands/families.h"
#include "drive/commands/finger.h"
#include "drive/driver.h"
#include "drive/simulation.h"
#include "engine/math/random.h"
#include "engine/platform/device.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/inspector.h"

namespace {

// Shares of a roll from 0 to 99: 0 to 7 presses back, 8 to 22 drags, 23 to 32 taps anywhere, and
// the remaining 67 in 100 tap a control.
constexpr int BACK_PERCENT = 8;
constexpr int DRAG_PERCENT = 15;
constexpr int STRAY_TAP_PERCENT = 10;
constexpr int LONGEST_DRAG_STEPS = 30;
// Pauses go down to nothing, since taps that land during an animation find the most faults.
constexpr float LONGEST_PAUSE_SECONDS = 0.5f;
// On the way home the back key is pressed more often, and each action is given time to show.
constexpr int HOMEWARD_BACK_PERCENT = 40;
constexpr double HOMEWARD_PAUSE_SECONDS = 1;
constexpr double HOMEWARD_LIMIT_SECONDS = 600;
constexpr double SETTLE_SECONDS = 2;

constexpr std::array BALANCES{Balance::GOLD, Balance::CRYSTALS, Stock::POWER_UPS, Stock::SUPERS,
                              Stock::LIVES,  Stock::BOMBS,      Stock::SHIELDS,   Spins::TURNS};

// The scene alone is not enough, since a popup may lie over it. A popup manager that does not
// exist counts as having no popups.
bool IsAtHome() {
    const auto* popups = ZembraAPI::PopupManager::Preload();
    return Scenes::CurrentName() == "Home" && (!popups || popups->Stack().empty());
}

// Makes its choices from one random source seeded by the driver, so the order and number of draws
// decide what it does. An extra draw anywhere changes every action after it.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver(driver), finger(driver), random(driver.seed) {}

    void Play(double seconds) {
        // The end is fixed as a frame number before the first action, so frames that pass during
        // the actions count towards the time as well as the pauses.
        const std::int64_t lastFrame = Time::Frame() + Simulation::StepsIn(seconds);
        // A script may have stored a debt on purpose; only those that the game runs up count.
        std::vector<StoredInt> balances(BALANCES.begin(), BALANCES.end());
        std::erase_if(balances, [](const StoredInt& balance) { return balance.Get() < 0; });
        while (Time::Frame() < lastFrame) {
            Act();
            // The condition cuts the last pause short at the final frame, which a random pause
            // could otherwise overrun.
            driver.StepUntil([lastFrame] { return Time::Frame() >= lastFrame; },
                             random.Float(0, LONGEST_PAUSE_SECONDS));
            // Drops a request to quit that the action may have caused, so that the run can go on.
            Device::CancelQuit();
            FailOnDebt(balances);
        }
    }

    // Looks before it acts, so it presses nothing when home is already reached and steady. The
    // limit is tested only after that look has failed, so an arrival right at the end still
    // counts.
    void FindWayHome() {
        const std::int64_t lastFrame = Time::Frame() + Simulation::StepsIn(HOMEWARD_LIMIT_SECONDS);
        while (!StaysAtHome()) {
            if (Time::Frame() >= lastFrame) {
                Fail("no way home from the scene {:?}", Scenes::CurrentName());
            }
            // Act can press back too, so the real share is 40 percent plus 8 percent of the other
            // 60, about 45 in 100.
            if (random.Int(0, 100) < HOMEWARD_BACK_PERCENT) {
                finger.Back();
            } else {
                Act();
            }
            // Ends the pause as soon as home shows, so that no further time goes by before the
            // check that it lasts.
            driver.StepUntil(IsAtHome, HOMEWARD_PAUSE_SECONDS);
            Device::CancelQuit();
        }
    }

private:
    /// Home may open a popup or move on by itself, and a tap may still be taking effect.
    bool StaysAtHome() {
        // Being home must last for the whole settling time: StepUntil waits for home to be lost,
        // and only its failure to see that means the monkey has arrived. The call therefore moves
        // the game on.
        return IsAtHome() && !driver.StepUntil([] { return !IsAtHome(); }, SETTLE_SECONDS);
    }

    static void FailOnDebt(const std::vector<StoredInt>& balances) {
        for (const StoredInt& balance : balances) {
            if (balance.Get() < 0) {
                Fail("{} fell to {} in the scene {:?}", balance.Name(), balance.Get(),
                     Scenes::CurrentName());
            }
        }
    }

    void Act() {
        const int roll = random.Int(0, 100);
        if (roll < BACK_PERCENT) {
            finger.Back();
        } else if (roll < BACK_PERCENT + DRAG_PERCENT) {
            // The two points are drawn in separate statements because C++ does not fix the order
            // in which call arguments are evaluated, and the same seed must give the same drag.
            const Vector2 from = AnyPixel();
            const Vector2 to = AnyPixel();
            finger.Drag(from, to, random.Int(1, LONGEST_DRAG_STEPS));
        } else if (roll < BACK_PERCENT + DRAG_PERCENT + STRAY_TAP_PERCENT) {
            finger.Tap(AnyPixel());
        } else {
            finger.Tap(AnyControlPixel());
        }
    }

    Vector2 AnyPixel() {
        const Vector2 size = Screen::PixelSize();
        // One less than the size keeps the point on the last pixel at most: a width of 1080 gives
        // 0 to 1079. The braces also guarantee that x is drawn before y.
        return Vector2{random.Float(0, size.x - 1), random.Float(0, size.y - 1)};
    }

    Vector2 AnyControlPixel() {
        std::vector<ControlReport> controls = Inspector::Controls();
        std::erase_if(controls, [](const ControlReport& control) { return !control.IsTappable(); });
        if (controls.empty()) {
            // With nothing to tap, as during a transition, the tap goes anywhere instead, which
            // also keeps the index below from being drawn from an empty range.
            return AnyPixel();
        }
        // The upper bound is exclusive, so three controls give an index from 0 to 2.
        return controls[random.Int(0, static_cast<int>(controls.size()))].pixel;
    }

    Driver& driver;
    Finger finger;
    RandomSource random;
};

}  // namespace

void AddMonkeyCommand(Driver& driver) {
    // Both commands share this monkey and keep it alive, so a later command carries on the random
    // sequence where the earlier one stopped.
    const auto monkey = std::make_shared<Monkey>(driver);
    driver.Add("monkey", "SECONDS", [monkey](const ScriptWords& arguments) {
        const Driver::MissingContentForgiven forgiven;
        monkey->Play(arguments.Seconds(0));
    });
    driver.Add("monkey home", "", [monkey](const ScriptWords&) {
        const Driver::MissingContentForgiven forgiven;
        monkey->FindWayHome();
    });
}
