/*
 * Builds the splash and the start-up scene, which stands on the same picture. Start-up also makes
 * the objects that serve the whole run, unless an earlier visit left them, and hands three
 * managers to a new loader. Those managers are created disabled and wait for the loader to enable
 * them.
 */
#include "core/core_builders.h"
#include "core/dialogs/dialog_parts.h"
#include "core/inventory/item_manager.h"
#include "core/scenes/startup_language_loader.h"
#include "core/scenes/wait_scene.h"
#include "core/screens/screens.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/widgets/appearance.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "rewards/achievements/achiverment_manager.h"
#include "rewards/quests/daily_quest_manager.h"
#include "rewards/quests/weeky_quest_manager.h"
#include "rewards/tasks/daily_task_manager.h"
#include "shop/rent/rentmanager.h"

namespace {

// Also the name by which a second visit finds the kept object, so creation and search must both
// use it.
constexpr std::string_view MANAGERS = "Managers";
constexpr std::string_view TITLE_MARK = "title/mark";
constexpr float REVEAL_SECONDS = 0.2f;
constexpr float SPINNER_FADE_SECONDS = 0.4f;

// Made inactive, so it neither shows nor catches taps until `WaitScene` switches it on.
SceneObject& AddOverlay(SceneObject& canvas, std::string_view name, Color tint) {
    SceneObject& overlay = Kit::AddDimmer(canvas, name, tint).Object();
    overlay.SetActive(false);
    return overlay;
}

// Most loads are over within a frame, so the spinner fades in rather than blinking.
SceneObject& AddBusyOverlay(SceneObject& canvas, std::string_view name, Color tint,
                            const Caption& caption) {
    SceneObject& overlay = AddOverlay(canvas, name, tint);
    // The fade belongs to this inner box. The overlay's tint is outside it, so it covers the scene
    // at once while the sign is still faint.
    SceneObject& sign = Kit::AddBox(overlay, "sign");
    sign.Add<Group>();
    sign.Add<Fader>(0, 1, SPINNER_FADE_SECONDS);
    AddSpinner(sign, caption);
    return overlay;
}

void AddSceneLoader(SceneObject& scene) {
    auto& loader = scene.AddChild("WaitScene").Add<WaitScene>();
    // The canvas is a child of the loader's object, so it survives scene loads together with it.
    SceneObject& canvas = Canvas::Create(loader.Object(), "canvas");
    canvas.drawOrder = DrawLayer::LOADING;
    loader.reveal = AddOverlay(canvas, "reveal", Theme::NIGHT);
    // Lets taps through to the new scene while the fade is still running.
    loader.reveal->Require<Image>().decoration = true;
    // Runs from opaque to clear. It starts in the same tint as `contentLoading`, so the change
    // from one to the other does not show as a jump.
    loader.reveal->Add<Fader>(1, 0, REVEAL_SECONDS);
    loader.contentLoading =
        AddBusyOverlay(canvas, "contentLoading", Theme::NIGHT, Words("title_loading"));
    loader.objLoadInapp =
        AddBusyOverlay(canvas, "objLoadInapp", Theme::DIM, Words("msg_purchase_in_progress"));
}

// Numbers start at 1 and the search stops at the first gap: with sprites 1, 2 and 4 it answers two
// names. If there is no sprite 1, the list is empty.
std::vector<std::string> NumberedSprites(std::string_view stem) {
    std::vector<std::string> names;
    while (Sprite::Exists(fmt::format("{}{}", stem, names.size() + 1))) {
        names.push_back(fmt::format("{}{}", stem, names.size() + 1));
    }
    return names;
}

SceneObject& AddRunLongObjects(SceneObject& scene) {
    AddSceneLoader(scene);
    scene.AddChild("SoundManager").Add<SoundManager>();
    auto& state = scene.AddChild("GAMESTATE").Add<GAMESTATE>();
    state.avatarClan = NumberedSprites("avatars/clan");
    state.avatarVipClan = NumberedSprites("avatars/clan_vip");
    scene.AddChild("Rentmanager").Add<Rentmanager>();

    // They share an object, so that all survive when the inventory keeps its own.
    SceneObject& managers = scene.AddChild(MANAGERS);
    // This manager and the next two stay disabled until the text table is ready and the tutorial
    // has been decided; `StartupLanguageLoader` then enables them. The two after them are left
    // enabled.
    managers.Add<AchivermentManager>().SetEnabled(false);
    managers.Add<ItemManager>().SetEnabled(false);
    managers.Add<DailyQuestManager>().SetEnabled(false);
    managers.Add<DailyTaskManager>();
    managers.Add<WeekyQuestManager>();
    return managers;
}

}  // namespace

void BuildSplash(SceneObject& scene) {
    SceneObject& canvas = AddMenuCanvas(scene);
    Kit::AddPicture(canvas, "mark", Spot::Centre(0, 120, 680, 200), TITLE_MARK);
}

// The names must match what `BuildSplash` draws: the menu backdrop and the mark. A picture added
// there needs its name here.
std::vector<std::string> SplashSprites() {
    std::vector<std::string> names = Backdrop::SpriteNames(Backdrop::MENU_PLACE);
    names.emplace_back(TITLE_MARK);
    return names;
}

void BuildLoadStart(SceneObject& scene) {
    BuildSplash(scene);

    // When the scene is loaded a second time, the objects of the first are still there.
    SceneObject* kept = Scenes::Find(MANAGERS);
    // Finding the managers stands for finding all run-long objects, as they are made together.
    // Building them again would leave two of each.
    SceneObject& managers = kept ? *kept : AddRunLongObjects(scene);
    // The loader is new on each visit, so the wait and the choice of the next scene run again even
    // when the managers were kept.
    auto& loader = scene.AddChild("Loader").Add<Localization::StartupLanguageLoader>();
    // The loader first uses these references after its first frame has begun, so they can be
    // filled in after `Add`.
    loader.achivermentManager = managers.Require<AchivermentManager>();
    loader.itemManager = managers.Require<ItemManager>();
    loader.dailyQuestManager = managers.Require<DailyQuestManager>();
}
