/*
 * Shared helpers for the steps that build a boss: they find the parts and weapons made so far by
 * name, and read lists, rows, names and events out of its file. Whatever does not fit goes to the
 * FieldReader's Refuse with the key at fault, and the lines after such a call count on it not
 * returning. Selections run through Select, which asks each copy's CopyName whether the selector
 * means it.
 */
#include "enemies/bosses/loading/boss_build.h"

#include <fmt/format.h>

#include <algorithm>

#include "enemies/modular/zel_anim_event.h"
#include "engine/platform/json.h"
#include "engine/render/sprite.h"

namespace {

// Does not answer an empty list, so callers may use the first entry unchecked. The pointers lead
// into the given vector and hold only until it grows.
template <class Copy>
std::vector<Copy*> Select(std::vector<Copy>& copies, FieldReader& fields, std::string_view key,
                          std::string_view selector) {
    std::vector<Copy*> selected;
    for (Copy& copy : copies) {
        if (copy.id.IsSelectedBy(selector)) {
            selected.push_back(&copy);
        }
    }
    if (selected.empty()) {
        fields.Refuse(key, fmt::format("there is nothing named '{}'", selector));
    }
    return selected;
}

AnimationEvent ReadEvent(FieldReader& fields, const Json& row) {
    if (!row.is_array() || row.size() < 2 || !row[0].is_number() || !row[1].is_string()) {
        fields.Refuse("events", "each must be [time, name] or [time, name, argument]");
    }
    AnimationEvent event{row[0].get<float>(), row[1].get<std::string>(), "", 0};
    if (!ZelAnimEvent::Handles(event.name) && event.name.find("ActivceGun") == std::string::npos) {
        fields.Refuse("events", fmt::format("nothing handles '{}'", event.name));
    }
    if (row.size() > 2 && row[2].is_string()) {
        event.text = row[2].get<std::string>();
    } else if (row.size() > 2) {
        // Anything but a string in third place must convert to a number; a row of two leaves the
        // text empty and the number 0.
        event.number = row[2].get<float>();
    }
    return event;
}

}  // namespace

// The second copy of "claw", if mirrored, answers to "claw", "claw.2" and "claw.left". A copy that
// is not mirrored counts as the right one, even when it is alone.
bool CopyName::IsSelectedBy(std::string_view selector) const {
    return selector == name || selector == Unique() ||
           selector == name + (mirrored ? ".left" : ".right");
}

std::string CopyName::Unique() const {
    return fmt::format("{}.{}", name, number);
}

// Climbs the chain of parents. A part counts as carried by itself, so a test against one part
// covers that part too.
bool BossPart::IsCarriedBy(const BossPart& other) const {
    return this == &other || (parent && parent->IsCarriedBy(other));
}

std::vector<BossPart*> BossBuild::Parts(FieldReader& fields, std::string_view key,
                                        std::string_view selector) {
    return Select(parts, fields, key, selector);
}

std::vector<BossWeapon*> BossBuild::Weapons(FieldReader& fields, std::string_view key,
                                            std::string_view selector) {
    return Select(weapons, fields, key, selector);
}

std::string BossBuild::SpriteName(FieldReader& fields, std::string_view key,
                                  std::string_view sprite) const {
    // For a boss named "crab", "claw" becomes "bosses/crab/claw", while a name with a slash is
    // taken as it is.
    const bool isOwn = sprite.find('/') == std::string_view::npos;
    std::string full = isOwn ? fmt::format("bosses/{}/{}", name, sprite) : std::string(sprite);
    if (!Sprite::Exists(full)) {
        fields.Refuse(key, fmt::format("there is no sprite '{}'", full));
    }
    return full;
}

// Climbs until it meets a child of the root, so the object must lie somewhere below the root and
// not be the root itself.
std::string BossBuild::PathTo(const SceneObject& object) const {
    return object.Parent() == &root ? object.name : PathTo(*object.Parent()) + "/" + object.name;
}

void ForEachEntry(FieldReader& fields, std::string_view key,
                  const std::function<void(FieldReader&)>& visit) {
    const Json* list = fields.Find(key);
    if (list && !list->is_array()) {
        fields.Refuse(key, "must be a list");
    }
    for (std::size_t index = 0; list && index < list->size(); ++index) {
        FieldReader entry((*list)[index], fmt::format("{}[{}]", fields.PlaceOf(key), index));
        visit(entry);
        entry.Finish();
    }
}

std::vector<std::vector<float>> ReadRows(FieldReader& fields, std::string_view key, int least,
                                         int most) {
    const Json* value = fields.Find(key);
    if (!value) {
        return {};
    }
    // With least 2 and most 4, a lone [1, 2] is wrapped and gives one row: 1, 2, 0, 0. An empty
    // list is wrapped as well, and is refused as a row of no numbers unless least is 0.
    const bool isNested = value->is_array() && !value->empty() && value->front().is_array();
    std::vector<std::vector<float>> rows;
    for (const Json& row : isNested ? *value : Json::array({*value})) {
        const auto isNumber = [](const Json& each) { return each.is_number(); };
        if (!row.is_array() || std::ssize(row) < least || std::ssize(row) > most ||
            !std::all_of(row.begin(), row.end(), isNumber)) {
            fields.Refuse(key, fmt::format("needs rows of {} to {} numbers", least, most));
        }
        rows.push_back(row.get<std::vector<float>>());
        rows.back().resize(most);
    }
    return rows;
}

float ReadPositive(FieldReader& fields, std::string_view key, float fallback) {
    fields.Read(key, fallback);
    // The default goes through the same check, so a fallback of 0 makes the field compulsory.
    if (fallback <= 0) {
        fields.Refuse(key, "must be above 0");
    }
    return fallback;
}

std::vector<std::string> ReadNames(FieldReader& fields, std::string_view key) {
    const Json* value = fields.Find(key);
    if (value && value->is_string()) {
        return {value->get<std::string>()};
    }
    std::vector<std::string> names;
    fields.Read(key, names);
    return names;
}

std::vector<AnimationEvent> ReadEvents(FieldReader& fields) {
    std::vector<AnimationEvent> events;
    if (const Json* rows = fields.Find("events")) {
        for (const Json& row : *rows) {
            events.push_back(ReadEvent(fields, row));
        }
    }
    return events;
}
