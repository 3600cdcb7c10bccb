/*
 * Alters the draw state passed down to descendants; flags are combined with "and", so an inner
 * group cannot undo an outer one's lock.
 */
#include "engine/ui/group.h"

#include "engine/ui/widget.h"

void Group::Modify(DrawState& state) const {
    state.tint = state.tint * color;
    state.takesTaps = state.takesTaps && blocksTaps;
    state.interactable = state.interactable && interactable;
}

void ClipRect::Modify(DrawState& state) const {
    if (const Widget* widget = Object().Get<Widget>()) {
        // Without a widget there is no rectangle to cut at, so the state stays as it was.
        state.ClipTo(Object(), widget->LocalRect());
    }
}
