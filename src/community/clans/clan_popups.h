// The popups of the clan screen. Each is an object of the scene, built switched off: its opener
// switches it on, which plays its opening, and calls `Show`, which puts it on the screen's popup
// stack. `Hide` plays the closing, whose end switches it off; the donate, expand and shop popups
// have no animation and close at once.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "community/clans/clan_info.h"
#include "engine/scene/component.h"

class Animator;
class Button;
class HandleListClanInfor;
class HandleListMemberInfor;
class Image;
class JoinClanRequets;
class ShowRequestJoinClan;
class ExchangeIteClan;
class Text;
class TextInput;

class PopupClan : public Component {
public:
    Ref<Animator> anim;

    void OnFirstFrame() override;
    virtual void Show();
    virtual void Hide();
    void EndAnimation();
    void OnAnimationEvent(const AnimationEvent& event) override;
};

/// Shared by the create and edit popups: the picture and the two steppers.
class ClanFormPopup : public PopupClan {
public:
    /// Join fees that a clan may ask.
    static constexpr std::array<int, 11> reqGol = {0,     10000, 20000, 30000, 40000, 50000,
                                                   60000, 70000, 80000, 90000, 100000};
    static constexpr int LEVEL_STEP = 10;

    Ref<Image> avatar;
    Ref<TextInput> nameInput;
    Ref<TextInput> descriptionInput;
    Ref<Text> levelText;
    Ref<Text> feeText;
    Ref<Button> btnLeftLevel;
    Ref<Button> btnRightLevel;
    Ref<Button> btnLeftJoin;
    Ref<Button> btnRightJoin;
    Ref<Button> btnAvatar;
    Ref<SceneObject> notiOb;
    Ref<Text> notiText;

    int Avatar = 0;
    int typeAvatar = 0;
    int reqLevelValue = 0;
    int joinFeeValue = 0;
    std::vector<int> reqLevel;

    void ChangeAvatar();
    void ChangeAvatar(int image, int type);
    void ClickBtTraiLevel();
    void ClickBtnPhaiLevel();
    void CheckReqLevel();
    void ClickBtTraiJoin();
    void ClickBtnPhaiJoin();
    void CheckJoinGold();
    void LogNotice(const std::string& text);
    /// Lowers a typed level to half the player's level.
    void CheckLevelRequired(TextInput& input);
    /// Writes a typed fee, rounded down to a thousand, into the fee label.
    void CheckReqFeeJoin(const std::string& typed);

protected:
    /// What the chosen crest costs, where the popup shows it.
    virtual void ShowPrice() {}
    void BuildLevelSteps();
    void WriteSteppers();
    int LevelOfLabel() const;
};

class PopupCreatClan final : public ClanFormPopup {
public:
    static constexpr int GOLD_NEEDED = 50000;

    /// The crystals that the chosen crest costs.
    Ref<Text> crystalPrice;

    void OnFirstFrame() override;
    void Show() override;
    void Creat();

private:
    void ShowPrice() override;
};

class PopupEditClan final : public ClanFormPopup {
public:
    static constexpr int PICTURE_GOLD = 10000;
    static constexpr int PICTURE_CRYSTALS = 10;

    Ref<Text> nameLabel;

    void OnFirstFrame() override;
    void Show() override;
    void Edit();
};

class PopupChooseAvatar final : public PopupClan {
public:
    std::vector<Ref<Button>> basicButtons;
    std::vector<Ref<Button>> premiumButtons;
    std::vector<Ref<SceneObject>> isChoose;
    std::vector<Ref<SceneObject>> isChoosePremium;
    Ref<SceneObject> basicAvatar;
    Ref<SceneObject> premiumAvatar;
    Ref<SceneObject> bgPremium;
    Ref<SceneObject> feeEditBasic;
    /// Names the other page.
    Ref<Text> nextLabel;

    int idAvatar = 0;
    int typeAvatar = 0;

    using PopupClan::Show;
    void Show(int currentAvatar, int currentType);
    void ActionChooseAvatar(int chosen, int type);
    void Next();
    void Select();

private:
    void ShowPage();
};

class PopupDonate final : public PopupClan {
public:
    static constexpr std::array<int, 10> listDonateGold = {10000, 20000, 30000, 40000, 50000,
                                                           60000, 70000, 80000, 90000, 100000};
    static constexpr std::array<int, 11> listDonateCrystal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    static constexpr int GOLD_PER_CRYSTAL = 20000;

    Ref<Text> goldText;
    Ref<Text> crystalText;
    Ref<Text> valueClanGold;
    Ref<Button> btnLeftGold;
    Ref<Button> btnRightGold;
    Ref<Button> btnLeftCrystal;
    Ref<Button> btnRightCrystal;

    int currentIndexGold = 0;
    int currentIndexCrystal = 1;

    void OnFirstFrame() override;
    void Show() override;
    void Hide() override;
    void LeftBtnGold();
    void RightBtnGold();
    void LeftBtnCrystal();
    void RightBtnCrystal();
    void CheckList();
    void BtnDonate();

private:
    void WriteSteps();
};

class PopupExpandClan final : public PopupClan {
public:
    Ref<SceneObject> Maximun;
    Ref<SceneObject> Expand;
    Ref<Text> currentMember;
    Ref<Text> nexttMember;
    Ref<Text> valueExpand;
    Ref<Button> btnExpand;

    void OnFirstFrame() override;
    void Show() override;
    void Hide() override;
    void ClickExpand();
    void CallBack(bool result);
    void CallBack(const std::string& text);
};

class PopupClanPointReward final : public PopupClan {
public:
    static constexpr std::array<int, 10> targetAward = {1000,  2000,  5000,  10000, 20000,
                                                        30000, 40000, 50000, 70000, 90000};

    std::vector<Ref<SceneObject>> bgSelect;
    std::vector<Ref<SceneObject>> bgReceived;
    std::vector<Ref<Button>> btnReceive;
    /// Each tier's reward words, dark on the amber of the tier that can be claimed.
    std::vector<Ref<Text>> txtGrant;
    Ref<Text> myPoint;

    void Show() override;
    void Check();
    void ClaimAccum();
    void Collect(int i);
    void CallBackReQuest(bool result);
    void CallBackReQuest(const std::string& text);
    /// The claimed count that follows a successful claim: it grants that tier.
    void CheckClaimAccum(int result);
    /// A claimed count asked for only to show: it grants nothing.
    void ShowClaimed(int result);
};

class PopupShop final : public PopupClan {
public:
    static inline Ref<PopupShop> Instance;

    Ref<Text> txtMyClanGold;
    std::vector<Ref<ExchangeIteClan>> rows;
    int idPackPurchase = 0;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void Show() override;
    void Hide() override;
    void Purchase(int idPack, int price);
    void Check();
    void AddItem();
    void ConsumeGoldCallBack(bool result);
    void ConsumeGoldCallBack(const std::string& text);
};

/// The clan's whole prize from a member's prize and share of it, cut to a whole number. A share
/// that is not above 0 gives 0, and a total beyond an int's reach stops at its end.
int ClanPrizeTotal(int prize, float rate);

class PopupReward final : public PopupClan {
public:
    Ref<Image> avatar;
    Ref<Text> txtNameClan;
    Ref<Text> txtPointClan;
    Ref<Text> txtTotalClanGold;
    Ref<Text> txtMyClanGold;
    Ref<Text> txtDescription;
    Ref<Text> txtDescriptionMyGold;

    using PopupClan::Show;
    void Show(const Clan::MemberRewardHistory& history);
};

class PopupListAskJoinClan final : public PopupClan {
public:
    Ref<SceneObject> noReq;
    std::vector<Ref<ShowRequestJoinClan>> rows;

    using PopupClan::Show;
    void Show(const std::vector<Clan::JoinClanReq>& list);
};

class PopupSentListAskJoinClan final : public PopupClan {
public:
    Ref<SceneObject> noReq;
    std::vector<Ref<JoinClanRequets>> rows;

    using PopupClan::Show;
    void Show(const std::vector<Clan::JoinClanReq>& list);
    void OnEnable() override;
};

class PopupTopClan : public PopupClan {
public:
    Ref<HandleListClanInfor> list;

    using PopupClan::Show;
    void Show(const std::vector<Clan::ClanInfo>& clans);
};

/// Has no opener.
class PopupTopClan1 final : public PopupClan {};

class PopupTopMember : public PopupClan {
public:
    Ref<HandleListMemberInfor> list;

    using PopupClan::Show;
    void Show(const std::vector<Clan::MemberInfo>& members);
};

class PopupNotification final : public PopupClan {
public:
    Ref<Text> text;
    Ref<Button> btnYes;
    Ref<Button> btnNo;
    Action actionYes;
    Action actionNo;

    using PopupClan::Show;
    void Show(const std::string& notification, Action onYesAction, Action onNoAction);
    void ButtonYes();
    void ButtonNo();
};
