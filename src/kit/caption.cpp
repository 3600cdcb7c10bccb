/*
 * Lets the binder fill the text, or else sets the fixed words.
 */
#include "kit/caption.h"

#include "engine/ui/text.h"

void Caption::ApplyTo(Text& text) const {
    if (binder) {
        binder(text);
    } else {
        text.SetText(literal);
    }
}
