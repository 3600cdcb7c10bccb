// The clan screen: three tabs (the player's clan, suggested clans, search), the clan rules that the
// client applies itself (leader-only actions, the leave and join checks, the daily donation), and
// the clan popups with their own stack for the back key. Every send shows the waiting popup; the
// operation's completion closes it in every case, with the status's name when the server refused
// without saying why.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "community/clans/clan_info.h"
#include "community/clans/clan_operations.h"
#include "core/singletons/singleton.h"

class Button;
class HandleListClanInfor;
class Image;
class PopupChooseAvatar;
class PopupClan;
class PopupClanPointReward;
class PopupCreatClan;
class PopupDonate;
class PopupEditClan;
class PopupExpandClan;
class PopupListAskJoinClan;
class PopupNotification;
class PopupReward;
class PopupSentListAskJoinClan;
class PopupShop;
class PopupTopClan;
class PopupTopMember;
class ShowClanDetailInfor;
class Text;
class TextInput;
class UINoClan;

enum class ClanState { None, MyClan, Clans, Search };

class ClanHomeManager final : public Singleton<ClanHomeManager> {
public:
    /// The clan popups shown, the newest last. Emptied when the screen goes.
    static inline std::vector<Ref<PopupClan>> popup;
    static inline int checkClaimAccum = 0;

    ClanState clanState = ClanState::None;
    std::vector<Clan::ClanInfo> listClanFethRandom;
    std::vector<Clan::ClanInfo> listTopClan;
    bool isDonate = true;
    Clan::ClanInfo showClan;

    // The screen.
    std::array<Ref<SceneObject>, 3> listObjectMain;
    std::array<Ref<Button>, 3> listBtnMain;
    Ref<SceneObject> myClan;
    Ref<SceneObject> noClan;
    Ref<SceneObject> obFeature;
    Ref<SceneObject> notiFeature;
    Ref<SceneObject> noReq;
    Ref<UINoClan> uiNoClan;
    Ref<TextInput> nameSearch;
    Ref<HandleListClanInfor> handleListFethClanRandom;
    Ref<HandleListClanInfor> ListClanSearch;

    // The player's clan panel.
    Ref<Text> clanName;
    Ref<Text> leaderName;
    Ref<Image> avatarDecorClan;
    Ref<Image> avatarClanInfor;
    Ref<Text> clanRank;
    Ref<Text> clanPointInfor;
    Ref<Text> clanGoldInfor;
    Ref<Text> memberInfor;
    Ref<Text> levelRequireInfor;
    Ref<Text> feeJoinInfor;
    Ref<Text> descriptions;
    Ref<Text> myClanGold;
    Ref<Text> myClanPoint;
    Ref<Text> dailyQuestCP;
    Ref<Text> weeklyQuestCP;
    Ref<Text> tournamentQuestCP;
    Ref<Text> pvpCP;
    Ref<Text> bossWorldCP;
    Ref<Text> donateCP;

    Ref<Button> btnMainMyclan;
    Ref<Button> btnMainClans;
    Ref<Button> btnMainSearch;
    Ref<Button> btnTop;
    Ref<Button> btnShopClan;
    Ref<Button> btnDonate;
    Ref<Button> btnEditClan;
    Ref<Button> btnExpandClan;
    Ref<Button> btnLeaderBoard;
    Ref<Button> btnDetailClanGold;
    Ref<Button> btnDetailClanPoint;
    Ref<Button> btnShowListAskJoinClan;
    Ref<Button> btnShowListSentAskJoinClan;
    Ref<Button> btnLeaveClan;
    Ref<Button> btnRewardClan;
    Ref<Button> btnFeature;
    Ref<Button> btnHideFeature;
    Ref<Button> btnBossClan;
    Ref<Button> btnPvPClan;
    Ref<Button> btnSearch;
    Ref<SceneObject> rewardAttention;

    Ref<PopupEditClan> popupEditClan;
    Ref<PopupTopClan> popupTopClan;
    Ref<PopupTopMember> popupTopMember;
    Ref<PopupNotification> popupNotification;
    Ref<::PopupChooseAvatar> PopupChooseAvatar;
    Ref<PopupCreatClan> popupCreatClan;
    Ref<PopupDonate> popupDonate;
    Ref<PopupShop> popupShop;
    Ref<PopupReward> popupReward;
    Ref<PopupSentListAskJoinClan> popupSentListAskJoinClan;
    Ref<PopupListAskJoinClan> popupListAskJoinClan;
    Ref<PopupClanPointReward> popupClanPointReward;
    Ref<PopupClan> popupWhatIsClanPoint;
    Ref<PopupClan> popupWhatIsClanGold;
    Ref<ShowClanDetailInfor> popupTopMemberOtherClan;
    Ref<PopupExpandClan> popupExpand;
    Ref<SceneObject> client;

    /// Loads the clan screen through its loading scene.
    static void Open();
    /// The leader's id is set and is the player's.
    static bool IsLeader();

    void OnFirstFrame() override;
    void OnDestroy() override;

    void ButtonMyClan();
    void ButtonClans();
    void ButtonSearch();
    void ControllerActiveObject(ClanState state);
    void FetchRamdomClan();
    void RequesFethRandomClan(std::vector<Clan::ClanInfo> list);
    void OpenFeature();
    void HideFeature();
    void ClickBossClan();
    void ClickPvPClan();
    void UpdateClanPoint();
    void BackAction();

    void ShowTopClan(std::vector<Clan::ClanInfo> list);
    void ShowCreatClan();
    void ShowEditClan();
    void ClickExPandClan();
    void ShowReward();
    void ShowShopClan();
    void ShowDonate();
    void ShowClanPointReward();
    void ShowWhatIsclanPoint();
    void ShowWhatIsclanGold();
    void ShowDetail(const std::string& message);

    void Search();
    void ReadTopClan();
    void CreatClan(std::string name, std::string descripstion, int levelRequire, int feeJoin,
                   int avatar, int type);
    /// The picture's fee is charged once the server has taken the edit.
    void EditClan(std::string name, std::string descripstion, int levelRequire, int feeJoin,
                  int avatar, int typeAvatar, int goldFee = 0, int crystalFee = 0);
    void JoinClan(int feeJoin, int clanId);
    void ReadMemeberOtherClan(const Clan::ClanInfo& clan);
    /// What the donation costs is charged once the server has taken it.
    void DonateClan(int gold, int goldSpent = 0, int crystalSpent = 0);
    void LeaveClan();
    void SureLeaveClan();
    void SureDeleteClan();
    void ReadTopMember();
    void GetListAskJoinClan();
    void ListSentJoinClan();
    void GetRewardClan();
    void Commission(const std::string& idUserCommission);
    void ApproveJoinClan(const std::string& reqId, bool decide);
    /// The whole of the player's clan, with its members, in `UIClanInfor`.
    void ShowFullClanInfor();
    /// Reads the player's clan again and shows it.
    void ReloadScene();

    // Result handlers.
    void RequestSearchClan(std::vector<Clan::ClanInfo> list);
    void RequestGetTopClan(std::vector<Clan::ClanInfo> list);
    void RequestTopMember(std::vector<Clan::MemberInfo> list);
    void RequestTopMemberOtherClan(std::vector<Clan::MemberInfo> list);
    void RequestFethJoinClan(std::vector<Clan::JoinClanReq> list);
    void RequestListSentJoinClan(std::vector<Clan::JoinClanReq> list);
    void RequestCreatClanNew(bool result);
    void RequestJoindClan(bool result);
    void RequestLeaveClan(bool result);
    void RequestDeleteClan(bool result);
    void RequestEditClan(bool result);
    void RequestDonate(bool result);
    void RequestDonate(const std::string& text);
    void RequestCheckDonateClan(bool result);
    void RequestCheckDonateClan(const std::string& text);
    void RequestGetRewardHistory(std::vector<Clan::MemberRewardHistory> list);
    void CheckClaimAccum(int result);
    // Each shows the failure's text with the title "Clan".
    void RequestSearchClan(const std::string& text);
    void RequestGetTopClan(const std::string& text);
    void RequestTopMember(const std::string& text);
    void RequestListAskJoinClan(const std::string& text);
    void RequestListSentJoinClan(const std::string& text);
    void RequestLeaveClan(const std::string& text);
    void RequestJoindClan(const std::string& text);
    void RequestGetRewardClan(const std::string& text);
    /// Hides the waiting popup, then shows the text with the title "Clan".
    static void HideWithText(const std::string& text);

    /// The operation on the screen's client object, made on first use.
    template <class Operation>
    Operation& Client() {
        return client->GetOrAdd<Operation>();
    }
    /// Shows the waiting popup, and closes it once that operation's exchange ends.
    template <class Operation>
    Operation& Send() {
        Operation& operation = Client<Operation>();
        operation.onEnded = BoundTo(*this, [](const Clan::ClanExchange& exchange) {
            ClanHomeManager::CloseWaiting(exchange);
        });
        ShowWaiting();
        return operation;
    }
    /// Shows the status's name, or the failure's, unless a handler already closed the popup.
    static void CloseWaiting(const Clan::ClanExchange& exchange);

private:
    static void ShowWaiting();
    static void HideWaiting();
    /// Hides the waiting popup, then shows the text; shows it at once when nothing waits.
    static void HideWaiting(const std::string& text, std::string_view title);
    void FillMyClan();
    void ShowPopup(PopupClan& shown);
    void RefreshDonate();

    /// What a donation costs, charged when the server has taken it.
    int pendingDonateGold = 0;
    int pendingDonateCrystal = 0;
    /// The fee of a picture change, charged when the server has taken the edit.
    int pendingEditGold = 0;
    int pendingEditCrystal = 0;
};
