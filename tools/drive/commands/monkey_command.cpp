// monkey
#include "drive/commands/families.h"
#include "drive/commands/finger.h"
#include "drive/driver.h"
#include "drive/simulation.h"
#include "engine/math/random.h"
#include "engine/platform/device.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/inspector.h"

namespace {

constexpr int BACK_PERCENT = 8;
constexpr int DRAG_PERCENT = 15;
constexpr int STRAY_TAP_PERCENT = 10;
constexpr int LONGEST_DRAG_STEPS = 30;
// Pauses go down to nothing, since taps that land during an animation find the most faults.
constexpr float LONGEST_PAUSE_SECONDS = 0.5f;

class Monkey {
public:
    explicit Monkey(Driver& driver) : driver(driver), finger(driver), random(driver.seed) {}

    void Play(double seconds) {
        const std::int64_t lastFrame = Time::Frame() + Simulation::StepsIn(seconds);
        while (Time::Frame() < lastFrame) {
            Act();
            driver.StepUntil([lastFrame] { return Time::Frame() >= lastFrame; },
                             random.Float(0, LONGEST_PAUSE_SECONDS));
            Device::CancelQuit();
        }
    }

private:
    void Act() {
        const int roll = random.Int(0, 100);
        if (roll < BACK_PERCENT) {
            finger.Back();
        } else if (roll < BACK_PERCENT + DRAG_PERCENT) {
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
        return Vector2{random.Float(0, size.x - 1), random.Float(0, size.y - 1)};
    }

    Vector2 AnyControlPixel() {
        std::vector<ControlReport> controls = Inspector::Controls();
        std::erase_if(controls, [](const ControlReport& control) { return !control.IsTappable(); });
        if (controls.empty()) {
            return AnyPixel();
        }
        return controls[random.Int(0, static_cast<int>(controls.size()))].pixel;
    }

    Driver& driver;
    Finger finger;
    RandomSource random;
};

}  // namespace

void AddMonkeyCommand(Driver& driver) {
    driver.Add("monkey", "SECONDS",
               [monkey = Monkey(driver)](const ScriptWords& arguments) mutable {
                   monkey.Play(arguments.Seconds(0));
               });
}
