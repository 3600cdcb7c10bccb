// wait, time, date
#include "drive/commands/families.h"
#include "drive/driver.h"
#include "engine/platform/clock.h"
#include "engine/scene/time.h"

namespace {

void JumpToDate(const ScriptWords& arguments) {
    const std::optional<DateTime> date = DateTime::ParseIso(arguments.Text(0));
    if (!date) {
        Fail("{:?} is not a date such as 2030-01-31T12:00:00", arguments.Text(0));
    }
    Clock::JumpTo(*date);
}

}  // namespace

void AddTimeCommands(Driver& driver) {
    driver.Add("wait", "SECONDS",
               [&](const ScriptWords& arguments) { driver.Wait(arguments.Seconds(0)); });
    driver.Add("time", "", [&](const ScriptWords&) {
        driver.Print(fmt::format("{:.3f}", Time::PreciseRealNow()));
    });
    driver.Add("date", "ISO", JumpToDate);
}
