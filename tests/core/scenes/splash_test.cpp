#include <algorithm>
#include <set>

#include "core/core_builders.h"
#include "engine/render/display.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_data.h"
#include "engine/scene/scenes.h"
#include "home/home_builders.h"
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

    static void AddPages(const std::vector<Sprite>& sprites, std::set<const Texture*>& pages) {
        for (const Sprite& sprite : sprites) {
            if (sprite) {
                pages.insert(sprite.Data()->page.get());
            }
        }
    }

    static std::set<const Texture*> SplashPages() {
        std::vector<Sprite> sprites;
        for (const std::string& name : SplashSprites()) {
            if (Sprite::Exists(name)) {
                sprites.emplace_back(name);
            }
        }
        std::set<const Texture*> pages;
        AddPages(sprites, pages);
        return pages;
    }

    /// Every page that the scene draws now is among these; the glyph atlas, made as the text is, is
    /// never decoded.
    static void ExpectDrawnFrom(const std::set<const Texture*>& pages, std::size_t fewest) {
        Painter painter;
        painter.PaintScene();
        ASSERT_GE(painter.Batches().size(), fewest);
        for (const Batch& batch : painter.Batches()) {
            EXPECT_TRUE(!batch.texture->IsFixed() || pages.contains(batch.texture))
                << "a page of " << batch.texture->Size().x << " x " << batch.texture->Size().y;
        }
    }
};

// The game shows the splash before it reads the profile, and the start-up scene's first frame
// after it: the player must not see the one turn into the other.
TEST_F(SplashTest, LooksAsTheStartUpSceneFirstDoesFromPagesDecodedAhead) {
    Display::DecodeAhead(SplashSprites());
    const std::optional<Pixels> splash = FirstFrameOf(SPLASH_SCENE);
    ExpectDrawnFrom(SplashPages(), 3);

    const std::optional<Pixels> startUp = FirstFrameOf(START_UP_SCENE);
    ASSERT_TRUE(splash && startUp);
    const auto isTitle = [](Rgba pixel) { return pixel.r > 190 && pixel.g > 225 && pixel.b > 240; };
    EXPECT_GT(std::ranges::count_if(splash->values, isTitle), 5000);
    EXPECT_TRUE(std::ranges::equal(splash->values, startUp->values, [](Rgba a, Rgba b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 3;
    }));
}

TEST_F(SplashTest, HomesFirstFrameDrawsOnlyPagesWarmedBeforeItLoads) {
    Start();
    ASSERT_EQ(Scenes::CurrentName(), "Home");
    std::set<const Texture*> warmed = SplashPages();
    AddPages(HomeSprites(), warmed);
    ExpectDrawnFrom(warmed, 5);
}

}  // namespace
