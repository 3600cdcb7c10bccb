// A picture that shows one of a list, together with those of its direct children: a ship in its
// skins, a card at its levels. It drives an interface image or a sprite renderer on its object.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Image;
class SpriteRenderer;
class Text;

class ImageChange final : public Component {
public:
    std::vector<Sprite> listSprite;
    /// Shows the skin that ship `indexCheck` (1 to 10) wears, whenever it is switched on.
    bool checkSkinSpaceship = false;
    int indexCheck = 0;
    /// Skins go to the sprite renderer instead of the image.
    bool notUi = false;
    /// Optional: shows the skin's entry of `listName`.
    Ref<Text> title;
    std::vector<std::string> listName;
    /// The image to drive; the object's own when it is not set.
    Ref<Image> tmp;

    void UpdateSkinSpaceship(int index);
    /// In these three an index outside the list means the nearest end.
    void ChangeAll(int index, bool UI);
    /// An empty sprite switches the image off.
    void ChangeImageUI(int ind, bool navetiveSize = false);
    void ChangeImage(int index);

    /// Colours its own and its direct children's sprite renderers.
    void SetColorAll(Color color);
    void SetDefautColor() { SetColorAll(Color::WHITE); }

    /// Blinks between sprites 1 and 0 until `StopFade`.
    void Fade() { FadeIn(); }
    void FadeIn();
    void FadeOut();
    void StopFade();

    SpriteRenderer* GetSpriteRenderer() const;

    void OnEnable() override;

private:
    void Change(int index, bool UI);
};
