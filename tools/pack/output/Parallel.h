#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace pack {

/// Calls `work`, which must not throw, with each item, on all of the machine's cores.
template <class Item, class Work>
void forEachInParallel(std::vector<Item>& items, const Work& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(
        std::min<size_t>(items.size(), std::max(1U, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t i = next++; i < items.size(); i = next++) {
                work(items[i]);
            }
        });
    }
}

} // namespace pack
