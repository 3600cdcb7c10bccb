// Levels and wave containers as templates. Each is a baked file, `waves/<name>.json` in the data
// folder; docs/battle.md has the format.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/templates.h"

/// All that a container holds when its file cannot be read: the level passes over its wave.
class UnreadableWave final : public Component {
public:
    /// What was wrong with it, as the log has it.
    std::string reason;
};

/// A template source: empty for a name that has no file. The builder throws, naming the file and
/// field, for anything unknown or malformed and for a wave that could never end. A file that is not
/// JSON at all is logged instead.
TemplateBuilder FindContainer(std::string_view name);
/// The same for a container that is not among the files, such as one that a test wrote. `name`
/// stands for the file in its messages.
TemplateBuilder ContainerFrom(std::string name, std::string text);
