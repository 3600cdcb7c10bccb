// Storage for short-lived records that are named by index. Addresses are stable and released places
// are used again, records and all, so nothing is allocated once it has grown.
#pragma once

#include <array>
#include <memory>
#include <vector>

template <class Record>
class Slab {
public:
    Record& operator[](int index) { return (*chunks[index / CHUNK])[index % CHUNK]; }
    bool Has(int index) const { return index >= 0 && index < used; }

    /// The record is as its last user left it.
    int Claim() {
        if (!released.empty()) {
            const int index = released.back();
            released.pop_back();
            return index;
        }
        if (used % CHUNK == 0) {
            chunks.push_back(std::make_unique<std::array<Record, CHUNK>>());
        }
        return used++;
    }
    void Release(int index) { released.push_back(index); }

private:
    static constexpr int CHUNK = 128;

    std::vector<std::unique_ptr<std::array<Record, CHUNK>>> chunks;
    std::vector<int> released;
    int used = 0;
};
