/*
 * Fills a clan reply with made-up values and opens the clan window on it, so that the sample
 * itself asks no server.
 */
#include "community/clans/clan_lists.h"
#include "drive/commands/popups/popup_samples.h"

PopupSamples ClanPopups() {
    return {
        {"UIClanInfor",
         [] {
             Clan::ReadFullClanInfoResponse data;
             // The clan must be emplaced before its fields can be filled.
             Clan::ClanInfo& clan = data.clan.emplace();
             clan.name = "Iron Comets";
             clan.description = "Iron Comets fly together every evening. All pilots welcome.";
             clan.avatar = 4;
             clan.avatarVip = 1;
             clan.clanPoint = 42750;
             clan.reqLevel = 10;
             clan.joinFee = 10000;
             clan.memberCount = 3;
             clan.maxSize = 20;
             data.clanRank = "1";
             data.leaderName = "Vanta";
             data.members = std::vector<Clan::MemberInfo>(3);
             const char* names[] = {"Vanta", "Kestrel", "Orrin"};
             // The count matches the three members made above and memberCount. Points fall 9000,
             // 6500, 4000 and gold 300, 200, 100, so the rows can be told apart.
             for (int i = 0; i < 3; ++i) {
                 data.members->at(i).name = names[i];
                 data.members->at(i).point = 9000 - i * 2500;
                 data.members->at(i).gold = 300 - i * 100;
             }
             UIClanInfor::Instance().ShowInfor(data);
         }},
    };
}
