/*
 * Turns the children of a wave object into a table and writes it as JSON under the object's own
 * name. Both writers take their object in OnCreate, then let WaveTableWriter build the table,
 * choose the path and write the file, and report the outcome on a label. They differ in the
 * trigger, a key for enemies and the first frame for stones, and in that a stone table can be
 * refused.
 */
#include "devtools/wave_writers/create_data.h"

#include <fmt/format.h>

#include "devtools/wave_writers/wave_table_writer.h"
#include "engine/platform/json.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace {

// The label is optional, and without one the writing goes on silently.
void Report(const Ref<Text>& label, std::string_view line) {
    if (label) {
        label->SetText(line);
    }
}

}  // namespace

void CreateDataChicken::OnCreate() {
    own = Object();
}

void CreateDataChicken::OnFrame() {
    if (Input::WasKeyReleased(Key::Space)) {
        Write();
    }
}

void CreateDataChicken::Write() {
    const Json table = WaveTableWriter::EnemyTable(*own);
    const std::string path = WaveTableWriter::PathOf(WaveTableWriter::ENEMY_FOLDER, own->name);
    if (WaveTableWriter::WriteJson(path, table)) {
        Report(txtReport, fmt::format("Wrote {}/{} with {} enemies", WaveTableWriter::ENEMY_FOLDER,
                                      own->name, table.size()));
    } else {
        Report(txtReport, fmt::format("Could not write {}", path));
    }
}

void CreateDataRock::OnCreate() {
    own = Object();
}

void CreateDataRock::OnFirstFrame() {
    Write();
}

void CreateDataRock::Write() {
    // One stone without speed leaves no table at all, so an existing file is not replaced by a
    // partial one.
    const std::optional<Json> table = WaveTableWriter::StoneTable(*own);
    if (!table) {
        Report(txtReport, fmt::format("{}: a stone without speed, nothing written", own->name));
        return;
    }
    const std::string path = WaveTableWriter::PathOf(WaveTableWriter::STONE_FOLDER, own->name);
    if (WaveTableWriter::WriteJson(path, *table)) {
        Report(txtReport, fmt::format("Wrote {}/{} with {} stones", WaveTableWriter::STONE_FOLDER,
                                      own->name, table->size()));
    } else {
        Report(txtReport, fmt::format("Could not write {}", path));
    }
}
