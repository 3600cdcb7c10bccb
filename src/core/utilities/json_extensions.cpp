/*
 * Reads, searches and edits JSON values of uncertain type. Number and boolean readers go through
 * TextOf, which gives a value one text form, and then demand that the whole text parses. The array
 * and object readers apply those same functions to each element, so one bad element makes the
 * whole call throw. Searches answer positions in iteration order, and the removal functions take
 * such positions, treating -1 as nothing to remove.
 */
#include "core/utilities/json_extensions.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

#include "core/utilities/collection_extensions.h"
#include "engine/math/numbers.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"

namespace ZelExtensionMethods {

namespace {

// The whole text must be used up, so "12abc" throws, and so does "1.5" when an integer is wanted.
// Null becomes an empty text and throws too, as does a number too large for the type.
template <class Number>
Number Parse(const Json& value) {
    const std::string text = TextOf(value);
    const char* const end = text.data() + text.size();
    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) {
        throw std::invalid_argument("\"" + text + "\" is not a number of the expected kind");
    }
    return number;
}

// An array is also accepted; its members are then named "0", "1" and so on.
template <class Value>
Members<Value> ReadMembers(const Json& object, Value (*read)(const Json&)) {
    Members<Value> members;
    for (const auto& member : object.items()) {
        members.emplace_back(member.key(), read(member.value()));
    }
    return members;
}

template <class Value>
std::optional<std::vector<Value>> ReadElements(const Json& array, Value (*read)(const Json&)) {
    // An empty array gives an empty list, which callers can tell from the nothing given for other
    // types.
    if (!array.is_array()) {
        return std::nullopt;
    }
    std::vector<Value> values;
    for (const Json& element : array) {
        values.push_back(read(element));
    }
    return values;
}

template <class Test>
int FirstIndex(const Json& data, Test holds) {
    // Objects are searched by their values, in iteration order.
    if (!data.is_structured()) {
        return -1;
    }
    const auto found = std::find_if(data.begin(), data.end(), holds);
    return found == data.end() ? -1 : static_cast<int>(std::distance(data.begin(), found));
}

bool HasIndex(const Json& data, int index) {
    // A lone string or number has size 1 in this library, so without the type test it would seem
    // to have an index 0.
    return data.is_structured() && index >= 0 && index < static_cast<int>(data.size());
}

// The total is answered even when the member is erased: a counter of 3 with -5 added is removed
// and answers -2.
template <class Number>
Number SetCounter(Json& object, const std::string& key, Number total, bool removeIfZero) {
    object[key] = total;
    if (removeIfZero && total <= 0) {
        object.erase(key);
    }
    return total;
}

}  // namespace

std::string TextOf(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number_float()) {
        // Unlike dump(), this writes a whole double without ".0", so it reads as an integer.
        return fmt::to_string(value.get<double>());
    }
    return value.is_null() ? "" : value.dump();
}

float ToFloat(const Json& value) {
    // Parsing as a double first lets a tiny value such as 1e-50 become 0, where parsing as a float
    // would report it out of range and throw.
    return static_cast<float>(Parse<double>(value));
}

int ToInt(const Json& value) {
    return Parse<int>(value);
}

std::int64_t ToLong(const Json& value) {
    return Parse<std::int64_t>(value);
}

// Only these four spellings are accepted. A JSON boolean matches through its text "true" or
// "false", but 1 and 0 throw.
bool ToBool(const Json& value) {
    const std::string text = TextOf(value);
    if (!In(text, {"true", "True", "false", "False"})) {
        throw std::invalid_argument("\"" + text + "\" is neither true nor false");
    }
    return In(text, {"true", "True"});
}

Members<float> ToDicFloat(const Json& object) {
    return ReadMembers(object, ToFloat);
}

Members<std::int64_t> ToDicLong(const Json& object) {
    return ReadMembers(object, ToLong);
}

std::optional<std::vector<std::string>> ToArrayString(const Json& array) {
    return ReadElements(array, TextOf);
}

std::optional<std::vector<float>> ToArrayFloat(const Json& array) {
    return ReadElements(array, ToFloat);
}

std::optional<std::vector<int>> ToArrayInt(const Json& array) {
    return ReadElements(array, ToInt);
}

std::optional<std::vector<Json>> ToList(const Json& array) {
    return ReadElements(array, CloneDataFull);
}

Json ToJsonData(const Members<float>& members) {
    Json object = Json::object();
    for (const auto& [name, value] : members) {
        object[name] = static_cast<double>(value);
    }
    return object;
}

// A null value becomes an array at the first push; other types that are not arrays throw. Labels
// already present are added again.
Json& ToListDataFromLabels(Json& data, std::span<const std::string> labels) {
    for (const std::string& label : labels) {
        data.push_back(Json::object({{"label", label}}));
    }
    return data;
}

// The array must have elements, since the draw excludes its top and an empty array leaves no index
// to draw.
int GetRandomIndex(const Json& array) {
    return Random::Int(0, static_cast<int>(array.size()));
}

const Json& GetRandomElement(const Json& array) {
    return array.at(GetRandomIndex(array));
}

int GetIndexInRangeJson(float x, const Json& upperBounds) {
    const auto bounds = ToArrayFloat(upperBounds);
    return bounds ? GetIndexInRangeArray(x, *bounds) : -1;
}

int GetIndexByKey(const Json& object, std::string_view key) {
    const auto member = object.find(std::string(key));
    return member == object.end() ? -1 : static_cast<int>(std::distance(object.begin(), member));
}

int GetObjectIndexWithKeyValue(const Json& array, std::string_view value, std::string_view key) {
    // FirstIndex would also search an object's members, so other types are turned away here.
    if (!array.is_array()) {
        return -1;
    }
    return FirstIndex(array, [&](const Json& element) {
        // The key is checked first because at() throws when it is absent. Values are compared as
        // text, so "5" finds both 5 and "5".
        return ContainsKey(element, key) && TextOf(element.at(std::string(key))) == value;
    });
}

// Compares JSON values rather than texts, so the string "5" does not find the number 5.
int IndexOf(const Json& data, const Json& obj) {
    return FirstIndex(data, [&](const Json& element) { return element == obj; });
}

std::optional<std::string> GetKeyByIndex(const Json& object, int index) {
    if (!object.is_object() || !HasIndex(object, index)) {
        return std::nullopt;
    }
    // Object iterators in this library cannot jump by an offset, so the walk goes one member at a
    // time.
    auto member = object.begin();
    while (index-- > 0) {
        ++member;
    }
    return member.key();
}

bool ContainsKey(const Json& data, std::string_view key) {
    return data.contains(std::string(key));
}

bool ContainsString(const Json& data, std::string_view value) {
    if (data.is_string()) {
        return TextOf(data).find(value) != std::string::npos;
    }
    // Elements are compared by their text, so "12" is found in an array that holds the number 12.
    const auto texts = ToArrayString(data);
    return texts && Contains(*texts, value);
}

Json Remove(Json& data, std::string_view key) {
    if (!data.is_object()) {
        return nullptr;
    }
    // Copied before the erase, which would destroy it. A missing key throws here, with the object
    // still unchanged.
    Json removed = data.at(std::string(key));
    data.erase(std::string(key));
    return removed;
}

void RemoveAt(Json& data, int index) {
    // An object yields a key and is erased by it; an array yields none and is erased by position.
    if (const auto key = GetKeyByIndex(data, index)) {
        data.erase(*key);
    } else if (HasIndex(data, index)) {
        data.erase(static_cast<std::size_t>(index));
    }
}

Json& RemoveString(Json& data, std::string_view value) {
    // Removes only the first match. When there is none, IndexOf gives -1 and RemoveAt does
    // nothing.
    RemoveAt(data, IndexOf(data, std::string(value)));
    return data;
}

// Uses ContainsString, so an array holding the number 12 is not given "12" as well. A null value
// becomes an array.
void AddUniqueString(Json& array, std::string_view val) {
    if (!ContainsString(array, val)) {
        array.push_back(std::string(val));
    }
}

// A missing counter starts from 0. One that does not read as a number throws before anything is
// written.
float AddOrSetFloat(Json& object, std::string_view key, float value, bool removeIfZero) {
    const std::string name(key);
    const float before = object.contains(name) ? ToFloat(object[name]) : 0;
    return SetCounter(object, name, before + value, removeIfZero);
}

int AddOrSetInt(Json& object, std::string_view key, int value, bool removeIfZero) {
    const std::string name(key);
    const int before = object.contains(name) ? ToInt(object[name]) : 0;
    // The sum stops at the limits of int instead of overflowing.
    return SetCounter(object, name, SaturatingAdd(before, value), removeIfZero);
}

// Works on a copy, so `data` changes only with `apply`. A value that is not an array comes back as
// it was.
Json Shuffle(Json& data, bool apply) {
    Json shuffled = data;
    if (shuffled.is_array()) {
        Shuffle(shuffled.get_ref<Json::array_t&>());
    }
    if (apply) {
        data = shuffled;
    }
    return shuffled;
}

Json CloneDataFull(const Json& data) {
    return data;
}

// Nested objects, arrays and nulls fit neither branch below and are left out. Anything that is not
// an object is copied whole.
Json CloneData(const Json& data, bool isChildRef) {
    if (!data.is_object() || isChildRef) {
        return data;
    }
    Json copy = Json::object();
    for (const auto& member : data.items()) {
        if (member.value().is_number()) {
            copy[member.key()] = static_cast<double>(ToFloat(member.value()));
        } else if (member.value().is_string() || member.value().is_boolean()) {
            copy[member.key()] = member.value();
        }
    }
    return copy;
}

std::string ToFormatedJson(const Json& data) {
    constexpr int INDENT = 4;
    // Invalid UTF-8 is written as the replacement character, where the library's default would
    // throw.
    return data.dump(INDENT, ' ', false, Json::error_handler_t::replace);
}

// Line breaks inside strings are escaped by the dump, so the text splits only where the layout
// breaks.
void LogLineByLine(const Json& data) {
    std::istringstream lines(ToFormatedJson(data));
    for (std::string line; std::getline(lines, line);) {
        Log::Write(Log::Level::Info, line);
    }
}

}  // namespace ZelExtensionMethods

// Each bound may be a number or its text, so [2, "5"] draws from 2 to 5. Fewer than two entries
// throw, and further ones are ignored.
int ZelUtils::Random2_JsonIntArray(const Json& range) {
    using ZelExtensionMethods::ToInt;
    return ZelExtensionMethods::GetRandomBetween({ToInt(range.at(0)), ToInt(range.at(1))});
}

float ZelUtils::Random2_JsonFloatArray(const Json& range) {
    using ZelExtensionMethods::ToFloat;
    return Random::Float(ToFloat(range.at(0)), ToFloat(range.at(1)));
}
