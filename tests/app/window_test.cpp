// A real window on a display of the test's own, worked by a real pointer and keyboard.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"
#include "support/program.h"
#include "support/real_time.h"

namespace {

class WindowTest : public EngineTest {
protected:
    void SetUp() override {
        // Xvfb picks a free display number itself and writes it to the descriptor given by
        // -displayfd, so the test needs no fixed number that another server might hold.
        int announcement[2];
        ASSERT_EQ(pipe(announcement), 0);
        const std::string descriptor = std::to_string(announcement[1]);
        server = fork();
        if (server == 0) {
            // Survives the exec, so the server is also told to stop when the test dies without
            // running its destructor.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "360x640x24",
                   "-noreset", nullptr);
            // Unlike exit, this does not run the exit handlers or flush the stream buffers that
            // the child copied from the test.
            _exit(EXIT_FAILURE);
        }
        // Without this the read below would never see the end of the pipe if Xvfb failed to start,
        // and the test would hang instead of reaching the assertion on ":".
        close(announcement[1]);
        std::string display = ":";
        for (char digit = 0; read(announcement[0], &digit, 1) == 1 && digit != '\n';) {
            display += digit;
        }
        close(announcement[0]);
        ASSERT_NE(display, ":") << "Xvfb did not start";
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    ~WindowTest() override {
        // The window goes before the server, so the connection is closed while there is still
        // something at the other end.
        Display::Close();
        // A failed fork or a setup that stopped early leaves -1 here, and kill(-1) would signal
        // every process the user may signal.
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
    }

    static bool PlayUntil(const std::function<bool()>& done) {
        const auto frame = [] {
            Display::PumpEvents();
            Step();
            Display::Draw();
        };
        return PollInRealTime(frame, done);
    }

    pid_t server = -1;
};

TEST_F(WindowTest, TakesTheMouseAndEscape) {
    Display::Open({.title = "Test", .size = {360, 640}});
    SceneObject& canvas = Canvas::Create(Scenes::Top(), "canvas");
    SceneObject& corner =
        Widget::Create(canvas, "corner").Place(Anchor::BOTTOM_RIGHT, {}, {200, 200}).Object();
    corner.Add<Image>();
    bool tapped = false;
    corner.Add<Button>().onClick.Add(corner, [&] { tapped = true; });

    // The click lands 50 pixels in from the right and bottom edges of the 360x640 screen, over the
    // corner widget.
    ASSERT_EQ(RunProgram({"xdotool", "mousemove", "310", "590", "click", "1"}).status, 0);
    EXPECT_TRUE(PlayUntil([&] { return tapped; }));

    ASSERT_EQ(RunProgram({"xdotool", "key", "Escape"}).status, 0);
    EXPECT_TRUE(PlayUntil(Input::WasBackPressed));
}

}  // namespace
