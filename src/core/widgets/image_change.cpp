/*
 * Picks a sprite by index and puts it on an interface image or a sprite renderer. Enabling the
 * component may start from a ship number, which becomes the index of the worn skin; `ChangeAll`
 * then passes that index to this object and its direct children. Blinking takes the same
 * `ChangeImage` path, driven by two scheduled calls that keep starting each other.
 */
#include "core/widgets/image_change.h"

#include <algorithm>

#include "core/inventory/item_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr int SHIP_COUNT = 10;
constexpr int SHIPS_WITH_SKINS = 8;
constexpr float BLINK_SECONDS = 0.3f;

// Indexes come from the profile, which may hold anything.
template <class T>
T Nearest(const std::vector<T>& list, int index) {
    // An empty list has to be caught first, since clamping to an upper end of -1 is undefined.
    // With three entries, index 7 gives entry 2 and index -1 gives entry 0.
    return list.empty() ? T{} : list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

void ImageChange::OnEnable() {
    if (checkSkinSpaceship) {
        UpdateSkinSpaceship(indexCheck);
    }
}

void ImageChange::UpdateSkinSpaceship(int index) {
    if (index < 1 || index > SHIP_COUNT) {
        return;
    }
    int skin = 0;
    // Ships 9 and 10 keep their sprites, and their title shows the first name because `skin` stays
    // 0.
    if (index <= SHIPS_WITH_SKINS) {
        skin = ItemManager::GetWornSkin(index);
        ChangeAll(skin, !notUi);
    }
    if (title) {
        title->SetText(Nearest(listName, skin));
    }
}

void ImageChange::ChangeAll(int index, bool UI) {
    Change(index, UI);
    for (const SceneObject* child : Object().Children()) {
        if (auto* part = child->Get<ImageChange>()) {
            // Calls `Change` rather than `ChangeAll`, so grandchildren are left alone.
            part->Change(index, UI);
        }
    }
}

void ImageChange::Change(int index, bool UI) {
    if (UI) {
        ChangeImageUI(index);
    } else {
        ChangeImage(index);
    }
}

void ImageChange::ChangeImageUI(int ind, bool navetiveSize) {
    Image* image = tmp ? tmp.Get() : Object().Get<Image>();
    if (!image) {
        return;
    }
    const Sprite sprite = Nearest(listSprite, ind);
    image->SetEnabled(static_cast<bool>(sprite));
    if (!sprite) {
        return;
    }
    image->sprite = sprite;
    if (navetiveSize) {
        image->SetNativeSize();
    }
}

void ImageChange::ChangeImage(int index) {
    if (SpriteRenderer* renderer = GetSpriteRenderer()) {
        renderer->sprite = Nearest(listSprite, index);
    }
}

void ImageChange::SetColorAll(Color color) {
    if (SpriteRenderer* renderer = GetSpriteRenderer()) {
        renderer->color = color;
    }
    for (const SceneObject* child : Object().Children()) {
        if (auto* renderer = child->Get<SpriteRenderer>()) {
            renderer->color = color;
        }
    }
}

void ImageChange::FadeIn() {
    ChangeImage(1);
    // Each half lasts 0.3 seconds, so a full blink takes 0.6.
    Schedule("FadeOut", BLINK_SECONDS, [this] { FadeOut(); });
}

void ImageChange::FadeOut() {
    ChangeImage(0);
    Schedule("FadeIn", BLINK_SECONDS, [this] { FadeIn(); });
}

void ImageChange::StopFade() {
    CancelAllScheduled();
}

SpriteRenderer* ImageChange::GetSpriteRenderer() const {
    return Object().Get<SpriteRenderer>();
}
