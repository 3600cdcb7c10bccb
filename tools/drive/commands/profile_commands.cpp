// set, unset, get, expect KEY VALUE
#include "drive/commands/families.h"
#include "drive/driver.h"
#include "engine/store/store.h"

namespace {

std::string StoredValue(const std::string& key) {
    switch (Store::TypeOf(key)) {
        case Store::Type::Int:
            return fmt::to_string(Store::GetInt(key, 0));
        case Store::Type::Float:
            return fmt::to_string(Store::GetFloat(key, 0));
        case Store::Type::String:
            return Store::GetString(key, "");
        case Store::Type::Absent:
            break;
    }
    return "(absent)";
}

void Set(const ScriptWords& arguments) {
    const std::string& key = arguments.Text(0);
    if (arguments.IsQuoted(1)) {
        Store::SetString(key, arguments.Text(1));
    } else if (arguments.Text(1).find('.') != std::string::npos) {
        Store::SetFloat(key, static_cast<float>(arguments.Number(1)));
    } else {
        Store::SetInt(key, arguments.Int(1));
    }
}

void Expect(const ScriptWords& arguments) {
    const std::string actual = StoredValue(arguments.Text(0));
    if (actual != arguments.Text(1)) {
        Fail("expected {} to be {}; found {}", arguments.Text(0), arguments.Text(1), actual);
    }
}

}  // namespace

void AddProfileCommands(Driver& driver) {
    driver.Add("set", "KEY VALUE", Set);
    driver.Add("unset", "KEY",
               [](const ScriptWords& arguments) { Store::Delete(arguments.Text(0)); });
    driver.Add("get", "KEY",
               [&](const ScriptWords& arguments) { driver.Print(StoredValue(arguments.Text(0))); });
    driver.Add("expect", "KEY VALUE", Expect);
}
