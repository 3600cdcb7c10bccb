// set, unset, get, expect [no] KEY VALUE, profile, watch, log reads
#include <set>

#include "drive/commands/families.h"
#include "drive/driver.h"
#include "engine/store/store.h"

namespace {

// Lets a script write, read and check the stored profile as text. StoredValue turns a key of
// whatever type into one string, and get, profile, watch and both forms of expect go through it,
// so they agree on how a value looks. A missing key reads as (absent) instead of passing for a
// default. Watch and LogReads leave callbacks behind that go on printing after the command itself
// has returned.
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
    // The form of the word picks the type: 5 is stored as an int, 5.0 as a float and "5.0" in
    // quotes as a string. The quotes have to be checked first, or the dot would make that last one
    // a float.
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
    // Text is compared, not numbers: after `set KEY 0.50` the stored value prints as 0.5, so
    // expecting 0.50 fails.
    if (actual != arguments.Text(1)) {
        Fail("expected {} to be {}; found {}", arguments.Text(0), arguments.Text(1), actual);
    }
}

void ExpectOtherwise(const ScriptWords& arguments) {
    if (StoredValue(arguments.Text(0)) == arguments.Text(1)) {
        Fail("expected {} not to be {}", arguments.Text(0), arguments.Text(1));
    }
}

void PrintProfile(const Driver& driver) {
    for (const std::string& key : Store::Keys()) {
        driver.Print(fmt::format("{}={}", key, StoredValue(key)));
    }
}

void Watch(Driver& driver, const ScriptWords& keys) {
    // The keys are copied, since the caller passes a temporary. The printed text starts empty, so
    // the first step prints any values that do not join to nothing; after that only a change
    // prints, such as 3|(absent) becoming 4|(absent).
    driver.beforeStep.push_back([&driver, keys, printed = std::string()]() mutable {
        std::string values;
        for (std::size_t index = 0; index < keys.Count(); ++index) {
            values += (index == 0 ? "" : "|") + StoredValue(keys.Text(index));
        }
        if (values != printed) {
            driver.Print(values);
            printed = values;
        }
    });
}

void LogReads(const Driver& driver) {
    // The output is copied, since the game still reads as it shuts down, after the driver is gone.
    Store::ObserveReads([output = driver.output, seen = std::set<std::string, std::less<>>()](
                            std::string_view key, Store::Type wanted) mutable {
        // A key is printed at its first read only, with the type wanted then.
        if (seen.contains(key)) {
            return;
        }
        seen.emplace(key);
        const char* type = wanted == Store::Type::Int     ? "int"
                           : wanted == Store::Type::Float ? "float"
                                                          : "text";
        output(fmt::format("{} {}", type, key));
    });
}

}  // namespace

void AddProfileCommands(Driver& driver) {
    driver.Add("set", "KEY VALUE", Set);
    driver.Add("unset", "KEY",
               [](const ScriptWords& arguments) { Store::Delete(arguments.Text(0)); });
    driver.Add("get", "KEY",
               [&](const ScriptWords& arguments) { driver.Print(StoredValue(arguments.Text(0))); });
    driver.Add("expect", "KEY VALUE", Expect);
    driver.Add("expect no", "KEY VALUE", ExpectOtherwise);
    driver.Add("profile", "", [&](const ScriptWords&) { PrintProfile(driver); });
    driver.Add("watch", "KEYS", [&](const ScriptWords& arguments) {
        Watch(driver, ScriptWords(arguments.Text(0)));
    });
    driver.Add("log reads", "", [&](const ScriptWords&) { LogReads(driver); });
}
