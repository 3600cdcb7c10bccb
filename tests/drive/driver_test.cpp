/*
 * Tests the script language that drives the game: how a line is parsed, how a control is found and
 * tapped, what the queries print and how a failure is worded. Most tests run on a small made-up
 * screen whose buttons each stand for one situation, such as covered, off screen or disabled, and
 * count their taps in the store, so that a script can read back what it touched. The rest start
 * the real game, to check opening its screens and playing battles from a fixture file. A failing
 * script surfaces as a runtime_error, which the fixtures turn into text for matching.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

// It counts its taps in the profile, under its own name.
Button& AddButton(SceneObject& canvas, const std::string& name, Vector2 position) {
    SceneObject& object =
        Widget::Create(canvas, name).Place(Anchor::CENTRE, position, {300, 100}).Object();
    object.Add<Image>();
    Widget::Create(object, "label").Fill().Object().Add<Text>("Press " + name);
    Button& button = object.Add<Button>();
    // The name is captured by copy, because the handler outlives the reference passed in. The
    // count starts from 0 when the key is absent, so an untapped button leaves no key and reads as
    // "(absent)".
    button.onClick.Add(button, [name] { Store::SetInt(name, Store::GetInt(name, 0) + 1); });
    return button;
}

// The lid is added after "hidden" at the same centre and is larger, 400 by 200 against 300 by 100,
// so it covers that button whole. "greyed" spans heights 150 to 250 and clears the lid, which ends
// at 100, so it fails for being disabled and not for being covered.
void BuildBench(SceneObject& scene) {
    SceneObject& canvas = Canvas::Create(scene, "canvas");
    AddButton(canvas, "plain", {0, 400});
    AddButton(canvas, "hidden", {0, 0});
    Widget::Create(canvas, "lid").Place(Anchor::CENTRE, {}, {400, 200}).Object().Add<Image>();
    AddButton(canvas, "astray", {2000, 0});
    AddButton(canvas, "quit", {0, -400}).onClick.Add(canvas, Device::RequestQuit);
    AddButton(canvas, "greyed", {0, 200}).interactable = false;
    scene.AddChild("rock", {1, -2}).tag = "stone";
}

class DriverTest : public GameTest {
protected:
    DriverTest() {
        // Registered as "Bench" but opened as "bench": the open command does not mind the case.
        Scenes::Register("Bench", BuildBench);
        Run("open bench");
    }

    // Returns the message of the failure, or a plain phrase when the script succeeds, so that a
    // matcher prints something readable. Another kind of exception is not caught and fails the
    // test by itself.
    std::string FailureOf(const std::string& script) {
        try {
            Run(script);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no failure";
    }
};

TEST_F(DriverTest, QuotesDecideTypesAndHideComments) {
    // Quotes make a value a string, so B holds the text "5" while A holds an integer and C a
    // float. A # inside quotes belongs to the text; outside them it starts a comment. Blank lines,
    // leading spaces and a carriage return are passed over.
    Run("# a comment\n\n set A -5 # five\r\nset B \"5\"\nset C 0.5\nset text \"a # \\\"b\\\"\"");
    EXPECT_EQ(Store::GetInt("A", 0), -5);
    EXPECT_EQ(Store::GetString("B", ""), "5");
    EXPECT_EQ(Store::GetFloat("C", 0), 0.5f);
    EXPECT_EQ(Run("get text\nget D\nexpect D (absent)"), "a # \"b\"\n(absent)");
}

TEST_F(DriverTest, TapsByNameLabelAndPixel) {
    // Positions are printed in pixels from the top left, whereas the layout counts from the centre
    // with y upwards. On a screen of 720 by 1280, {0, 400} becomes 360 and 640 - 400 = 240. The
    // covered, disabled and off-screen buttons are left out.
    EXPECT_EQ(Run("buttons"), "quit 360 1040 Press quit\nplain 360 240 Press plain");
    Run("tap plain\ntap \"Press plain\"\ntap 360 240\nexpect plain 3");
    // A press that slides off before its release is no tap, and a tap at the centre lands on the
    // lid, so neither count changes.
    Run("press 360 240\nmove 10 10\nrelease\ntap 360 640\nexpect plain 3\nexpect hidden (absent)");
}

TEST_F(DriverTest, QueriesDescribeTheScene) {
    // 1.033 seconds is 62 steps of a sixtieth: 60 from the wait and two from outside it.
    EXPECT_EQ(Run("scene\nobjects stone\nwait 1\ntime"), "Bench\nrock 1.000 -2.000 0.0\n1.033");
    // Counted whether it is on or not.
    Scenes::Find("canvas/plain")->SetActive(false);
    EXPECT_THAT(Run("census 99"), HasSubstr("census canvas/plain 1 0\n"));
    EXPECT_THAT(Run("layout"), HasSubstr("astray"));
    Run("shot " + scratch.PathOf("bench.png"));
    // A PNG file begins with the byte 0x89 and the letters PNG. A missing file reads as empty text
    // and fails the match instead of dereferencing nothing.
    EXPECT_THAT(Files::Read(scratch.PathOf("bench.png")).value_or(""), StartsWith("\x89PNG"));
}

TEST_F(DriverTest, AFailureNamesItsLineAndReason) {
    // The scripts run in turn on one game, so what one leaves behind is there for the next. The
    // script that taps "quit" therefore stands last: the request stays set, and "expect quit"
    // further up needs it unset.
    const std::pair<const char*, const char*> cases[] = {
        {"scene\ndance", "line 2: there is no command \"dance\""},
        {"wait", "usage: wait SECONDS"},
        {"until noon", "usage: until"},
        {"wait soon", "not a number"},
        {"wait nan", "not a number"},
        {"set A 99999999999", "not an integer"},
        {"set A \"open", "quote is not closed"},
        {"tap nothing", "no visible control"},
        {"tap hidden", "is covered"},
        {"tap astray", "is off screen"},
        {"tap greyed", "is disabled"},
        {"tap \"Press greyed\"", "is disabled"},
        {"open Nowhere", "no screen"},
        {"until scene Home 0.5", "found \"Bench\""},
        {"expect text Farewell", "Press plain"},
        {"expect no text plain", "expected no text"},
        {"expect layout", "astray"},
        {"expect quit", "not asked to quit"},
        {"set A 5\nexpect no A 5", "expected A not to be 5"},
        {"expect no A", "usage: expect no KEY VALUE"},
        {"hit", "there is no battle"},
        {"pickup mini 2", "there is no battle"},
        {"roll dice 3", "there is no roll \"dice\""},
        {"roll drop 3 x", "not an integer"},
        {"tap quit\nexpect no quit", "line 2: the game has asked to quit"},
    };
    for (const auto& [script, reason] : cases) {
        EXPECT_THAT(FailureOf(script), HasSubstr(reason)) << script;
    }
}

TEST_F(DriverTest, EachExpectationHasItsOpposite) {
    // The quoted "5 " keeps its trailing space and so differs from a stored 5.
    Run("set A 5\nexpect no A 4\nexpect no A \"5 \"\nexpect no quit\nexpect no layout");
    Run("expect no text Farewell\nexpect no scene Home");
}

TEST_F(DriverTest, AFaultInTheGameStopsTheScript) {
    Button& button = Scenes::Find("plain")->Require<Button>();
    // This handler joins the one that counts taps. Its logic_error comes out of Run as a
    // runtime_error that carries the line number, and the line after the tap must not run, which
    // the absent key proves.
    button.onClick.Add(button, [] { throw std::logic_error("oops"); });
    EXPECT_THAT(FailureOf("tap plain\nset reached 1"),
                AllOf(StartsWith("line 1: fault"), HasSubstr("oops")));
    EXPECT_FALSE(Store::Has("reached"));
    TakeFaults();
}

TEST_F(DriverTest, AGameThatAsksForWhatItLacksStopsTheScript) {
    Button& button = Scenes::Find("plain")->Require<Button>();
    button.onClick.Add(button, [] { Scenes::Load("Nowhere"); });
    driver.FailOnMissingContent();
    // The wait gives the game steps in which to act on the load that the tap asked for.
    EXPECT_THAT(FailureOf("tap plain\nwait 0.1"), HasSubstr("There is no scene named 'Nowhere'"));
}

TEST_F(DriverTest, AClanServerKeepsTheStepsToRealTimeAfterOnlineToo) {
    // Going offline comes last on purpose: it must not undo the real-time pace that the clan
    // server set.
    Run("online\nclan-server http://127.0.0.1:1\noffline");
    const auto begun = std::chrono::steady_clock::now();
    Run("wait 0.5");
    // Half a second of game time must take about as long on the clock; 50 ms are allowed for
    // rounding. Without the pacing the steps would run as fast as they can.
    EXPECT_GE(std::chrono::steady_clock::now() - begun, std::chrono::milliseconds(450));
}

TEST_F(DriverTest, LayoutSeesFaintWordsAndTheHeadsUpDisplayInEnemyColours) {
    SceneObject& canvas = *Scenes::Find("canvas");
    const auto addWords = [&](SceneObject& parent, const std::string& name, Color ink, float y) {
        SceneObject& plate =
            Widget::Create(parent, name).Place(Anchor::CENTRE, {0, y}, {600, 80}).Object();
        plate.Add<Image>().color = Color::Hex(0x1b2c5a);
        Widget::Create(plate, "words").Fill().Object().Add<Text>("Words on a plate").color = ink;
    };
    // The 1.5:1 agrees with the usual WCAG ratio: relative luminances of about 0.069 for the ink
    // and 0.028 for the plate give (0.069 + 0.05) / (0.028 + 0.05). The near-white ink below must
    // draw no complaint.
    addWords(canvas, "faint", Color::Hex(0x34497a), 200);
    addWords(canvas, "clear", Color::Hex(0xf2f6ff), 100);
    addWords(Widget::Create(canvas, "uiObj").Fill().Object(), "alarming", Color::Hex(0xff4d73),
             -200);
    const std::string problems = Run("layout");
    EXPECT_THAT(problems, HasSubstr("low contrast 1.5:1: \"Words on a plate\" (canvas/faint"));
    EXPECT_THAT(problems, Not(HasSubstr("(canvas/clear")));
    EXPECT_THAT(problems, HasSubstr("enemy fire's colours: \"Words on a plate\" (canvas/uiObj"));
}

// Has the same helper as DriverTest but no bench, for tests that start the real game.
class DriverGameTest : public GameTest {
protected:
    std::string FailureOf(const std::string& script) {
        try {
            Run(script);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no failure";
    }
};

TEST_F(DriverGameTest, OpenGivesScreensWhatTheirMenuWould) {
    // Gift needs an amount to show, and open supplies it. LoadingBoss moves on to the battle by
    // itself, hence the wait for the scene.
    Run("set firstTutorialPass 1\nstart\nopen Gift\nexpect text 5000\nopen LoadingBoss");
    Run("until scene BossCampaign\nwait 1\nopen BossCampaign\nwait 1\nexpect text Easy");
    EXPECT_THAT(FailureOf("open NoSuchScreen"), HasSubstr("there is no screen"));
}

TEST_F(DriverGameTest, AFixtureIsCheckedAsBakedWavesAreBeforeItIsPlayed) {
    const std::string row = R"({"Hp": 2, "point": 1, "isDrop": true, "percentDrop": 5,
        "isFire": false, "isLoop": false, "timeLoop": 1, "delayStartFire": 1, "speedBullet": 3,
        "typeEnemy": 1})";
    // The capital Y is a placeholder for the height at which the path ends. It is the only capital
    // Y in the text, so find('Y') hits it and no key.
    const std::string path = R"({"isCuver": false, "loopPath": false, "delayTimeStart": 0,
        "durationMove": 1, "hitToFly": false, "durationHit": 1, "jumpToChar": false,
        "delayJump": 0, "moveToChar": false, "durationMoveToChar": 0, "newType": false,
        "totalPaths": 2, "x0": 0, "y0": 9, "x1": 0, "y1": Y})";
    std::string lifeless = row;
    // Seven is the length of the text "Hp": 2 with its quotes and space, so the replacement leaves
    // the rest of the row whole.
    lifeless.replace(lifeless.find("\"Hp\": 2"), 7, "\"Hp\": 0");
    // Builds a fixture of one wave whose enemies come from table "t", with the enemy rows and a
    // single flight path in two parallel tables. The tables are matched row by row, so passing two
    // enemy rows makes their lengths differ.
    const auto withTables = [&](const std::string& enemy, const std::string& y) {
        std::string flight = path;
        flight.replace(flight.find('Y'), 1, y);
        return R"({"waves": [{"enemies": {"table": "t"}}], "tables": {"DataEnemy/t": [)" + enemy +
               R"(], "DataEnemy/Paths/t": [)" + flight + "]}}";
    };
    const std::pair<std::string, const char*> cases[] = {
        {"{", "is not JSON"},
        {"[1]", "a fixture is an object"},
        {R"({"waves": [], "level": 3})", "\"waves\" is not a list of one wave or more"},
        {R"({"waves": [{}], "level": 0})", "\"level\" is not a campaign level"},
        {R"({"waves": [{"enemies": {"tabel": "t"}}]})", "wave 1: in \"enemies\": the field"},
        {R"({"waves": [{"stones": {"table": "none"}}]})", "DataRockWave/none is missing"},
        {R"({"waves": [{"stones": {"table": "../x"}}]})", "the table is not a plain name"},
        {R"({"waves": [{"stones": {"table": "t", "x": "left"}}]})",
         "wave 1: it cannot be read: in \"stones\""},
        {R"({"waves": [{"placed": [{"template": "WebTrap"}]}]})", "nothing would ever end"},
        {R"({"waves": [{"boss": {"name": "boss01"}}], "tables": {"../t": []}})", "is not in"},
        {withTables(R"({"Hp": 2})", "3"), "DataEnemy/t, row 0: \"point\" is missing"},
        {withTables(row, "9"), "wave 1: row 0: a path must end within reach"},
        {withTables(row + "," + row, "3"), "the two enemy tables differ in length"},
        {withTables(lifeless, "3"), "wave 1: row 0: an enemy starts with hit points"},
    };
    Run("set firstTutorialPass 1\nstart");
    for (const auto& [text, reason] : cases) {
        Files::Write(scratch.PathOf("fixture.json"), text);
        EXPECT_THAT(FailureOf("battle fixture " + scratch.PathOf("fixture.json")),
                    HasSubstr(reason))
            << text;
    }
    // The same tables with a path that ends at height 3 must play, which shows that the refusals
    // above come from the one thing changed in each. The enemy then appears with the 2 hit points
    // of its row.
    Files::Write(scratch.PathOf("fixture.json"), withTables(row, "3"));
    Run("battle fixture " + scratch.PathOf("fixture.json") + " 1\nuntil target hp=2 10");
}

TEST_F(DriverGameTest, DieRefusesTheGhost) {
    Run("set firstTutorialPass 1\nstart\nbattle campaign 1\npilot ghost");
    EXPECT_THAT(FailureOf("die"), HasSubstr("the ghost pilot cannot be hit"));
}

TEST_F(DriverTest, TheMonkeyFindsControlsAndIgnoresQuitting) {
    Run("monkey 20\nexpect hidden (absent)");
    // The button was really tapped, as its count shows, yet no quit request is left standing. The
    // covered button must stay untouched.
    EXPECT_GT(Store::GetInt("quit", 0), 5);
    EXPECT_FALSE(Device::IsQuitRequested());
}

}  // namespace
