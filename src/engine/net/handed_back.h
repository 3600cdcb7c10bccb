// Things of one kind that one thread is done with, handed back for another thread to fill again,
// so that neither builds nor frees one each time: a table read anew with the same keys keeps its
// room. Either thread may take or give, under the mutex.
#pragma once

#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

template <class Thing, std::size_t MOST>
class HandedBack {
public:
    // One handed back, or a new one when there is none.
    Thing Take() {
        const std::scoped_lock lock(mutex);
        if (things.empty()) {
            return {};
        }
        Thing thing = std::move(things.back());
        things.pop_back();
        return thing;
    }

    // Kept while fewer than MOST are; the rest are let go.
    void Give(Thing thing) {
        const std::scoped_lock lock(mutex);
        if (things.size() < MOST) {
            things.push_back(std::move(thing));
        }
    }

private:
    std::mutex mutex;
    std::vector<Thing> things;
};
