// The offer of a revive after a death. It shows one way to pay: free, by video, crystals or gold.
// It has no time limit: it stays until the player takes it or declines.
#pragma once

#include "engine/scene/component.h"

class Button;
class CountDownNumber;
class Image;
class Text;
class UIGameplay;

class UISaveMe : public Component {
public:
    /// Adds the dialog, switched off, and wires the screen to it.
    static UISaveMe& Build(SceneObject& canvas, UIGameplay& screen);

    /// Absent until the battle's first offer.
    static inline Ref<UISaveMe> instance;

    Ref<Button> btnRelifeFree;
    Ref<Button> btnRelifeGold;
    Ref<Button> btnRelifeCrystal;
    Ref<Button> btnRelifeVideo;
    Ref<Button> btnSkip;
    Ref<Text> txtResurrect;
    Ref<Text> txtCrystal;
    Ref<Text> txtGold;
    Ref<Image> imgAround;
    Ref<CountDownNumber> countDownNumber;

    /// The price in gold, fixed at the battle's first offer.
    int GoldCost = 0;

    /// Declines the offer and goes on to the result.
    void ClickSkip();
    void StopCountDown();
    void ResumeCountDown();

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    static constexpr float totalSecond = 5;

    void ShowPrices();
    Ref<Button> ChooseOption() const;
    void ShowOnly(const Ref<Button>& option);

    float timeRun = 0;
    bool isActiveAround = false;
};
