// Counts a result's total up to its double. Each dialog with a total carries one, so the instance
// is that of the dialog on show.
#pragma once

#include "core/singletons/singleton.h"

class Text;

class GoldDoubleView final : public Singleton<GoldDoubleView> {
public:
    Ref<Text> txtGold;
    /// Optional: switched on as the count starts.
    Ref<SceneObject> effX2Gold;
    /// Writes the label as soon as it is switched on.
    bool isEndless = false;

    /// From half the battle's gold to all of it.
    void AutoRunDouble();
    /// From the battle's gold to twice as much.
    void RunDouble();

    void OnEnable() override;
    void OnFrame() override;

private:
    void X2Gold(int from);

    int goldTmp = 0;
    float sec = 0;
    bool run = false;
};

/// The place of an offer to double a result's gold. There is no such offer, so it shows nothing.
class UIDoubleGold final : public Component {
public:
    void Show() {}
};
