#include "devtools/boss_tuning/module_row_spreader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "devtools/boss_tuning/zel_boss_edit_boss_info.h"
#include "devtools/boss_tuning/zel_boss_edit_module_info.h"
#include "engine/math/rect.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widget.h"

namespace {

Rect RectOf(SceneObject& object) {
    return Rect::Around(object.Position() * CANVAS_UNITS_PER_WORLD_UNIT, Widget::Of(object).Size());
}

/// Within the screen, as far as the row fits in it.
Rect KeptOnScreen(Rect rect) {
    const Rect screen = Screen::CanvasRect();
    const Vector2 size = rect.Size();
    const Vector2 low = screen.min + size * 0.5f;
    const Vector2 high = glm::max(low, screen.max - size * 0.5f);
    return Rect::Around(glm::clamp(rect.Centre(), low, high), size);
}

bool OnScreen(const Rect& rect) {
    const Rect screen = Screen::CanvasRect();
    return rect.min.y >= screen.min.y && rect.max.y <= screen.max.y;
}

/// Moves the rectangle past every one it meets, one way only (`down` or up), until it meets none.
/// Each rectangle can push it at most once, so this ends.
Rect Clear(Rect rect, const std::vector<Rect>& taken, bool down) {
    for (auto other = taken.begin(); other != taken.end();) {
        if (!rect.Overlaps(*other)) {
            ++other;
            continue;
        }
        const float half = rect.Size().y * 0.5f;
        const float y = down ? other->min.y - ModuleRowSpreader::GAP - half
                             : other->max.y + ModuleRowSpreader::GAP + half;
        rect = Rect::Around({rect.Centre().x, y}, rect.Size());
        other = taken.begin();
    }
    return rect;
}

}  // namespace

void ModuleRowSpreader::OnLateFrame() {
    if (!panel) {
        return;
    }
    std::vector<SceneObject*> rows;
    for (const Ref<ZelBossEdit_ModuleInfo>& info : panel->moduleInfos) {
        if (info && info->Object().IsActiveInHierarchy()) {
            rows.push_back(&info->Object());
        }
    }
    // Top first, then left first, so that rows keep their order from frame to frame.
    std::ranges::sort(rows, [](SceneObject* a, SceneObject* b) {
        const Vector2 at = a->Position();
        const Vector2 bt = b->Position();
        return at.y != bt.y ? at.y > bt.y : at.x < bt.x;
    });
    std::vector<Rect> taken;
    if (frame && frame->IsActiveInHierarchy()) {
        taken.push_back(RectOf(*frame));
    }
    for (SceneObject* row : rows) {
        const Rect wanted = KeptOnScreen(RectOf(*row));
        Rect placed = Clear(wanted, taken, true);
        if (!OnScreen(placed)) {
            const Rect upwards = Clear(wanted, taken, false);
            placed = OnScreen(upwards) ? upwards : KeptOnScreen(placed);
        }
        taken.push_back(placed);
        row->SetPosition(placed.Centre() / CANVAS_UNITS_PER_WORLD_UNIT);
    }
}
