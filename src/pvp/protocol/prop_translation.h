// The client's values as the match code's and back, and the match code's tables written as the
// client writes its own.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "pvp/protocol/prop_table.h"

class MsgpackWriter;
class NetTable;
class NetValue;

/// The client's values as the match code's, and back; each kind keeps its kind.
PropTable FromNet(const NetTable& table);
PropValue FromNet(const NetValue& value);
NetTable ToNet(const PropTable& table);
NetValue ToNet(const PropValue& value);
/// FromNet(table) into a table held from an earlier one: with the same keys in the same order its
/// entries stay, and a value that did not change (an inner table too) is kept as it was. A changed
/// inner table is a new one; with `spares` (kept with `into` from one call to the next) it is the
/// one that the change before replaced, read into again once no other value holds it.
void FromNetInto(PropTable& into, const NetTable& table, std::vector<PropValue>* spares = nullptr);
/// The table as one MessagePack map, byte for byte what the client writes for ToNet(table).
void WriteNet(MsgpackWriter& writer, const PropTable& table);
/// What FromNet(ToNet(table)) gives, without the round trip: the same entries in the client's
/// order. Nothing when the table holds tables deeper than the client reads.
std::optional<PropTable> InNetOrder(const PropTable& table);
/// The same into a table that this gave before (or an empty one), which keeps its room: while the
/// keys stand as they did, only the values that changed are written and an inner table it still
/// shares is not looked at again. False, with `into` left empty, where InNetOrder gives nothing.
bool InNetOrderInto(const PropTable& table, PropTable& into);
/// As PropTable::Set, but a key not yet held takes its place in the client's order, so that a
/// table kept in that order needs no sorting as it goes out; a value already held, kind and bits
/// (an inner table by its identity), is left as it is.
void SetInNetOrder(PropTable& table, std::string_view key, PropValue value);
