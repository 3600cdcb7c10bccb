// Keeps an icon and the words after it together in the middle of their parent, however long the
// words become.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

class IconAndText final : public Component {
public:
    IconAndText(Image& shownIcon, Text& shownText, Insets margins = {})
        : icon(shownIcon), text(shownText), padding(margins) {}

    void OnEnable() override { Arrange(); }
    void OnLateFrame() override;

private:
    void Arrange();

    Ref<Image> icon;
    Ref<Text> text;
    Insets padding;
    std::string arrangedText;
    Vector2 arrangedSize;
    bool arrangedWithIcon = true;
};
