/*
 * Drives the popup manager through the shared popups, by direct calls and by script commands such
 * as "tap" and "popups". The tests follow a popup from request through show clip, answer and hide
 * clip to removal, and watch where the dim overlay lies meanwhile. Callbacks append letters to one
 * string, so a missing, doubled or misordered answer shows up in a single comparison. Because
 * answers come after the hide clip, tests wait between acting and checking.
 */
#include "core/dialogs/dialog_confirm.h"
#include "core/dialogs/small_popups.h"
#include "core/dialogs/ui_wating.h"
#include "core/popups/popup_manager.h"
#include "core/state/game_state.h"
#include "engine/motion/animator.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "support/game_test.h"

namespace {

using ZembraAPI::PopupManager;

constexpr double CLIP_SECONDS = 0.5;

// Has no clips, so showing and hiding it can't be delayed by an animation.
class Bare final : public ZembraAPI::SingletonPopup<Bare> {};

class PopupStackTest : public GameTest {
protected:
    PopupStackTest() {
        PopupManager::RegisterPopup("Bare", [](SceneObject& root) { root.Add<Bare>(); });
    }

    static PopupManager& Manager() { return PopupManager::Instance(); }

    /// The name of the popup just over the dim overlay; empty while that is off.
    static std::string OverTheDim() {
        // The dim is a sibling of the popups, so the child at the next index is the one lying
        // directly on it.
        const SceneObject& dim = *Manager().transparent;
        return dim.IsActiveSelf() ? dim.Parent()->Child(dim.SiblingIndex() + 1).name : "";
    }

    void Ask() {
        DialogConfirm::Instance().Show(
            "Sure?", [this] { answers += 'y'; }, [this] { answers += 'n'; });
        // Lets the show clip end, so that the test starts from a popup at rest.
        Wait(CLIP_SECONDS);
    }

    static void Inform(bool overlay = true) { InfoPopup::Instance().Show("A", "B", overlay); }

    std::string answers;
};

TEST_F(PopupStackTest, TheAnswerRunsOnceAfterTheHideClipHoweverFastTheTaps) {
    Ask();
    // The position of No is read before Yes is tapped, so the second tap lands where the button
    // was, even if the popup has begun to go.
    const Vector2 no = Screen::CanvasToPixel(
        DialogConfirm::Instance().NoButton->Object().Position() * CANVAS_UNITS_PER_WORLD_UNIT);
    Run("tap YesButton");
    Run(fmt::format("tap {:.0f} {:.0f}", no.x, no.y));
    // The back key is still consumed while the popup is hiding, but changes nothing about the
    // answer already given.
    EXPECT_TRUE(Manager().SequenceHidePopup());
    EXPECT_EQ(answers, "");
    Wait(CLIP_SECONDS);
    EXPECT_EQ(answers, "y");
    EXPECT_FALSE(Manager().SequenceHidePopup());
}

TEST_F(PopupStackTest, OkRunsBothActionsAndTheBackKeyNeither) {
    Ask();
    // The dialog is already open and gets a new yes action, while the no action from Ask stays. OK
    // then runs yes before no, which gives "Yn".
    DialogConfirm::Instance().ShowInapp("Done", [this] { answers += 'Y'; });
    Run("wait 0.5\ntap OkButton\nwait 0.5");
    EXPECT_EQ(answers, "Yn");

    Ask();
    Manager().SequenceHidePopup();
    Wait(CLIP_SECONDS);
    EXPECT_EQ(answers, "Yn");
}

TEST_F(PopupStackTest, AShowDuringTheHideClipGetsAFreshPopup) {
    Ask();
    // The first dialog is now in its hide clip. Instance() must not hand it out again, or the end
    // of that clip would take the second message away, hence two popups in the count.
    DialogConfirm::Instance().OnClickYes();
    DialogConfirm::Instance().Show("Second");
    EXPECT_EQ(Manager().Count(), 2);
    Wait(CLIP_SECONDS);
    EXPECT_EQ(answers, "y");
    EXPECT_EQ(Run("popups"), "DialogConfirm");
    EXPECT_EQ(OverTheDim(), "DialogConfirm");
    Run("expect text Second\ntap OkButton");
}

TEST_F(PopupStackTest, TheDimLiesUnderTheTopShownPopupAndNeverOverNothing) {
    // Asking for the instance creates the popup without showing it, so neither the dim nor the
    // text list may react.
    Loader::Instance();
    EXPECT_EQ(OverTheDim(), "");
    EXPECT_EQ(Run("texts"), "") << "a popup that was only asked for is not seen";
    Ask();
    Inform();
    EXPECT_EQ(OverTheDim(), "InfoPopup");

    // Showing the lower popup again lifts it over InfoPopup; the "popups" command lists from
    // bottom to top.
    DialogConfirm::Instance().Show("Again");
    EXPECT_EQ(Run("popups"), "InfoPopup\nDialogConfirm");
    EXPECT_EQ(OverTheDim(), "DialogConfirm");

    // Hiding a popup below the top one leaves the dim where it is. Hiding the last one turns the
    // dim off at once, without waiting for the clip.
    InfoPopup::Instance().Hide();
    EXPECT_EQ(OverTheDim(), "DialogConfirm");
    DialogConfirm::Instance().Hide();
    EXPECT_EQ(OverTheDim(), "");
}

TEST_F(PopupStackTest, WithoutOverlayAPopupWaitsForTheOthersToGo) {
    Ask();
    Loader::Instance().Show("Busy", true);
    // Without the overlay, the request closes the dialog and the loader first. InfoPopup is
    // already the one listed but can't be seen or tapped yet, which is why the script two frames
    // later has to throw.
    Inform(false);
    EXPECT_EQ(Run("popups"), "InfoPopup");
    Step(2);
    EXPECT_THROW(Run("expect text B\ntap btnOk"), std::runtime_error);
    Run("wait 1\ntap btnOk\nwait 0.5");
    EXPECT_EQ(Manager().parent->ChildCount(), 1);
    // Being pushed out by another popup counts as neither yes nor no.
    EXPECT_EQ(answers, "");
}

TEST_F(PopupStackTest, APopupWithoutClipsComesAndGoesWithinTheCall) {
    const Ref<Bare> popup = Bare::Instance();
    // The hide callback appends 'h' if the reference is already empty and '?' if the popup still
    // exists, so "sh" proves that it was gone before the callback ran.
    popup->Show([this] { answers += 's'; }, true, [&] { answers += popup ? '?' : 'h'; });
    EXPECT_EQ(answers, "s");
    // False although a popup was open: it vanished within the call, so no hide clip was left to
    // wait for.
    EXPECT_FALSE(Manager().SequenceHidePopup());
    EXPECT_EQ(answers, "sh");
}

TEST_F(PopupStackTest, APopupAppearsWhileTimeStandsStillAndGoesWhenItRuns) {
    Time::SetScale(0);
    Ask();
    // The show clip ignores the time scale, so the button can be tapped. The hide clip obeys it,
    // so the answer stays pending for the whole second.
    Run("tap NoButton\nwait 1");
    EXPECT_EQ(answers, "");
    Time::SetScale(1);
    Wait(CLIP_SECONDS);
    EXPECT_EQ(answers, "n");
}

TEST_F(PopupStackTest, TheWaitFlagFallsHoweverTheWaitEndsAndAFailureIsStillReported) {
    UIWating::Instance().Show();
    EXPECT_TRUE(GAMESTATE::isWaitting);
    // The new popup pushes the wait popup out without its Hide being called, and the flag must
    // fall all the same.
    Inform(false);
    EXPECT_FALSE(GAMESTATE::isWaitting);

    // The wait popup was already pushed out, yet its failure text must still reach the player with
    // a working answer.
    UIWating::Instance().Hide(
        "It failed", [this] { answers += 'y'; }, "");
    Run("wait 1\nexpect text \"It failed\"\ntap NoButton\nwait 0.5");
    EXPECT_EQ(answers, "y");
}

TEST_F(PopupStackTest, EverySharedPopupIsLaidOutSoundlyAndTakesTheBackKeyWithAClip) {
    for (const std::string name :
         {"DialogConfirm", "UIWating", "UIDialogMessage", "Loader", "QuestionPopup", "InfoPopup",
          "ConfirmPopup", "ExamplePopup", "TemplatePopup", "LosePopup", "AboutUs",
          "UIChooseLanguage", "SavedGamePopup"}) {
        // The "layout" command prints nothing for a sound popup, so the whole output is the name
        // from "popups".
        EXPECT_EQ(Run("open " + name + "\nlayout\npopups"), name);
        EXPECT_TRUE(Manager().SequenceHidePopup()) << name;
        Wait(CLIP_SECONDS);
    }
}

// Without a hide clip, one back press would close the popup and leave the screen too.
TEST_F(PopupStackTest, EveryPopupOfTheGameHasBothClipsAndIsOutOfTheWayUntilShown) {
    Start();
    // The texts and buttons of the home screen serve as the baseline that each created but unshown
    // popup must leave unchanged.
    const std::string seenAtHome = Run("wait 1\ntexts\nbuttons");
    for (const std::string& name : PopupManager::PopupNames()) {
        // The fixture registers this one, and it has no clips by design.
        if (name == "Bare") {
            continue;
        }
        SceneObject& object = Manager().CheckInstancePopupTemplate(name);
        const auto& popup = object.Require<ZembraAPI::BasePopup>();
        for (const std::string& clipName : {popup.showAnimationClip, popup.hideAnimationClip}) {
            const AnimationClip* clip = object.Require<Animator>().FindClip(clipName);
            EXPECT_TRUE(clip && clip->seconds > 0) << name;
        }
        EXPECT_EQ(Run("texts\nbuttons"), seenAtHome) << name;
        // Removes the popup at once, so that the next one is compared with the home screen alone.
        object.DestroyNow();
    }
}

}  // namespace
