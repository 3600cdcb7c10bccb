// A yes-or-no panel for buying one item with gold. It stands in the world, out of sight until it
// slides to the middle. It charges nothing itself, and no scene places it.
#pragma once

#include "core/singletons/singleton.h"
#include "engine/math/vector2.h"

class ImageChange;
class Text;

class DialogBuyItem final : public Singleton<DialogBuyItem> {
public:
    /// Switched off while it is out of sight.
    Ref<SceneObject> panel;
    Ref<ImageChange> images;
    Ref<Text> goldText;
    bool checkShow = false;

    void Show(int item, int gold, Action OnYesAction, Action OnNoAction);
    void OnClickYes() { Answer(YesAction); }
    void OnClickNo() { Answer(NoAction); }
    void Hide();

    void OnFirstFrame() override { savePosition = Object().Position(); }

private:
    void Answer(Action action);

    Action YesAction;
    Action NoAction;
    Vector2 savePosition;
};
