/*
 * Holds the exchanged values and the ordered table of them. A value keeps its table behind a
 * shared pointer, so copying the value shares the table, and a change in place goes through
 * UnsharedTable, which refuses while another holder remains. Tables are searched entry by entry,
 * and setting a held key keeps its place.
 */
#include "pvp/protocol/prop_table.h"

#include <algorithm>
#include <atomic>
#include <tuple>

// Made as a table that may change, and shared as one that may not, so that UnsharedTable can
// hand it out once nobody else holds it.
PropValue::PropValue(PropTable table) : value(std::make_shared<PropTable>(std::move(table))) {}

PropValue PropValue::Byte(std::uint8_t byte) {
    PropValue made;
    // Through a constructor the byte would be promoted and held as an Int, so it goes straight
    // into the variant.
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

PropTable* PropValue::UnsharedTable() {
    const auto* table = std::get_if<std::shared_ptr<const PropTable>>(&value);
    // A copy of this value or a pointer from SharedTable raises the count to 2, and the change is
    // refused.
    if (!table || table->use_count() != 1) {
        return nullptr;
    }
    // Another thread may have read it until it let it go just now: what it read comes before
    // what is written here.
    std::atomic_thread_fence(std::memory_order_acquire);
    return const_cast<PropTable*>(table->get());
}

void PropValue::SetText(std::string_view text) {
    if (std::string* held = std::get_if<std::string>(&value)) {
        held->assign(text);
        return;
    }
    value = std::string(text);
}

bool PropValue::operator==(const PropValue& other) const {
    if (Kind() != other.Kind()) {
        return false;
    }
    // The variant's own comparison would compare the pointers, so equal tables made apart would
    // differ.
    if (const PropTable* table = IfTable()) {
        return *table == *other.IfTable();
    }
    return value == other.value;
}

namespace {

bool IsKey(const PropTable::Entry& entry, std::string_view key) {
    return IsSameKey(entry.first, key);
}

auto FindKey(auto& entries, std::string_view key) {
    return std::ranges::find_if(entries,
                                [key](const PropTable::Entry& entry) { return IsKey(entry, key); });
}

}  // namespace

const PropValue* PropTable::Find(std::string_view key) const {
    const auto found = FindKey(entries, key);
    return found == entries.end() ? nullptr : &found->second;
}

const PropValue* PropTable::FindFrom(std::string_view key, std::size_t& next) const {
    const std::size_t count = entries.size();
    if (count == 0) {
        return nullptr;
    }
    // After the last key was found, `next` is one past the end and wraps: with 3 entries, 3 starts
    // at 0 and 5 at 2.
    std::size_t index = next < count ? next : next % count;
    for (std::size_t looked = 0; looked < count; ++looked) {
        if (IsKey(entries[index], key)) {
            next = index + 1;
            return &entries[index].second;
        }
        index = index + 1 == count ? 0 : index + 1;
    }
    // A miss leaves `next` as it was, so the following key is still looked for from the same
    // place.
    return nullptr;
}

void PropTable::Set(std::string_view key, PropValue value) {
    const auto found = FindKey(entries, key);
    if (found != entries.end()) {
        found->second = std::move(value);
        return;
    }
    // Adding may move the entries, so a pointer got earlier from Find or FindFrom may no longer
    // hold.
    Append(key, std::move(value));
}

void PropTable::Append(std::string_view key, PropValue value) {
    entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                         std::forward_as_tuple(std::move(value)));
}

void PropTable::Erase(std::string_view key) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; });
}

bool PropTable::IsFlagSet(std::string_view key) const {
    const PropValue* found = Find(key);
    const std::int32_t* number = found ? found->IfInt() : nullptr;
    return number && *number == 1;
}
