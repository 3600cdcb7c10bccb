/*
 * Keeps the event button in step with TimeEvent on every frame, and applies a one-time boss update
 * when it first appears.
 */
#include "rewards/events/button_event.h"

#include <algorithm>

#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/activity.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/events/time_event.h"

void ButtonEvent::OnFirstFrame() {
    Tween::Scale(imgEvent->Object(), 0.8f, 0.7f).SetLoops(10000, LoopKind::Yoyo);
    Updateboss_V2();
}

void ButtonEvent::Updateboss_V2() {
    if (!EventMarks::BOSS_LEVELS_UPDATED.Get()) {
        ItemManager::UpdateValueBoss();
        // Marked only after the update, so one that was cut short runs again.
        EventMarks::BOSS_LEVELS_UPDATED.Set();
    }
}

void ButtonEvent::OnFrame() {
    const bool hasEvent = TimeEvent::status != TimeEvent::Status::None;
    imgEvent->SetEnabled(hasEvent);
    if (!hasEvent) {
        txtDay->SetText("");
        txtMinute->SetText("");
        return;
    }
    const Sprite* pictures[] = {&BeforeEvent, &Eventstart, &AfterEvent};
    // None has returned above, so the status is at least 1 and picks from the first picture on.
    imgEvent->sprite = *pictures[static_cast<int>(TimeEvent::status) - 1];
    // A countdown that has run below zero shows as 00:00. With 7500 seconds left the day text is
    // empty and the time reads 02:05.
    const TimeSpan left = TimeSpan::FromSeconds(std::max(TimeEvent::seconds, 0));
    txtDay->SetText(left.Days() > 0 ? fmt::format("{} {}", left.Days(), Tr("title_day")) : "");
    txtMinute->SetText(fmt::format("{:02}:{:02}", left.Hours(), left.Minutes()));
}
