/*
 * Checks each value's kind before converting it. Every Read goes through FindOfKind to Find, which
 * notes the key in `asked`, whether or not the object has it. Finish then compares the object's
 * own keys with that set, so it must run after the last read, and a key passed to Find or Require
 * counts as read too.
 */
#include "enemies/patterns/field_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/platform/json.h"

namespace {

bool IsFlag(const Json& value) {
    return value.is_boolean();
}

// A number written with a fraction, even 3.0, is not whole and is refused.
bool IsWhole(const Json& value) {
    return value.is_number_integer();
}

bool IsNumber(const Json& value) {
    return value.is_number();
}

bool IsText(const Json& value) {
    return value.is_string();
}

bool IsPair(const Json& value) {
    return value.is_array() && value.size() == 2 &&
           std::all_of(value.begin(), value.end(), IsNumber);
}

// An empty array passes, as there is no element to fail the test.
bool IsTextList(const Json& value) {
    return value.is_array() && std::all_of(value.begin(), value.end(), IsText);
}

}  // namespace

// Only a reference to the object is kept, so the JSON must outlive the reader. The message uses
// `where`, since `place` has been moved from by then.
FieldReader::FieldReader(const Json& object, std::string place)
    : json(object), where(std::move(place)) {
    if (!json.is_object()) {
        throw std::invalid_argument(fmt::format("{}: must be an object", where));
    }
}

void FieldReader::Read(std::string_view key, bool& value) {
    if (const Json* found = FindOfKind(key, IsFlag, "true or false")) {
        value = found->get<bool>();
    }
}

void FieldReader::Read(std::string_view key, int& value) {
    if (const Json* found = FindOfKind(key, IsWhole, "a whole number")) {
        value = found->get<int>();
    }
}

void FieldReader::Read(std::string_view key, float& value) {
    if (const Json* found = FindOfKind(key, IsNumber, "a number")) {
        value = found->get<float>();
    }
}

void FieldReader::Read(std::string_view key, std::string& value) {
    if (const Json* found = FindOfKind(key, IsText, "a text")) {
        value = found->get<std::string>();
    }
}

void FieldReader::Read(std::string_view key, Vector2& value) {
    if (const Json* found = FindOfKind(key, IsPair, "a pair of numbers")) {
        value = {found->at(0).get<float>(), found->at(1).get<float>()};
    }
}

void FieldReader::Read(std::string_view key, std::vector<std::string>& value) {
    if (const Json* found = FindOfKind(key, IsTextList, "a list of texts")) {
        value = found->get<std::vector<std::string>>();
    }
}

const Json* FieldReader::Find(std::string_view key) {
    // The set answers its own copy of the key, new or already there, so asking twice for one field
    // is harmless.
    const auto found = json.find(*asked.emplace(key).first);
    return found == json.end() ? nullptr : &*found;
}

const Json& FieldReader::Require(std::string_view key) {
    const Json* found = Find(key);
    if (!found) {
        Refuse(key, "is missing");
    }
    return *found;
}

// Require settles absence and Read settles the kind, so the text comes back empty only if the
// field itself is empty.
std::string FieldReader::RequireText(std::string_view key) {
    Require(key);
    std::string text;
    Read(key, text);
    return text;
}

void FieldReader::Finish() const {
    for (const auto& item : json.items()) {
        if (!asked.contains(item.key())) {
            Refuse(item.key(), "is not a known field");
        }
    }
}

std::string FieldReader::PlaceOf(std::string_view key) const {
    return fmt::format("{}.{}", where, key);
}

void FieldReader::Refuse(std::string_view key, std::string_view reason) const {
    throw std::invalid_argument(fmt::format("{}: {}", PlaceOf(key), reason));
}

const Json* FieldReader::FindOfKind(std::string_view key, bool (*isOfKind)(const Json&),
                                    const char* kind) {
    const Json* found = Find(key);
    // A JSON null counts as present, so it is refused for its kind and not treated as an absent
    // field.
    if (found && !isOfKind(*found)) {
        Refuse(key, fmt::format("must be {}", kind));
    }
    return found;
}
