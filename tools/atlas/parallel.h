// Spreads independent jobs over the processor's cores. The first failure is passed on once all
// workers have stopped.
#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace atlas {

template <typename Job>
void ParallelFor(size_t count, const Job& job) {
    std::atomic<size_t> next = 0;
    const size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers;
    while (workers.size() < std::min(count, cores)) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t index = next++; index < count; index = next++) {
                job(index);
            }
        }));
    }
    for (auto& worker : workers) {
        worker.get();
    }
}

}  // namespace atlas
