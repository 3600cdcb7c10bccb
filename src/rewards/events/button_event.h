// Shows the event clock on the home screen's event button: a picture for the phase, and the time
// that it still lasts.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Image;
class Text;

class ButtonEvent final : public Component {
public:
    /// Adds the phase and its countdown under a button.
    static ButtonEvent& Build(SceneObject& button);

    Sprite BeforeEvent;
    Sprite Eventstart;
    Sprite AfterEvent;
    Ref<Image> imgEvent;
    Ref<Text> txtDay;
    Ref<Text> txtMinute;

    /// Brings the boss progress up to date, once per install.
    static void Updateboss_V2();

    void OnFirstFrame() override;
    void OnFrame() override;
};
