// Reads the fields of one JSON object into variables, strictly: a value of the wrong kind, a
// missing required field and a field that nobody asked for all throw, naming where they are.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/platform/json_fwd.h"

class FieldReader {
public:
    /// `place` names the object in complaints, such as "bosses/boss03.json: guns[1]".
    FieldReader(const Json& object, std::string place);

    // Each leaves the variable as it is when the field is absent.
    void Read(std::string_view key, bool& value);
    void Read(std::string_view key, int& value);
    void Read(std::string_view key, float& value);
    void Read(std::string_view key, std::string& value);
    /// From [x, y].
    void Read(std::string_view key, Vector2& value);
    void Read(std::string_view key, std::vector<std::string>& value);

    /// Null when it is absent.
    const Json* Find(std::string_view key);
    const Json& Require(std::string_view key);
    std::string RequireText(std::string_view key);
    /// Call last: refuses any field that was not read.
    void Finish() const;

    std::string PlaceOf(std::string_view key) const;
    [[noreturn]] void Refuse(std::string_view key, std::string_view reason) const;

private:
    const Json* FindOfKind(std::string_view key, bool (*isOfKind)(const Json&), const char* kind);

    const Json& json;
    std::string where;
    std::set<std::string, std::less<>> asked;
};
