#include "pvp/protocol/prop_table.h"

#include <algorithm>

PropValue::PropValue(PropTable table)
    : value(std::make_shared<const PropTable>(std::move(table))) {}

PropValue PropValue::Byte(std::uint8_t byte) {
    PropValue made;
    made.value = byte;
    return made;
}

const PropTable* PropValue::IfTable() const {
    const auto* table = std::get_if<std::shared_ptr<const PropTable>>(&value);
    return table ? table->get() : nullptr;
}

std::shared_ptr<const PropTable> PropValue::SharedTable() const {
    const auto* table = std::get_if<std::shared_ptr<const PropTable>>(&value);
    return table ? *table : nullptr;
}

bool PropValue::operator==(const PropValue& other) const {
    if (Kind() != other.Kind()) {
        return false;
    }
    if (const PropTable* table = IfTable()) {
        return *table == *other.IfTable();
    }
    return value == other.value;
}

const PropValue* PropTable::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    return found == entries.end() ? nullptr : &found->second;
}

void PropTable::Set(std::string_view key, PropValue value) {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    if (found != entries.end()) {
        found->second = std::move(value);
        return;
    }
    entries.emplace_back(std::string(key), std::move(value));
}

void PropTable::Erase(std::string_view key) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; });
}

bool PropTable::IsFlagSet(std::string_view key) const {
    const PropValue* found = Find(key);
    const std::int32_t* number = found ? found->IfInt() : nullptr;
    return number && *number == 1;
}
