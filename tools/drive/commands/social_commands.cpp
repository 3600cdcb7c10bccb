// tournament, board, login: the sources that have no service, answered from files
#include <cstdlib>
#include <filesystem>

#include "core/time/asyn_date_time.h"
#include "drive/commands/families.h"
#include "drive/driver.h"
#include "engine/net/http.h"
#include "engine/platform/clock.h"
#include "engine/platform/config.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "social/tournaments/tournament_handler.h"

namespace {

/// As given, or beside the journey that names it.
Json ReadJson(const std::string& name) {
    std::string path = name;
    if (const char* journey = std::getenv("JOURNEY_DIR");
        journey && !Files::Exists(path) && std::filesystem::path(name).is_relative()) {
        path = (std::filesystem::path(journey) / name).string();
    }
    const std::optional<std::string> text = Files::Read(path);
    if (!text) {
        Fail("{} cannot be read", name);
    }
    Json json = Json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        Fail("{} is not JSON", name);
    }
    return json;
}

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
    const std::string timeUrl = Config::GetString("time.url");
    Http::SetResponder([timeUrl](const HttpCall& call) {
        if (call.url != timeUrl) {
            return HttpReply{.error = "offline"};
        }
        return HttpReply{.status = 200, .headers = {{"Date", HttpDate(Clock::UtcNow())}}};
    });
    AsynDateTime::Instance().AsynInternetTime();
}

void FeedTournament(const ScriptWords& arguments) {
    const Json source = ReadJson(arguments.Text(0));
    AnswerNetworkTime();
    TournamentHandler::Instance().Feed(source);
}

}  // namespace

void AddSocialCommands(Driver& driver) {
    driver.Add("tournament", "FILE", FeedTournament);
}
