/*
 * Closes the player card by sliding it back to the height it had on the first frame, and labels a
 * control setting from the flags in ItemManager.
 */
#include "battle/hud/world_widgets.h"

#include "core/inventory/item_manager.h"
#include "core/sound/sound_follow.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"

void ButonClose::OnFirstFrame() {
    currenttramform = Object().Parent()->Position();
}

void ButonClose::OnFrame() {
    // Checked on every frame because others set the index; one outside the list leaves the last
    // sprite in place.
    if (space >= 0 && space < std::ssize(listspace)) {
        spaceship->sprite = listspace[space];
    }
}

void ButonClose::OnPointerDown() {
    constexpr float SLIDE_SECONDS = 0.3f;
    Tween::MoveY(*Object().Parent(), currenttramform.y, SLIDE_SECONDS);
    if (const SceneObject* click = Scenes::Find("SoundClick")) {
        click->Require<SoundFollow>().PlaySound();
    }
}

void UpdateTextValue::UpdateText() {
    if (isDrag) {
        mesh->SetText(ItemManager::isDrag ? "Touch" : "Drag");
    } else {
        mesh->SetText(ItemManager::isBottom ? "Bottom" : "Center");
    }
}
