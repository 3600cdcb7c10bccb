// The views that show clan records: clan and member lists and their rows, the rows of join
// requests, the detail of another clan, the full clan popup, the clan shop's rows and the panel of
// a player without a clan.
#pragma once

#include <string>
#include <vector>

#include "community/clans/clan_info.h"
#include "community/clans/clan_messages.h"
#include "community/clans/clan_popups.h"
#include "core/popups/singleton_popup.h"

class Animator;
class Button;
class Image;
class Text;

/// Shows clan picture `index` of the basic or the VIP pictures, with the shine of a VIP one.
void ShowClanPicture(Image& picture, int index, int type);

class ShowClanInfor final : public Component {
public:
    Ref<Text> name;
    Ref<Text> memberCount;
    Ref<Text> clanGold;
    Ref<Text> clanPoint;
    Ref<Text> joinFee;
    Ref<Text> reqLevel;
    Ref<Text> joinOrLeaveClan;
    Ref<Text> top;
    Ref<Image> avatar;

    Clan::ClanInfo clanInfor;
    int clanid = 0;
    int feeJoin = 0;

    void ShowUi(const Clan::ClanInfo& clan, int rank);
    void JoinOrLeaveClan();
    void ClickAvatarClan();
};

class HandleListClanInfor final : public Component {
public:
    std::vector<Ref<ShowClanInfor>> listClan;

    void ShowList(const std::vector<Clan::ClanInfo>& list);
    void ResetListClan();
};

class ShowMemberInfor final : public Component {
public:
    Ref<Text> name;
    Ref<Text> point;
    Ref<Text> gold;
    Ref<Text> top;
    Ref<Image> avatar;
    Ref<SceneObject> leader;
    Ref<Button> kich;
    Ref<Button> tranfer;
    Ref<Button> avatarButton;

    Clan::MemberInfo member;

    void OnFirstFrame() override;
    void ShowUi(const Clan::MemberInfo& memberInfor, int rank);
    void Kich();
    void Comission();
    void CallbackKich(bool result);
    void CallbackComission(bool result);
    void Callback(const std::string& text);
    void ClicKAvatar() {}
};

class HandleListMemberInfor final : public Component {
public:
    std::vector<Ref<ShowMemberInfor>> listMember;

    void ShowList(const std::vector<Clan::MemberInfo>& list);
};

/// Another clan's members, under its details.
class ShowClanDetailInfor final : public PopupTopMember {
public:
    Ref<Text> nameClan;
    Ref<Text> Description;
    Ref<Text> size;
    Ref<Text> point;
    Ref<Text> reqLevel;
    Ref<Text> joinFee;
    Ref<Image> avatar;

    void ShowDetailClan(const std::vector<Clan::MemberInfo>& members, const Clan::ClanInfo& clan);
};

class ShowRequestJoinClan final : public Component {
public:
    Ref<Text> name;
    Ref<Text> cp;
    Ref<Image> avatar;
    Ref<Button> btnAccept;
    Ref<Button> btnReject;

    Clan::JoinClanReq req;

    void OnFirstFrame() override;
    void ShowInfor(const Clan::JoinClanReq& request);
    void Accept();
    void Reject();
    void callback(bool result);
    void callback(const std::string& text);

private:
    void Answer(bool accept);
};

class JoinClanRequets final : public Component {
public:
    Ref<Text> name;
    Ref<Text> fee;
    Ref<Image> avatar;
    Ref<Button> btnCancelRequestJoinClan;
    Ref<Button> clickAvatar;

    Clan::JoinClanReq req;
    int Gold = 0;
    int id = 0;

    void OnFirstFrame() override;
    void ShowInfor(const Clan::JoinClanReq& request);
    void CancelRequest();
    void ClickAvatarClan();
    void CancelRequestCallback(bool result);
};

class UIClanInfor final : public ZembraAPI::SingletonPopup<UIClanInfor> {
public:
    Ref<Text> clanName;
    Ref<Text> rank;
    Ref<Text> leader;
    Ref<Text> descriptions;
    Ref<Text> point;
    Ref<Text> member;
    Ref<Text> reqLevel;
    Ref<Text> joinFee;
    Ref<Image> clanAvatar;
    Ref<HandleListMemberInfor> handlerListClanInfor;
    Ref<Button> close;

    void OnFirstFrame() override;
    void ShowInfor(const Clan::ReadFullClanInfoResponse& data);
};

class UINoClan final : public Component {
public:
    static inline Ref<UINoClan> instance;
    static constexpr float HELP_SECONDS = 24;

    Ref<Button> btnCreate;
    Ref<Button> btnJoin;
    Ref<Button> btnHelp;
    Ref<Animator> animHelp;
    bool isShowHelp = false;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void ClickHelp();
    void ClickHlepNew();

private:
    Sequence HideHelpLater();
};

class ExchangeIteClan final : public Component {
public:
    int price = 0;
    int idpack = 0;
    Ref<Text> txtPrice;
    Ref<Button> btnBuy;
    Ref<SceneObject> inActice;

    void OnFirstFrame() override;
    void Check();
    void ExchangeItem();
};

/// What a clan shop pack gives: its profile key, or gold or crystals.
struct ClanShopPack {
    int gold = 0;
    int crystals = 0;
    const char* key = nullptr;
};

/// Pack 1 to 20; nothing for any other id.
ClanShopPack ClanShopPackOf(int idPack);
