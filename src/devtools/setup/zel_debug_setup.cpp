/*
 * Moves settings between the profile store and a screen of text inputs. Fields() pairs the inputs
 * with their keys: OnEnable fills the inputs from the store, OnEdit marks the screen as unsaved,
 * and OnSave walks the same pairs to write them back and commit. The ship list has a key for each
 * ship, so ShowShips and SaveShips handle it apart. The status label doubles as the state, since
 * LoadNextScene reads its text to decide whether to warn before leaving.
 */
#include "devtools/setup/zel_debug_setup.h"

#include <algorithm>

#include "community/clans/clan_keys.h"
#include "core/profile/hangar.h"
#include "core/profile/progress.h"
#include "core/profile/purchases.h"
#include "devtools/setup/setup_keys.h"
#include "engine/platform/parse_number.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "home/hangar/upgrade_wp.h"
#include "kit/theme.h"

namespace {

constexpr int FIRST_SHIP = 1;
constexpr int LAST_SHIP = 10;

}  // namespace

// Drops the spaces, cuts at the commas, and rejects the whole list for one bad piece. "1, 4,5"
// becomes "1,4,5" with pieces at 0, 2 and 4; the last one sets start to 6, past the size of 5, and
// the loop ends.
std::optional<std::vector<int>> ZelDebugSetup::ParseShipList(std::string_view text) {
    std::string compact(text);
    std::erase(compact, ' ');
    std::vector<int> ships;
    // The <= keeps the empty piece after a trailing comma: for "1," start reaches 2, which is the
    // size, and ParseNumber is given an empty text.
    for (std::size_t start = 0; start <= compact.size();) {
        std::size_t end = compact.find(',', start);
        end = end == compact.npos ? compact.size() : end;
        const std::optional<int> ship = ParseNumber<int>(compact.substr(start, end - start));
        // A number past the ten ships would only make a key that nothing reads.
        if (!ship || *ship < FIRST_SHIP || *ship > LAST_SHIP) {
            return std::nullopt;
        }
        ships.push_back(*ship);
        start = end + 1;
    }
    return ships;
}

// An empty key marks the ship list. The pointers lead into this object, and OnSave compares them
// to recognise the level field. The order here is the order of saving.
std::vector<ZelDebugSetup::Field> ZelDebugSetup::Fields() {
    ZelDebugSetup* self = this;
    return {
        {&self->ifGold, Balance::GOLD.Name()},
        {&self->ifCrystal, Balance::CRYSTALS.Name()},
        {&self->ifLevelUnlock, Progress::LEVEL.Name()},
        {&self->ifBossUnlock, Progress::BOSS_LEVEL_SEEN.Name()},
        {&self->ifGunUnlocks, {}},
        {&self->ifEndlessWaveStage, EndlessProgress::MILESTONE.Name()},
        {&self->ifSkeinVersion, SetupKeys::SKEIN_VERSION.Name()},
        {&self->ifCombatPower, Hangar::COMBAT_POWER_OVERRIDE.Name()},
        {&self->ifPreloadWaves, SetupKeys::PRELOAD_WAVES.Name()},
        {&self->ifEventLevel, SetupKeys::EVENT_LEVEL.Name()},
    };
}

void ZelDebugSetup::OnEnable() {
    for (const Field& field : Fields()) {
        if (!field.key.empty()) {
            (*field.input)
                ->SetText(Store::Has(field.key) ? std::to_string(Store::GetInt(field.key, 0))
                                                : std::string());
        }
    }
    ShowShips();
    tServerTest->SetOnSilently(ClanKeys::SERVER_TEST.Exists() && ClanKeys::SERVER_TEST.Get() == 1);
    // Comes last, so that the screen opens as saved whatever filling the inputs did to the status.
    ShowStatus(true);
}

void ZelDebugSetup::ShowShips() {
    std::string owned;
    for (int ship = FIRST_SHIP; ship <= LAST_SHIP; ++ship) {
        if (Store::GetInt(UpgradeWP::GetSpaceShipPrefs(ship), 0) >= 1) {
            owned += (owned.empty() ? "" : ",") + std::to_string(ship);
        }
    }
    ifGunUnlocks->SetText(owned);
}

void ZelDebugSetup::ShowStatus(bool saved) {
    txtOutput->SetText(saved ? SAVED : NOT_SAVED);
    txtOutput->color = saved ? Theme::GOOD : Theme::DANGER;
}

void ZelDebugSetup::OnEdit(const std::string& text) {
    if (!text.empty()) {
        ShowStatus(false);
    }
}

void ZelDebugSetup::OnSave() {
    for (const Field& field : Fields()) {
        const std::string& text = (*field.input)->GetText();
        // An emptied field leaves its stored value as it was, and OnEdit ignores empty text to
        // match.
        if (text.empty()) {
            continue;
        }
        if (field.key.empty()) {
            if (!SaveShips()) {
                return;
            }
            continue;
        }
        const std::optional<int> value = ParseNumber<int>(text);
        // Leaving here skips both the commit and the saved status.
        if (!value) {
            return;
        }
        Store::SetInt(field.key, *value);
        // A profile that has never played is put back to level 1 at every start until it passes
        // the tutorial, so a level set here passes it.
        if (field.input == &ifLevelUnlock && *value > 1) {
            Progress::TUTORIAL_PASSED.Set();
        }
    }
    ClanKeys::SERVER_TEST.Set(tServerTest->IsOn() ? 1 : 0);
    Store::Commit();
    ShowStatus(true);
}

// Parses the whole list before it writes, so a bad one stores no ship. The keys of ships left out
// of the list are not touched.
bool ZelDebugSetup::SaveShips() {
    const std::optional<std::vector<int>> ships = ParseShipList(ifGunUnlocks->GetText());
    if (!ships) {
        return false;
    }
    for (const int ship : *ships) {
        Store::SetInt(UpgradeWP::GetSpaceShipPrefs(ship), 1);
    }
    return true;
}

void ZelDebugSetup::LoadNextScene(bool skipWarning) {
    if (!skipWarning && txtOutput->GetText() != SAVED) {
        warning->SetActive(true);
        return;
    }
    objLoading->SetActive(true);
    Scenes::Load(NEXT_SCENE);
}

void ZelDebugSetup::CloseWarning() {
    warning->SetActive(false);
}

void ZelDebugSetup::OnFrame() {
    if (!Input::ConsumeBack()) {
        return;
    }
    // Back closes an open warning first; otherwise it does what START does, with the same check
    // for unsaved changes.
    if (warning->IsActiveSelf()) {
        CloseWarning();
    } else {
        LoadNextScene(false);
    }
}
