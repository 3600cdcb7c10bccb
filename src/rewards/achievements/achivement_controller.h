// The list of achievements. Each row shows the next tier of one, and pays that tier's crystals once
// it has been reached.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/singleton.h"
#include "engine/math/color.h"

class Button;
class Image;
class Text;

class AchivementModel final : public Component {
public:
    /// The achievement shown.
    int index = 0;
    Ref<Text> title;
    Ref<Text> txtCrystal;
    Ref<Text> txtCurrent;
    Ref<Text> txtMax;
    Ref<Image> percent;
    Ref<Button> btnGet;
    Ref<SceneObject> imgDone;
    Ref<SceneObject> stampV6;
    /// Plays when it is switched on.
    Ref<SceneObject> effectTake;
    std::vector<Ref<SceneObject>> listStar;
    /// The light behind the medal, which takes the colour of the tier.
    Ref<Image> imgDialog;
    std::span<const Color> tierColors;
    /// The tier has been reached.
    bool success = false;

    /// `coutStar` is the number of tiers already claimed.
    void SetUpData(int indexAchieve, std::string_view id, int reward, std::string_view titleKey,
                   int percentFinish, int max, int coutStar, bool reached);
    void SetUpFull(std::string_view titleKey, int max);
    void ClickGetButton();
    const std::string& GetId() const { return idData; }
    const std::string& GetTitle() const;

    void OnFirstFrame() override;

private:
    void ShowTier(int tiersClaimed);
    void ShowProgress(int current, int max);

    int crystal = 0;
    std::string idData;
};

class AchivementController final : public Singleton<AchivementController> {
public:
    /// Fills the panel.
    static AchivementController& Build(SceneObject& panel);

    /// Row k is achievement k.
    std::vector<Ref<AchivementModel>> listAchivement;

    /// Refreshes every row.
    void UpdateData();

    void OnCreate() override;
    void OnEnable() override;
};

/// The dot that says an achievement can be claimed.
class AchivementNotiController final : public Singleton<AchivementNotiController> {
public:
    Ref<SceneObject> noti;

    void OnFirstFrame() override;
};
