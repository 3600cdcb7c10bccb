// Operations on JSON values whose types are not known in advance. Numbers are read by their text
// form, so 12 and "12" are alike; a text that does not parse throws std::invalid_argument.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/json_fwd.h"

namespace ZelExtensionMethods {

/// Names and values in member order.
template <class Value>
using Members = std::vector<std::pair<std::string, Value>>;

/// A string itself, nothing for null, and the JSON text of anything else.
std::string TextOf(const Json& value);
float ToFloat(const Json& value);
int ToInt(const Json& value);
std::int64_t ToLong(const Json& value);
bool ToBool(const Json& value);

Members<float> ToDicFloat(const Json& object);
Members<std::int64_t> ToDicLong(const Json& object);
/// These four answer nothing for a value that is not an array.
std::optional<std::vector<std::string>> ToArrayString(const Json& array);
std::optional<std::vector<float>> ToArrayFloat(const Json& array);
std::optional<std::vector<int>> ToArrayInt(const Json& array);
std::optional<std::vector<Json>> ToList(const Json& array);
Json ToJsonData(const Members<float>& members);
/// Appends {"label": text} for each text.
Json& ToListDataFromLabels(Json& data, std::span<const std::string> labels);

int GetRandomIndex(const Json& array);
const Json& GetRandomElement(const Json& array);
/// Searches answer -1 when they find nothing.
int GetIndexInRangeJson(float x, const Json& upperBounds);
int GetIndexByKey(const Json& object, std::string_view key);
int GetObjectIndexWithKeyValue(const Json& array, std::string_view value, std::string_view key);
int IndexOf(const Json& data, const Json& obj);
std::optional<std::string> GetKeyByIndex(const Json& object, int index);
bool ContainsKey(const Json& data, std::string_view key);
/// A string contains it as a part, an array as an element.
bool ContainsString(const Json& data, std::string_view value);

/// Answers the member's value; an object must have it. An array is left alone, and answers null.
Json Remove(Json& data, std::string_view key);
/// An index out of range removes nothing.
void RemoveAt(Json& data, int index);
Json& RemoveString(Json& data, std::string_view value);
void AddUniqueString(Json& array, std::string_view val);
/// Adds to a counter and answers its total. `removeIfZero` removes one that is 0 or less.
float AddOrSetFloat(Json& object, std::string_view key, float value, bool removeIfZero);
int AddOrSetInt(Json& object, std::string_view key, int value, bool removeIfZero);
/// Answers the shuffled array; `apply` also leaves it in `data`.
Json Shuffle(Json& data, bool apply);

Json CloneDataFull(const Json& data);
/// Without `isChildRef` an object keeps only its strings, booleans and numbers (as doubles).
Json CloneData(const Json& data, bool isChildRef);
std::string ToFormatedJson(const Json& data);
void LogLineByLine(const Json& data);

}  // namespace ZelExtensionMethods

namespace ZelUtils {

/// A draw from [a, b], both included.
int Random2_JsonIntArray(const Json& range);
float Random2_JsonFloatArray(const Json& range);

}  // namespace ZelUtils
