// Text in the game's few voices. Every label shrinks to fit its spot.
#pragma once

#include "engine/ui/text.h"
#include "kit/caption.h"
#include "kit/spot.h"

enum class Voice {
    /// Huge glowing gold capitals, for victories and rewards.
    Banner,
    /// The same in red, for defeat and warnings.
    Alarm,
    /// The name of a screen or popup.
    Title,
    /// Muted capitals over a section.
    Heading,
    /// Sentences; wraps.
    Body,
    /// Small muted print; wraps.
    Note,
    /// Bold and white, for names and numbers.
    Value,
    /// Bold, with a dark outline, for small words over pictures and over the battle.
    Tag,
};

namespace Kit {

Text& AddLabel(SceneObject& parent, std::string_view name, const Spot& spot, const Caption& caption,
               Voice voice = Voice::Body, Vector2 alignment = Anchor::CENTRE);

/// For a text that was made elsewhere, such as one standing in the world.
void SetVoice(Text& text, Voice voice);

}  // namespace Kit
