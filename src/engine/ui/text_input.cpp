/*
 * Edits a string at its end and shows as much of that end as the label has room for. At most one
 * field has the keyboard, held in a reference that all fields share. Type edits a copy of the text
 * and passes it to SetText, which filters, limits, stores and shows it before raising
 * onValueChanged.
 */
#include "engine/ui/text_input.h"

#include "engine/math/numbers.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"

namespace {

constexpr float CARET_WIDTH = 2;
constexpr float BLINK_SECONDS = 1;
/// More than any field can show; it keeps a huge paste from being measured over and over.
constexpr std::size_t MAX_SHOWN_CHARACTERS = 400;

Ref<TextInput> focused;

}  // namespace

void TextInput::SetParts(Text& shownText, SceneObject* placeholderObject) {
    label = shownText;
    placeholder = placeholderObject;
    shownText.richText = false;
    // Show trims a long text at its full size, where shrinking would make it small first.
    shownText.shrinkToFit = false;
    if (!caret) {
        caret = Widget::Create(shownText.Object(), "caret").Object().Add<Image>();
        caret->decoration = true;
        caret->SetEnabled(false);
    }
    Show();
}

void TextInput::SetText(std::string_view newText) {
    std::u32string characters = Utf8::Decode(newText);
    // Filtered before it is cut, so refused characters use up no room: with digits only and a
    // limit of 4, 12-345 becomes 1234.
    std::erase_if(characters, [this](char32_t character) { return !Accepts(character); });
    if (characterLimit > 0 && std::ssize(characters) > characterLimit) {
        characters.resize(characterLimit);
    }
    const std::string accepted = Utf8::Encode(characters);
    if (accepted != text) {
        text = accepted;
        Show();
        // Passes the local copy, which stays the same if a listener sets the text again.
        onValueChanged.Raise(accepted);
    }
}

TextInput* TextInput::Focused() {
    return focused.Get();
}

void TextInput::Focus() {
    if (IsFocused() || !IsLive()) {
        return;
    }
    if (focused) {
        focused->EndEditing();
    }
    focused = this;
}

void TextInput::EndEditing() {
    if (IsFocused()) {
        // Cleared before the signal, so a listener that calls EndEditing again does not raise it
        // twice.
        focused = nullptr;
        onEndEdit.Raise(std::string(text));
    }
}

void TextInput::Type(std::string_view typed) {
    // Whatever follows the first Enter is dropped.
    const std::size_t enter = typed.find('\n');
    std::u32string characters = Utf8::Decode(text);
    for (const char32_t character : Utf8::Decode(typed.substr(0, enter))) {
        const bool hasRoom = characterLimit <= 0 || std::ssize(characters) < characterLimit;
        // Checked before the room, so a full field can still be shortened. In an empty field the
        // character falls through to Accepts, which refuses it.
        if (character == U'\b' && !characters.empty()) {
            characters.pop_back();
        } else if (hasRoom && Accepts(character)) {
            characters += character;
        }
    }
    SetText(Utf8::Encode(characters));
    if (enter != std::string_view::npos) {
        // Copied first, because a listener to onEndEdit may clear the field.
        const std::string entered = text;
        EndEditing();
        onSubmit.Raise(entered);
    }
}

void TextInput::OnLateFrame() {
    if (!caret || !label) {
        return;
    }
    // Shown for the first half of each blink period.
    caret->SetEnabled(IsFocused() && Repeat(Time::RealNow(), BLINK_SECONDS) < BLINK_SECONDS / 2);
    if (caret->IsEnabled()) {
        caret->color = label->color;
        Widget::Of(caret->Object()).SetSize({CARET_WIDTH, label->size});
        caret->Object().SetLocalPosition(label->Laid().end + Vector2(CARET_WIDTH, 0));
    }
}

void TextInput::OnDisable() {
    Control::OnDisable();
    if (IsFocused()) {
        focused = nullptr;
    }
}

bool TextInput::Accepts(char32_t character) const {
    const bool digit = character >= U'0' && character <= U'9';
    const char32_t capital = Utf8::ToUpper(character);
    switch (content) {
        case Content::Digits:
            return digit;
        case Content::LettersAndDigits:
            // The ASCII test keeps out letters such as ı, whose capital is an ASCII one.
            return digit || (character < 0x80 && capital >= U'A' && capital <= U'Z');
        case Content::Any:
            break;
    }
    return character >= U' ' && character != 0x7f;
}

void TextInput::Show() {
    if (placeholder) {
        placeholder->SetActive(text.empty());
    }
    if (!label) {
        return;
    }
    // Typing happens at the end, so it is the start of a long text that gives way.
    const std::u32string characters = Utf8::Decode(text);
    std::u32string_view shown = characters;
    shown.remove_prefix(shown.size() - std::min(shown.size(), MAX_SHOWN_CHARACTERS));
    label->SetText(Utf8::Encode(shown));
    // Drops one character at a time from the front and lays out again until the rest fits; the
    // last character stays even if it does not. The stored text is untouched.
    while (shown.size() > 1 && label->Laid().overflows) {
        shown.remove_prefix(1);
        label->SetText(Utf8::Encode(shown));
    }
}
