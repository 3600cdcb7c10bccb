#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/painter.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_data.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_test.h"
#include "engine/ui/group.h"
#include "engine/ui/text.h"

namespace {

constexpr int VERTICES_PER_QUAD = 6;

class DrawingTest : public CanvasTest {
protected:
    ~DrawingTest() override { Display::Close(); }

    static Sprite Square(Rgba colour) {
        Pixels pixels({100, 100});
        std::ranges::fill(pixels.values, colour);
        return Sprite::Decode(pixels.ToPng());
    }

    static int QuadCount() {
        Painter painter;
        painter.PaintScene();
        return static_cast<int>(painter.Vertices().size()) / VERTICES_PER_QUAD;
    }

    static bool LookAlike(const Pixels& one, const Pixels& other) {
        return std::ranges::equal(one.values, other.values, [](Rgba a, Rgba b) {
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 3;
        });
    }

    /// A picture of the object as first drawn by a new display, after it warmed what `warm` asks
    /// for. What was warmed is most likely uploaded by then, but must look the same if it is not.
    static std::optional<Pixels> ShownAfterWarming(SceneObject& shown,
                                                   const std::function<void()>& warm) {
        Display::Close();
        shown.SetActive(false);
        Display::CapturePng();
        warm();
        for (int frame = 0; frame < 25; ++frame) {
            Display::Draw();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        shown.SetActive(true);
        return Pixels::Decode(Display::CapturePng());
    }

    static void ExpectColour(const Pixels& picture, Vector2 point, std::array<int, 3> wanted) {
        const glm::ivec2 pixel(Screen::CanvasToPixel(point));
        const Rgba seen = picture.At(pixel.x, pixel.y);
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        EXPECT_NEAR(seen.r, wanted[0], 2);
        EXPECT_NEAR(seen.g, wanted[1], 2);
        EXPECT_NEAR(seen.b, wanted[2], 2);
    }
};

TEST_F(DrawingTest, TwoThousandBulletsOfEveryKindTakeAHandfulOfDrawCalls) {
    // A ship's own shots have a page of their own, as a battle flies one ship; the enemies', the
    // mini ships' and the effects share one. Each volley is drawn with the others from its gun.
    std::vector<std::string> shared;
    std::vector<std::string> ship;
    for (const std::string& name : Sprite::Names()) {
        if (name.starts_with("shots/ship10_")) {
            ship.push_back(name);
        } else if (name.starts_with("shots/") && !name.starts_with("shots/ship")) {
            shared.push_back(name);
        }
    }
    ASSERT_FALSE(shared.empty());
    ASSERT_FALSE(ship.empty());
    SceneObject& enemies = Scenes::Top().AddChild("enemies", {0, 0});
    SceneObject& player = Scenes::Top().AddChild("player", {0, 0});
    for (int i = 0; i < 2000; ++i) {
        const bool ours = i % 3 == 0;
        const std::vector<std::string>& kinds = ours ? ship : shared;
        SceneObject& bullet =
            (ours ? player : enemies).AddChild("bullet", Random::InsideUnitCircle() * 3.0f);
        bullet.Add<SpriteRenderer>(kinds[i % kinds.size()]).additive = i % 2;
    }
    EXPECT_LE(Display::CountDrawCalls(), 5);

    const int onScreen = QuadCount();
    Scenes::Top().AddChild("gone", {0, 20}).Add<SpriteRenderer>(shared[0]);
    EXPECT_EQ(QuadCount(), onScreen);
}

TEST_F(DrawingTest, APictureShowsOrderBlendingFlashesFillsAndClips) {
    Screen::SetPixelSize({500, 640});
    const auto add = [](Vector2 at, Rgba colour) -> SpriteRenderer& {
        return Scenes::Top().AddChild("square", at).Add<SpriteRenderer>(Square(colour));
    };
    AddOverlay().color = Color::BLUE;
    canvas.Child(0).drawOrder = DrawOrder{-1};
    add({-2, 2}, {255, 0, 0, 255}).orderOffset = 1;
    add({-2, 2}, {0, 255, 0, 255});
    add({0, 2}, {255, 0, 0, 255}).additive = true;
    add({2, 2}, {255, 0, 0, 128});
    add({-2, 0}, {0, 0, 0, 255}).flash = 1;
    Image& clock = AddBox(canvas, "clock", {}, {100, 100}).Object().Add<Image>();
    clock.fillKind = FillKind::Clockwise;
    clock.fillAmount = 0.25f;
    SceneObject& window = AddBox(canvas, "window", {0, -300}, {100, 100}).Object();
    window.Add<ClipRect>();
    window.Add<Group>().SetAlpha(0.5f);
    AddBox(window, "wide", {}, {600, 100}).Object().Add<Image>();

    const std::optional<Pixels> picture = Pixels::Decode(Display::CapturePng());
    ASSERT_TRUE(picture);
    ExpectColour(*picture, {-400, 0}, {0, 0, 0});
    ExpectColour(*picture, {-200, 200}, {255, 0, 0});
    ExpectColour(*picture, {0, 200}, {255, 0, 255});
    ExpectColour(*picture, {200, 200}, {128, 0, 127});
    ExpectColour(*picture, {-200, 0}, {255, 255, 255});
    ExpectColour(*picture, {25, 25}, {255, 255, 255});
    ExpectColour(*picture, {-25, 25}, {0, 0, 255});
    ExpectColour(*picture, {0, -300}, {128, 128, 255});
    ExpectColour(*picture, {100, -300}, {0, 0, 255});
}

TEST_F(DrawingTest, TextIsStillDrawnOnceTheGlyphAtlasHasFilledUp) {
    Text& text = canvas.AddChild("text").Add<Text>("AB\nCD\nEF");
    for (text.size = 200; text.size < 256; ++text.size) {
        ASSERT_EQ(QuadCount(), 6) << text.size;
    }
}

/// OpenGL keeps the glyph atlas at a byte a texel and grows it by copying; another device keeps it
/// in full colour and grows it by drawing into it. Either holds the only copy of its glyphs.
class GlyphAtlasOnDevice : public DrawingTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        Display::Close();
        setenv("SDL_RENDER_DRIVER", GetParam(), 1);
    }
    void TearDown() override {
        Display::Close();
        unsetenv("SDL_RENDER_DRIVER");
        DrawingTest::TearDown();
    }
};

TEST_P(GlyphAtlasOnDevice, TextKeepsItsInkWhenTheAtlasGrowsUnderItAndOnANewDevice) {
    canvas.AddChild("text").Add<Text>("Ag").size = 120;
    const std::optional<Pixels> before = Pixels::Decode(Display::CapturePng());
    ASSERT_TRUE(before);
    ASSERT_TRUE(std::ranges::any_of(before->values, [](Rgba pixel) { return pixel.r > 200; }));

    // Large glyphs in many sizes fill the atlas's first rows, so it grows, twice within one
    // frame at the last, and the device copies what it holds into a taller texture.
    const int generation = GlyphAtlas::Shared().Generation();
    SceneObject& crowd = canvas.AddChild("crowd");
    Text& many = crowd.Add<Text>("WM\nQK");
    for (many.size = 150; GlyphAtlas::Shared().Generation() == generation && many.size < 250;) {
        Display::CapturePng();
        ++many.size;
    }
    ASSERT_GT(GlyphAtlas::Shared().Generation(), generation);
    crowd.Add<Text>("W").size = 400;
    crowd.Add<Text>("M").size = 401;
    Display::CapturePng();
    crowd.DestroyNow();
    const std::optional<Pixels> grown = Pixels::Decode(Display::CapturePng());
    ASSERT_TRUE(grown);
    EXPECT_TRUE(LookAlike(*before, *grown));

    // A new device has none of the glyphs that the last one was given.
    Display::Close();
    const std::optional<Pixels> again = Pixels::Decode(Display::CapturePng());
    ASSERT_TRUE(again);
    EXPECT_TRUE(LookAlike(*before, *again));
}

INSTANTIATE_TEST_SUITE_P(Devices, GlyphAtlasOnDevice, testing::Values("opengl", "opengles2"));

TEST_F(DrawingTest, ParticlesComeAndGoWithoutTouchingTheGamesRandomSource) {
    RandomSource untouched = Random::Source();
    SceneObject& object = Scenes::Top().AddChild("sparks");
    auto& burst = object.Add<ParticleEmitter>(
        ParticleLook{.duration = 0.1f, .bursts = {{0, 10}}, .life = 0.5f, .speed = {1, 2}});
    auto& stream = object.AddChild("smoke").Add<ParticleEmitter>(
        ParticleLook{.loops = true, .rate = 20, .life = 1});
    Step();
    EXPECT_EQ(QuadCount(), 10);
    Wait(2.5);
    EXPECT_FALSE(burst.IsAlive());
    EXPECT_NEAR(QuadCount(), 20, 1);

    burst.Stop();
    EXPECT_TRUE(stream.IsAlive());
    Wait(1.1);
    EXPECT_FALSE(stream.IsAlive());
    EXPECT_EQ(Random::Source().Next(), untouched.Next());
}

TEST_F(DrawingTest, RubbishAndOversizedImagesDecodeToNothing) {
    const std::string png = Square({1, 2, 3, 255}).ToPng();
    EXPECT_THAT(Sprite::Decode(png).Size(), IsAt(100, 100));
    for (const std::string& bytes :
         {std::string(), std::string("<svg/>"), std::string("\xff\xd8\xff"), png.substr(0, 40),
          Pixels({5000, 1}).ToPng()}) {
        EXPECT_FALSE(Sprite::Decode(bytes));
    }
}

TEST_F(DrawingTest, AGreyedPictureIsTheSameWhetherItsPageWasDrawnBeforeOrNot) {
    Image& coin = AddBox(canvas, "coin", {}, {400, 400}).Object().Add<Image>();
    coin.sprite = Sprite("icons/gold");
    coin.greyed = true;
    const std::optional<Pixels> decodedAgain = Pixels::Decode(Display::CapturePng());

    Display::Close();
    coin.greyed = false;
    Display::CapturePng();
    coin.greyed = true;
    const std::optional<Pixels> readFromTheDevice = Pixels::Decode(Display::CapturePng());

    ASSERT_TRUE(decodedAgain && readFromTheDevice);
    EXPECT_GT(std::ranges::count_if(decodedAgain->values, [](Rgba pixel) { return pixel.r > 99; }),
              1000);
    EXPECT_TRUE(LookAlike(*decodedAgain, *readFromTheDevice));
}

TEST_F(DrawingTest, AWarmedPictureLooksTheSameAsOneDecodedAtItsFirstDraw) {
    const std::array coins{Sprite("icons/gold")};
    Display::Warm(coins);
    Image& coin = AddBox(canvas, "coin", {}, {400, 400}).Object().Add<Image>();
    coin.sprite = coins[0];
    const std::optional<Pixels> decodedWhenDrawn = Pixels::Decode(Display::CapturePng());

    const std::optional<Pixels> warmed =
        ShownAfterWarming(coin.Object(), [&coins] { Display::Warm(coins); });

    ASSERT_TRUE(decodedWhenDrawn && warmed);
    EXPECT_GT(std::ranges::count_if(warmed->values, [](Rgba pixel) { return pixel.r > 99; }), 1000);
    EXPECT_TRUE(LookAlike(*decodedWhenDrawn, *warmed));
}

TEST_F(DrawingTest, AWarmedFlashLooksTheSameAsOneCutAtItsFirstHit) {
    const std::array coins{Sprite("icons/gold")};
    SpriteRenderer& coin = Scenes::Top().AddChild("coin").Add<SpriteRenderer>(coins[0]);
    coin.flash = 0.6f;
    const std::optional<Pixels> cutWhenDrawn = Pixels::Decode(Display::CapturePng());

    // The page comes first, and its flash is cut in a later frame.
    const std::optional<Pixels> warmed = ShownAfterWarming(coin.Object(), [&coins] {
        Display::Warm(coins);
        Display::WarmFlashes(coins);
    });

    ASSERT_TRUE(cutWhenDrawn && warmed);
    EXPECT_GT(std::ranges::count_if(warmed->values, [](Rgba pixel) { return pixel.b > 150; }), 500);
    EXPECT_TRUE(LookAlike(*cutWhenDrawn, *warmed));
}

TEST_F(DrawingTest, AFieldOfStarsKeptInPiecesLooksAsItWouldWhole) {
    const Sprite stars("stars/far");
    const SpriteData& data = *stars.Data();
    ASSERT_GT(data.pieces.size(), 1u);
    Pixels whole(data.pixelSize);
    for (const SpriteData::Piece& piece : data.pieces) {
        const Pixels part = data.page->Cut(piece.topLeft, piece.pixelSize);
        for (int y = 0; y < part.size.y; ++y) {
            for (int x = 0; x < part.size.x; ++x) {
                whole.At(piece.at.x + x, piece.at.y + y) = part.At(x, y);
            }
        }
    }
    whole.Unpremultiply();

    // Enlarged and slid by a fraction of a pixel, so that each pixel blends texels of two pieces
    // wherever the pieces meet, as a battle's backdrop does.
    SpriteRenderer& layer = Scenes::Top().AddChild("stars").Add<SpriteRenderer>(stars);
    layer.Object().SetLocalScale(1.1f);
    layer.tiled = true;
    layer.size = Camera::View().Size();
    layer.tileOffset = {0.3f, 0.137f};
    const std::optional<Pixels> inPieces = Pixels::Decode(Display::CapturePng());
    layer.sprite = Sprite::Decode(whole.ToPng());
    const std::optional<Pixels> asOne = Pixels::Decode(Display::CapturePng());

    ASSERT_TRUE(inPieces && asOne);
    EXPECT_GT(std::ranges::count_if(inPieces->values, [](Rgba pixel) { return pixel.b > 60; }),
              100);
    EXPECT_TRUE(LookAlike(*inPieces, *asOne));
}

TEST_F(DrawingTest, TheSmallerLevelOfAPictureAveragesEachFourPixels) {
    Pixels pixels({3, 2});
    pixels.values = {{0, 0, 0, 0},     {255, 255, 255, 255}, {9, 9, 9, 9},
                     {10, 20, 30, 40}, {10, 20, 30, 41},     {9, 9, 9, 9}};
    const Pixels half = pixels.HalfSize();
    ASSERT_THAT(half.size, IsAt(1, 1));
    EXPECT_EQ(half.At(0, 0).r, 69);
    EXPECT_EQ(half.At(0, 0).a, 84);
    EXPECT_THAT(Pixels({1, 1}).HalfSize().size, IsAt(1, 1));
}

}  // namespace

TEST_F(DrawingTest, APageThatTheSceneStopsDrawingIsLetGoAfterAWhileAndComesBackWhenShown) {
    Image& kept = AddBox(canvas, "kept", {-200, 0}, {200, 200}).Object().Add<Image>();
    kept.sprite = Square({200, 40, 40, 255});
    Image& left = AddBox(canvas, "left", {200, 0}, {200, 200}).Object().Add<Image>();
    left.sprite = Square({40, 200, 40, 255});
    Display::CapturePng();
    const int both = Display::HeldTextureCount();

    left.Object().SetActive(false);
    Wait(60);
    Display::Draw();
    EXPECT_EQ(Display::HeldTextureCount(), both) << "a kind seen a minute ago finds its page";
    Wait(40);
    Display::Draw();
    EXPECT_EQ(Display::HeldTextureCount(), both - 1);

    left.Object().SetActive(true);
    const std::optional<Pixels> picture = Pixels::Decode(Display::CapturePng());
    ASSERT_TRUE(picture);
    ExpectColour(*picture, {200, 0}, {40, 200, 40});
    ExpectColour(*picture, {-200, 0}, {200, 40, 40});
}
