/*
 * Writes small SVG files into a temporary art folder, bakes them and checks the resulting index
 * and page pixels. Draw and SetSharedPlate prepare the art, BakeAll runs the baker and reloads the
 * index, and PageOf and PixelOf look sprites up in it. They see the state of the last BakeAll, so
 * a test that edits the art must bake again before it looks.
 */
#include "atlas/baker.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "atlas/bitmap.h"

namespace atlas {
namespace {

namespace fs = std::filesystem;
using Pixel = Bitmap::Pixel;

constexpr Pixel RED = {255, 0, 0, 255};
constexpr Pixel BLUE = {0, 0, 255, 255};
constexpr std::string_view SMALL = R"(width="8" height="4")";

class BakerTest : public testing::Test {
protected:
    // Each test starts with a shared red plate of 8 by 4, which just fills a picture of the SMALL
    // size.
    void SetUp() override { SetSharedPlate("red"); }
    void TearDown() override { fs::remove_all(root); }

    void Draw(const std::string& file, std::string_view attributes, std::string_view body) {
        WriteFile(root / "art" / file,
                  fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes,
                              body));
    }

    void SetSharedPlate(std::string_view colour) {
        Draw("defs.svg", "",
             fmt::format(R"(<rect id="plate" width="8" height="4" fill="{}"/>)", colour));
    }

    void BakeAll() {
        Bake(root / "art", root / "out", root / "cache");
        index = nlohmann::json::parse(ReadFile(root / "out/index.json"));
    }

    // `at` throws for a sprite that is not in the index, where the const operator[] would be
    // undefined behaviour.
    std::string PageOf(const std::string& name) const {
        return index["pages"][index["sprites"].at(name)["page"].get<int>()]["file"];
    }

    // Offsets count from the sprite's corner on its page, so negative ones reach into the margin
    // around it.
    Pixel PixelOf(const std::string& name, int x = 0, int y = 0) const {
        const auto& sprite = index["sprites"].at(name);
        return Bitmap::FromPng(ReadFile(root / "out" / PageOf(name)))
            .At(sprite["x"].get<int>() + x, sprite["y"].get<int>() + y);
    }

    // The process id keeps test processes that run side by side out of each other's folders.
    Path root = fs::temp_directory_path() / fmt::format("vexmoor-atlas-{}", getpid());
    nlohmann::json index;
};

TEST_F(BakerTest, PagesArePremultipliedAndExtrudedAndTheIndexHoldsTheMeasures) {
    Draw("ui/glass.svg", R"(width="8" height="4" data-slice="1 2 3 1" data-pivot="0 1")",
         R"(<rect width="8" height="4" fill="red" fill-opacity=".2"/>)");
    BakeAll();

    // Without data-scale, 8 by 4 units become 12 by 6 pixels, a scale of 1.5, while size and slice
    // stay in the SVG's units.
    EXPECT_EQ(index["sprites"]["ui/glass"], nlohmann::json::parse(R"({"page": 0, "x": 2, "y": 2,
        "w": 12, "h": 6, "size": [8, 4], "pivot": [0, 1], "slice": [1, 2, 3, 1]})"));
    // An opacity of .2 gives an alpha of 51, and premultiplied red is 255 * .2 = 51 as well.
    // Straight alpha would leave the red at 255.
    EXPECT_EQ(PixelOf("ui/glass"), (Pixel{51, 0, 0, 51}));
    // Two pixels out on both axes is the margin's corner, which must repeat the sprite's own
    // corner.
    EXPECT_EQ(PixelOf("ui/glass", -2, -2), PixelOf("ui/glass"));
}

TEST_F(BakerTest, SheetsSkinsAndOwnDefinitionsOverrideSharedOnes) {
    Draw("ships/plain.svg", SMALL, R"(<use href="#plate"/>)");
    // The rule in the skin's stylesheet beats the fill attribute of the shared plate, and the skin
    // becomes a sprite of its own, plain_night.
    WriteFile(root / "art/ships/plain.night.css", "rect { fill: blue }");
    // The sheet's own plate has no fill and inherits blue from the sheet's root. A red pixel here
    // would mean that the shared plate had won.
    Draw("fx/sheet.svg", R"(data-sheet="" width="8" height="4" fill="blue")",
         R"(<defs><rect id="plate" width="8" height="4"/></defs>
            <svg id="plate"><use href="#plate"/></svg>)");
    BakeAll();

    EXPECT_EQ(PixelOf("ships/plain"), RED);
    EXPECT_EQ(PixelOf("ships/plain_night"), BLUE);
    EXPECT_EQ(PixelOf("fx/plate"), BLUE);
}

TEST_F(BakerTest, ASecondBakeFollowsEditsAndRemovals) {
    Draw("bosses/one/hull.svg", SMALL, R"(<use href="#plate"/>)");
    Draw("bosses/two/hull.svg", SMALL, R"(<use href="#plate"/>)");
    BakeAll();
    // Taken before the second bake, whose index no longer has this sprite.
    const std::string removedPage = PageOf("bosses/two/hull");

    // Only the shared file changes, not hull.svg itself, so a cache that looked at the picture's
    // own file alone would still give red.
    SetSharedPlate("blue");
    fs::remove_all(root / "art/bosses/two");
    BakeAll();

    EXPECT_EQ(PixelOf("bosses/one/hull"), BLUE);
    EXPECT_FALSE(fs::exists(root / "out" / removedPage));
}

TEST_F(BakerTest, SpritesFiledUnderAnotherFolderShareItsPage) {
    for (const std::string boss : {"one", "two"}) {
        // Both sheets file one sprite under medals, named after the boss, and leave the hull in
        // the boss's folder.
        Draw("bosses/" + boss + "/parts.svg", R"(data-sheet="" width="8" height="4")",
             fmt::format(R"(<svg id="hull"/><svg id="{}" data-folder="medals"/>)", boss));
    }
    BakeAll();

    EXPECT_EQ(PageOf("medals/one"), PageOf("medals/two"));
    EXPECT_NE(PageOf("medals/one"), PageOf("bosses/one/hull"));
    // data-folder moves the sprite, so nothing stays behind under the sheet's folder.
    EXPECT_FALSE(index["sprites"].contains("bosses/one/one"));
}

TEST_F(BakerTest, ACopyUnderAFurtherFolderIsTheSamePictureOnThatFoldersPageAtAnEvenPixel) {
    Draw("ui/sheet.svg", R"(data-sheet="" width="8" height="4")",
         R"(<svg id="pause" data-also="hud"><use href="#plate"/></svg><svg id="panel"/>)");
    // At 1.5 pixels a unit, these odd sizes come to 4.5 by 7.5 and 7.5 by 4.5 pixels, so tight
    // packing could put a neighbour at an odd pixel.
    Draw("hud/hand.svg", R"(width="3" height="5")", "");
    Draw("hud/odd.svg", R"(width="5" height="3")", "");
    BakeAll();

    EXPECT_EQ(PixelOf("hud/pause"), RED);
    EXPECT_EQ(PixelOf("ui/pause"), RED);
    EXPECT_EQ(PageOf("hud/pause"), PageOf("hud/hand"));
    EXPECT_NE(PageOf("hud/pause"), PageOf("ui/panel"));
    // Only pause carries data-also, so its neighbour in the sheet must not be copied along.
    EXPECT_FALSE(index["sprites"].contains("hud/panel"));
    for (const auto& [name, sprite] : index["sprites"].items()) {
        EXPECT_EQ(sprite["x"].get<int>() % 2, 0) << name;
        EXPECT_EQ(sprite["y"].get<int>() % 2, 0) << name;
    }
}

TEST_F(BakerTest, ASheetCanAskForAPageApartFromTheRestOfItsFolder) {
    Draw("enemies/big.svg", R"(data-sheet="" width="8" height="4" data-page="big")",
         R"(<svg id="mama"/><svg id="golem"/>)");
    Draw("enemies/small.svg", R"(data-sheet="" width="8" height="4")", R"(<svg id="wasp"/>)");
    BakeAll();

    EXPECT_EQ(PageOf("enemies/mama"), PageOf("enemies/golem"));
    EXPECT_NE(PageOf("enemies/mama"), PageOf("enemies/wasp"));
}

TEST_F(BakerTest, EachShipEachSkinAndEachPortraitHasAPageOfItsOwn) {
    for (const std::string ship : {"one", "two"}) {
        Draw("ships/" + ship + ".svg", fmt::format(R"({} data-portrait="2")", SMALL), "");
        // Even an empty stylesheet makes a skin, with its own ship sprite and its own portrait.
        WriteFile(root / "art/ships" / (ship + ".night.css"), "");
    }
    Draw("ships/parts.svg", R"(data-sheet="" width="8" height="4")",
         R"(<svg id="three"/><svg id="three_wing"/>)");
    Draw("enemies/drone.svg", SMALL, "");
    BakeAll();

    EXPECT_NE(PageOf("ships/one_night"), PageOf("ships/one"));
    // An underscore alone does not part sprites: three_wing is a part drawn in the sheet and stays
    // with its ship, while one_night is a skin and gets another page.
    EXPECT_EQ(PageOf("ships/three_wing"), PageOf("ships/three"));
    EXPECT_NE(PageOf("ships/two"), PageOf("ships/one"));
    EXPECT_NE(PageOf("enemies/drone"), PageOf("ships/one"));
    EXPECT_NE(PageOf("portraits/one_night"), PageOf("portraits/one"));
}

TEST_F(BakerTest, ASparsePictureKeepsTheSquaresNearSomethingWithTheirTrueNeighbours) {
    // At scale 1 a unit is a pixel. The dots fall in the squares at 4, 0 and 12, 4, and the first
    // is also near enough to the square at 0, 0 to keep it, which makes three of the eight
    // squares.
    Draw("stars/field.svg", R"(width="16" height="8" data-scale="1" data-pieces="4")",
         R"(<rect x="5" y="1" width="1" height="1" fill="red"/>
            <rect x="15" y="7" width="1" height="1" fill="red"/>)");
    Draw("stars/empty.svg", R"(width="16" height="8" data-scale="1" data-pieces="4")", "");
    BakeAll();

    const auto& pieces = index["sprites"]["stars/field"]["pieces"];
    ASSERT_EQ(pieces.size(), 3u) << pieces;
    const Bitmap page = Bitmap::FromPng(ReadFile(root / "out" / PageOf("stars/field")));
    const auto pixelNear = [&](size_t piece, int x, int y) {
        return page.At(pieces[piece][4].get<int>() + x, pieces[piece][5].get<int>() + y);
    };
    // The place on the page is the packer's choice, so it is read from the entry itself and only
    // the first four numbers are really tested.
    EXPECT_EQ(pieces[0],
              nlohmann::json::parse(fmt::format("[0, 0, 4, 4, {}, {}]", pieces[0][4].get<int>(),
                                                pieces[0][5].get<int>())));
    EXPECT_EQ(pieces[1][0], 4);
    EXPECT_EQ(pieces[2][0], 12);
    EXPECT_EQ(pieces[2][1], 4);
    EXPECT_EQ(pixelNear(1, 1, 1), RED);
    // Piece 0 starts at 0, 0, so this margin pixel is the dot at 5, 1, which belongs to piece 1.
    EXPECT_EQ(pixelNear(0, 5, 1), RED) << "the next square's pixel, not its own edge's";
    EXPECT_EQ(pixelNear(1, 1, -2), Pixel{}) << "the picture's edge, repeated";
    // Piece 2 starts at 12, 4, so this is 17, 9 in the picture. That is past the edge and is
    // clamped to the dot at 15, 7.
    EXPECT_EQ(pixelNear(2, 5, 5), RED);
    EXPECT_EQ(index["sprites"]["stars/empty"]["pieces"].size(), 1u);
}

TEST_F(BakerTest, ErrorsNameTheFile) {
    // The slice borders of 5 and 5 add up to 10, more than either side of the 8 by 4 picture.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {SMALL, "<g>"},
        {SMALL, R"(<use href="#nowhere"/>)"},
        {R"(width="50%" height="4")", ""},
        {R"(width="4000" height="4")", ""},
        {R"(width="8" height="4" data-slice="5 0 5 0")", ""},
        {R"(width="8" height="4" data-pieces="3")", ""},
        {R"(data-sheet="" width="8" height="4")", R"(<svg id="twin"/><svg id="twin"/>)"}};
    // Each case overwrites the same file, so one fault is present at a time. An accepted case is
    // recorded as a failure, and the loop goes on.
    for (const auto& [attributes, body] : cases) {
        Draw("ui/broken.svg", attributes, body);
        try {
            BakeAll();
            ADD_FAILURE() << "accepted " << attributes << body;
        } catch (const std::runtime_error& error) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, "broken.svg", error.what());
        }
    }
}

}  // namespace
}  // namespace atlas
