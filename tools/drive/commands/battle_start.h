// Starting a battle from another family's command, as `battle campaign` does.
#pragma once

class Driver;
class ScriptWords;

/// Takes the words that follow `battle campaign`. Closes the popups, hands over as the menu would
/// and steps until the battle is Playing.
void StartCampaignBattle(Driver& driver, const ScriptWords& words);
