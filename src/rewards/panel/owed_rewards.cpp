/*
 * Keeps prizes as text under one profile key per giver until they are granted. The pay methods
 * read the list, grant from it and write back what remains. The collector empties all four lists
 * on its first frame and reveals the prizes together.
 */
#include "rewards/panel/owed_rewards.h"

#include <fmt/format.h>

#include <sstream>

#include "shop/goods/goods.h"

const OwedRewards OwedRewards::WHEEL{"OwedByWheel", {CollectGold::Spin, CollectCrystal::Spin}};
const OwedRewards OwedRewards::CHEST{"OwedByChest", {CollectGold::Chest, CollectCrystal::Chest}};
const OwedRewards OwedRewards::FREE_GOLD{"OwedFreeGold", {CollectGold::WatchVideoInShop, {}}};
const OwedRewards OwedRewards::LOADOUT{"OwedLoadout", {}};

void OwedRewards::Owe(const std::vector<Reward>& prizes) const {
    // Write replaces the stored text, so older prizes would be lost if they were not paid first.
    PayAll();
    Write(prizes);
}

void OwedRewards::PayNext() const {
    std::vector<Reward> prizes = Read();
    if (prizes.empty()) {
        return;
    }
    prizes.front().Grant(source);
    prizes.erase(prizes.begin());
    Write(prizes);
}

std::vector<Reward> OwedRewards::PayAll() const {
    std::vector<Reward> prizes = Read();
    for (const Reward& prize : prizes) {
        prize.Grant(source);
    }
    Write({});
    return prizes;
}

std::vector<Reward> OwedRewards::Read() const {
    std::vector<Reward> prizes;
    std::istringstream numbers(key.Get());
    // The text holds pairs of kind and amount, so "1 500 " is 500 gold. Reading stops at the first
    // thing that is not a number.
    for (int kind = 0, amount = 0; numbers >> kind >> amount;) {
        const Reward prize{static_cast<TypeRewardAll>(kind), amount};
        // Grant throws for kinds that are not counted, so such pairs are dropped here.
        if (prize.IsCounted() && amount > 0) {
            prizes.push_back(prize);
        }
    }
    return prizes;
}

void OwedRewards::Write(const std::vector<Reward>& prizes) const {
    if (prizes.empty()) {
        key.Delete();
        return;
    }
    std::string numbers;
    for (const Reward& prize : prizes) {
        // Kinds are stored as numbers, so renumbering `TypeRewardAll` would change what existing
        // profiles are owed.
        numbers += fmt::format("{} {} ", static_cast<int>(prize.kind), prize.amount);
    }
    key.Set(numbers);
}

void OwedRewardsCollector::OnFirstFrame() {
    Goods paid;
    for (const OwedRewards& owed :
         {OwedRewards::WHEEL, OwedRewards::CHEST, OwedRewards::FREE_GOLD, OwedRewards::LOADOUT}) {
        const Goods prizes = owed.PayAll();
        paid.insert(paid.end(), prizes.begin(), prizes.end());
    }
    Reveal(paid);
}
