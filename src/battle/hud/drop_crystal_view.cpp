/*
 * Fires the flourish's animator trigger, or does nothing without an animator.
 */
#include "battle/hud/drop_crystal_view.h"

#include "engine/motion/animator.h"

void DropCrystalView::Show() {
    if (anim) {
        anim->SetTrigger(TRIGGER);
    }
}
