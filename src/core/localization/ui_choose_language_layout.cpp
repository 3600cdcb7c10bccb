/*
 * Builds the language popup: a frame with a close button and a grid with one button per language.
 * Each button's marker and label are appended to the popup's lists, which the popup later reads by
 * position, so the buttons must be added in the order of LanguageSetting.
 */
#include "core/core_builders.h"
#include "core/localization/localization_manager.h"
#include "core/localization/ui_choose_language.h"
#include "core/screens/screens.h"

namespace {

constexpr Vector2 CELL{270, 84};

void AddChoice(UIChooseLanguage& popup, SceneObject& grid, int number) {
    Button& choice = Kit::AddBareButton(grid, fmt::format("language{}", number),
                                        Spot::Sized(CELL.x, CELL.y), Kit::SpriteOf(Surface::Card));
    // The number is captured by value, as the parameter is gone by the time of a click.
    choice.onClick.Add(popup, [&popup, number] { popup.ClickLanguage(number); });

    SceneObject& marker = Kit::AddBox(choice.Object(), "selected");
    Kit::AddPlate(marker, "face", Spot::Fill(), Kit::SpriteOf(Surface::SelectedCard));
    Kit::AddPicture(marker, "check", Spot::Right(-12, 0, 36, 36), "icons/check");
    marker.SetActive(false);
    popup.listImgSelect.emplace_back(marker);

    // Left empty here; the popup writes the language names on its first frame.
    Text& name = Kit::AddLabel(choice.Object(), "name", Spot::Fill({22, 8, 52, 8}), {},
                               Voice::Value, Anchor::LEFT);
    name.size = Theme::BODY_TYPE;
    popup.listName.emplace_back(name);
}

}  // namespace

void BuildUIChooseLanguage(SceneObject& root) {
    auto& popup = root.Add<UIChooseLanguage>();
    const PopupFrame frame = AddPopupFrame(popup, Words("setting_language"), 824);
    popup.btnClose = Kit::AddCloseButton(frame.panel);
    SceneObject& grid = Kit::AddGrid(frame.content, "languages", Spot::Fill({.top = 14}), CELL);
    for (int number = 1; number <= Localization::LANGUAGE_COUNT; ++number) {
        AddChoice(popup, grid, number);
    }
}
