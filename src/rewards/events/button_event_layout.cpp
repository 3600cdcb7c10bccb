/*
 * Sets up the event clock on a button: three phase pictures, a corner image that starts disabled,
 * and two empty labels stacked just below the button for the time left.
 */
#include "core/screens/screens.h"
#include "rewards/events/button_event.h"

ButtonEvent& ButtonEvent::Build(SceneObject& button) {
    auto& view = button.Add<ButtonEvent>();
    view.BeforeEvent = "icons/clock";
    view.Eventstart = "icons/event_coin";
    view.AfterEvent = "items/gift";
    view.imgEvent = Kit::AddPicture(button, "imgEvent", Spot::TopRight(14, 14, 52, 52), {});
    view.imgEvent->SetEnabled(false);
    view.txtMinute =
        Kit::AddLabel(button, "txtMinute", Spot::Bottom(0, -28, 120, 28), {}, Voice::Tag);
    view.txtDay = Kit::AddLabel(button, "txtDay", Spot::Bottom(0, -54, 120, 26), {}, Voice::Tag);
    return view;
}
