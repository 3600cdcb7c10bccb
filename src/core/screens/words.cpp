/*
 * Makes captions that tie a text to a language key. The caption owns copies of the key's name and
 * the values, so it can be applied later, and more than once.
 */
#include "core/screens/words.h"

#include "core/localization/localized_text.h"
#include "engine/ui/text.h"

using Localization::LocalizedText;

Caption WordsWith(TextKey key, std::string value, std::string value2) {
    return Caption([name = std::string(key.name), value = std::move(value),
                    value2 = std::move(value2)](Text& text) {
        // A text that is already bound keeps its one component. Key and both values are
        // overwritten, even with empty ones, so nothing of the former caption remains.
        LocalizedText* bound = text.Object().Get<LocalizedText>();
        if (!bound) {
            bound = &text.Object().Add<LocalizedText>(name);
        }
        bound->key = name;
        bound->replaceValue = value;
        bound->replaceValue2 = value2;
        bound->Refresh();
    });
}
