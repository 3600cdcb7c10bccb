// The families of driver commands, one file each. A new family is declared and listed here.
#pragma once

// A forward declaration is enough, as the functions only take a reference.
class Driver;

// Declaring a family does not register it: its commands exist only once its function is called
// through COMMAND_FAMILIES. Each function must keep this signature to fit that array.
void AddProfileCommands(Driver& driver);
void AddAdsCommand(Driver& driver);
void AddBossCommands(Driver& driver);
void AddTimeCommands(Driver& driver);
void AddSceneCommands(Driver& driver);
void AddScreenCommands(Driver& driver);
void AddPopupCommands(Driver& driver);
void AddInputCommands(Driver& driver);
void AddMonkeyCommand(Driver& driver);
void AddStatsCommand(Driver& driver);
// Adds no command: it appends to driver.objectDetails, as AddBulletDetails does. Enemies stand
// before bullets in the array, so their details are appended first.
void AddEnemyDetails(Driver& driver);
void AddBulletDetails(Driver& driver);
void AddDeviceCommands(Driver& driver);
void AddBattleCommands(Driver& driver);
void AddOutcomeCommands(Driver& driver);
void AddPilotCommands(Driver& driver);
void AddSpendCommand(Driver& driver);
void AddSceneSamples(Driver& driver);
// Adds no command either, but appends its checks to driver.layoutChecks.
void AddContrastChecks(Driver& driver);
void AddSocialCommands(Driver& driver);
void AddKeyCommands(Driver& driver);
void AddClanCommands(Driver& driver);
void AddChatCommands(Driver& driver);
void AddPvPCommands(Driver& driver);
void AddMatchTraceCommands(Driver& driver);
void AddShipCommands(Driver& driver);
void AddRollCommand(Driver& driver);
// Registers the condition "target" besides its command, so a family is not limited to commands.
void AddFixtureCommands(Driver& driver);

// clang-format off
inline constexpr void (*COMMAND_FAMILIES[])(Driver&) = {
    AddProfileCommands,
    AddAdsCommand,
    AddBossCommands,
    AddTimeCommands,
    AddSceneCommands,
    AddScreenCommands,
    AddPopupCommands,
    AddInputCommands,
    AddMonkeyCommand,
    AddStatsCommand,
    AddEnemyDetails,
    AddBulletDetails,
    AddDeviceCommands,
    AddBattleCommands,
    AddOutcomeCommands,
    AddPilotCommands,
    AddSpendCommand,
    AddSceneSamples,
    AddContrastChecks,
    AddSocialCommands,
    AddKeyCommands,
    AddClanCommands,
    AddChatCommands,
    AddPvPCommands,
    AddMatchTraceCommands,
    AddShipCommands,
    AddRollCommand,
    AddFixtureCommands,
};
// clang-format on
