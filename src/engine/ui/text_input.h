// A field that takes the keyboard once it is tapped. Typing adds to the end of the text; Enter, the
// back key or a tap elsewhere ends the editing.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"

class Image;
class Text;

class TextInput final : public Control {
public:
    enum class Content : std::uint8_t { Any, Digits, LettersAndDigits };

    /// Raised by typing and by `SetText`, when the text has changed.
    Signal<const std::string&> onValueChanged;
    /// Whenever the editing ends.
    Signal<const std::string&> onEndEdit;
    /// After `onEndEdit`, when it was Enter that ended it.
    Signal<const std::string&> onSubmit;
    /// In characters; 0 for no limit.
    int characterLimit = 0;
    Content content = Content::Any;

    /// The text that shows what was typed, and an object that is active while nothing is.
    void SetParts(Text& shownText, SceneObject* placeholderObject = nullptr);

    const std::string& GetText() const { return text; }
    void SetText(std::string_view newText);

    /// The field that has the keyboard, or null.
    static TextInput* Focused();
    bool IsFocused() const { return Focused() == this; }
    void Focus();
    void EndEditing();
    /// '\b' rubs out the last character and '\n' is Enter.
    void Type(std::string_view typed);

    void OnTap() override { Focus(); }
    void OnLateFrame() override;
    void OnDisable() override;

private:
    bool Accepts(char32_t character) const;
    void Show();

    std::string text;
    Ref<Text> label;
    Ref<SceneObject> placeholder;
    Ref<Image> caret;
};
