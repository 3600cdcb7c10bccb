// The wallet, through which every change of gold and crystals goes, and the top bar that shows
// them. A scene without a bar gets a bare wallet on first use, so any of its widgets may be absent.
// Check before spending: an overspend empties the balance.
#pragma once

#include <string_view>

#include "core/singletons/singleton.h"
#include "shop/wallet/wallet_reasons.h"

class Animator;
class Button;
class Text;

class GoldInapp final : public Singleton<GoldInapp> {
public:
    /// Adds the top bar to a canvas.
    static GoldInapp& Build(SceneObject& canvas, bool inBattle);

    static constexpr std::string_view strAnimUp = "TopBarUp";
    static constexpr std::string_view strAnimUpIphoneX = "TopBarUpIphoneX";
    static constexpr std::string_view strAnimDown = "TopBarDown";
    static constexpr std::string_view strAnimDownIphoneX = "TopBarDownIphoneX";

    /// The balances as the wallet last read or wrote them.
    static inline int gold = 0;
    static inline int crystal = 0;

    Ref<Text> txtGold;
    Ref<Text> txtCrystal;
    Ref<Button> btnGold;
    Ref<Button> btnCrystal;
    Ref<SceneObject> labelGoldSale;
    Ref<SceneObject> labelCrystalSale;
    Ref<Animator> anim;
    /// A battle's bar, which shows only while the battle is not being played.
    bool inGame = false;
    /// Switching the bar on does not reload the balances.
    bool notUpdate = false;
    /// The shop tabs that the two buttons open.
    int idShowGold = 0;
    int idShowCrystal = 3;

    void UpdateGold(int up, CollectGold reason);
    void UpdateCrystal(int up, CollectCrystal reason);
    /// A spend is a negative amount.
    void UpdateGold(int up, SpendGold reason);
    void UpdateCrystal(int up, SpendCrystal reason);
    /// Adds to the balance without showing or reporting it.
    void ShowGoldUp(int up);

    bool CheckGold(int coutCheck) const { return gold >= coutCheck; }
    bool CheckCrystal(int coutCheck) const { return crystal >= coutCheck; }

    /// Reloads the gold and shows it. The arguments have no effect.
    void UpdateTxtGold(bool roll = false, int up = 0);
    /// Marks the currency whose packs are doubled. A best sale ends the doubling instead.
    void ActiveSpriteSale();
    void ClickGold();
    void ClickCrystal();
    /// For a completed social login; pays only the first time.
    void ReceiveGoldLogin();

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    /// Writes both amounts again, as the language groups their digits.
    void ShowBalances();
    void ChangeGold(int up);
    void ChangeCrystal(int up);
    void ShowSaleBadges(bool onGold, bool onCrystal);
    void SlideOut();
    void SlideBack();

    bool move = false;
};
