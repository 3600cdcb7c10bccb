#include <algorithm>
#include <set>

#include "core/core_builders.h"
#include "engine/render/display.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_data.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace {

class SplashTest : public GameTest {
protected:
    ~SplashTest() override { Display::Close(); }

    static std::optional<Pixels> FirstFrameOf(std::string_view scene) {
        Scenes::Load(scene);
        Step();
        return Display::Photograph();
    }
};

// The game shows the splash before it reads the profile, and the start-up scene's first frame
// after it: the player must not see the one turn into the other.
TEST_F(SplashTest, LooksAsTheStartUpSceneFirstDoesFromPagesDecodedAhead) {
    Display::DecodeAhead(SplashSprites());
    const std::optional<Pixels> splash = FirstFrameOf(SPLASH_SCENE);

    std::set<const Texture*> decodedAhead;
    for (const std::string& name : SplashSprites()) {
        if (Sprite::Exists(name)) {
            decodedAhead.insert(Sprite(name).Data()->page.get());
        }
    }
    Painter painter;
    painter.PaintScene();
    ASSERT_GE(painter.Batches().size(), 3u);
    for (const Batch& batch : painter.Batches()) {
        EXPECT_TRUE(decodedAhead.contains(batch.texture))
            << "a page that is decoded only when drawn";
    }

    const std::optional<Pixels> startUp = FirstFrameOf(START_UP_SCENE);
    ASSERT_TRUE(splash && startUp);
    const auto isTitle = [](Rgba pixel) { return pixel.r > 190 && pixel.g > 225 && pixel.b > 240; };
    EXPECT_GT(std::ranges::count_if(splash->values, isTitle), 5000);
    EXPECT_TRUE(std::ranges::equal(splash->values, startUp->values, [](Rgba a, Rgba b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 3;
    }));
}

}  // namespace
