// A button that opens a list of options above everything else. The list's rows are controls named
// "option0", "option1" and so on; a tap elsewhere, or the back key, closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/button.h"

class Text;

struct DropdownLook {
    Sprite panel;
    Color panelColor = Color::Hex(0x141e46);
    Color selectedColor = Color::Hex(0x2468c8);
    Color textColor = Color::WHITE;
    float textSize = 28;
    float rowHeight = 72;
    /// A longer list scrolls.
    int visibleRows = 7;
};

class Dropdown final : public Button {
public:
    /// Raised by a choice and by `SetValue`, when the index has changed.
    Signal<int> onValueChanged;
    DropdownLook look;

    /// The text that shows the chosen option.
    void SetCaption(Text* text);
    void SetOptions(std::vector<std::string> labels);
    const std::vector<std::string>& Options() const { return options; }

    int Value() const { return value; }
    /// An index out of range means the nearest end.
    void SetValue(int index);
    void SetValueSilently(int index);

    /// The one whose list is open, or null.
    static Dropdown* Opened();
    bool IsOpen() const { return static_cast<bool>(list); }
    void Open();
    void Close();

    void OnTap() override;
    void OnDisable() override;

private:
    void AddRow(SceneObject& rows, int index);

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> caption;
    Ref<SceneObject> list;
};
