// tournament, board, login: the sources that have no service, answered from files
#include <tuple>

#include "battle/world_boss/world_boss_config.h"
#include "core/download/service_address.h"
#include "core/state/game_state.h"
#include "core/time/asyn_date_time.h"
#include "drive/commands/families.h"
#include "drive/commands/journey_files.h"
#include "drive/driver.h"
#include "engine/net/http.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "rewards/events/event_info.h"
#include "social/cloud/cloud_records.h"
#include "social/login/social_login.h"
#include "social/players/ui_profile_friend.h"
#include "social/tournaments/tournament_handler.h"

namespace {

std::string HttpDate(DateTime date) {
    constexpr const char* DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return fmt::format("{}, {} {} {} GMT", DAYS[static_cast<int>(date.DayOfWeek())],
                       date.Format("dd"), MONTHS[date.Month() - 1], date.Format("yyyy HH:mm:ss"));
}

/// A tournament counts down on network time, so the time address answers with the driver's own
/// clock, as a time server in step with it would. Nothing else is answered.
void AnswerNetworkTime() {
    const std::string timeUrl = ServiceAddress("time.url");
    Http::SetResponder([timeUrl](const HttpCall& call) {
        if (call.url != timeUrl) {
            return HttpReply{.error = "offline"};
        }
        return HttpReply{.status = 200, .headers = {{"Date", HttpDate(Clock::UtcNow())}}};
    });
    AsynDateTime::Instance().AsynInternetTime();
}

void FeedTournament(const ScriptWords& arguments) {
    const Json source = ReadJourneyJson(arguments.Text(0));
    AnswerNetworkTime();
    TournamentHandler::Instance().Feed(source);
}

const Json& RecordsOf(const Json& file) {
    return file.is_object() && file.contains("records") ? file["records"] : file;
}

std::string RankOf(const Json& file) {
    return file.is_object() && file.contains("rank") && file["rank"].is_string()
               ? file["rank"].get<std::string>()
               : std::string();
}

/// Fills the hand-over point that KIND names, as the cloud data would. A file is an array of
/// records, or an object with "records" and the player's "rank".
void FillBoard(const ScriptWords& arguments) {
    using namespace CloudRecords;
    const std::string& kind = arguments.Text(0);
    const Json file = ReadJourneyJson(arguments.Text(1));
    const Json& records = RecordsOf(file);
    if (kind == "global") {
        GAMESTATE::USall = ReadList(records, ReadUser);
        GAMESTATE::rankGlobal = RankOf(file);
    } else if (kind == "country") {
        GAMESTATE::UScontry = ReadList(records, ReadUser);
        GAMESTATE::rankCountry = RankOf(file);
    } else if (kind == "friends") {
        GAMESTATE::USfr = ReadList(records, ReadUser);
    } else if (kind == "friend") {
        GAMESTATE::friends = ReadList(records, ReadUser);
    } else if (kind == "me") {
        GAMESTATE::Us = ReadUser(records.is_array() && !records.empty() ? records[0] : records);
    } else if (kind == "endless") {
        GAMESTATE::ENDLESS = ReadList(records, ReadUserEndless);
    } else if (kind == "worldboss") {
        GAMESTATE::usLB = ReadList(records, ReadWorldBossUser);
    } else if (kind == "event") {
        GAMESTATE::EV = ReadList(records, ReadEventGame);
    } else {
        Fail(
            "there is no board {:?}: global, country, friends, friend, me, endless, worldboss "
            "or event",
            kind);
    }
}

/// A signed-in player with six friends, four of whom came by invitation.
void AttachAccount(const ScriptWords&) {
    SocialAccount account{.id = "1000042", .name = "Astra Vale", .invitedFriends = 4};
    account.own = {.n = "Astra Vale",
                   .b = 312,
                   .c = 36,
                   .d = 94,
                   .e = 48,
                   .h = 4,
                   .idCountry = "fr",
                   .pvpPoint = 1200,
                   .vip = 2};
    const std::vector<std::tuple<const char*, const char*, int, int, int>> friends = {
        {"2000101", "Orla Fenwick", 41, 220, 2600}, {"2000102", "Bram", 52, 35, 400},
        {"2000103", "Kestrel", 33, 510, 900},       {"1000042", "Astra Vale", 36, 312, 1200},
        {"2000104", "Juniper Hale", 12, 40, 0},     {"2000105", "Tomasz", 60, 120, 5200}};
    for (const auto& [id, name, level, wave, points] : friends) {
        account.friends.push_back({.n = name,
                                   .b = wave,
                                   .c = level,
                                   .d = level * 2,
                                   .k = id,
                                   .idCountry = "de",
                                   .pvpPoint = points});
    }
    SocialLogin::Attach(std::move(account));
}

/// A friend's profile shows the first friend that the cloud data or a login left, else a pilot of
/// its own.
std::vector<Driver::Screen> SocialPopups(Driver& driver) {
    constexpr double SETTLE_SECONDS = 0.5;
    return {{"UIProfileFriend", [&driver] {
                 static User shown;
                 shown = GAMESTATE::friends.empty() ? User{.n = "Orla Fenwick",
                                                           .b = 900,
                                                           .c = 140,
                                                           .d = 420,
                                                           .e = 90,
                                                           .f = 5,
                                                           .g = 8,
                                                           .h = 6}
                                                    : GAMESTATE::friends.front();
                 UIProfileFriend::Show(shown);
                 driver.Wait(SETTLE_SECONDS);
             }}};
}

}  // namespace

void AddSocialCommands(Driver& driver) {
    driver.screenSources.push_back([&driver] { return SocialPopups(driver); });
    driver.Add("tournament", "FILE", FeedTournament);
    driver.Add("board", "KIND FILE", FillBoard);
    driver.Add("login", "", AttachAccount);
}
