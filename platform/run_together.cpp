#include "run_together.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace kova {

void run_together(size_t n, const std::function<void(size_t)>& task)
{
    std::vector<std::thread> threads;
    std::vector<size_t> here{0};
    for (size_t i = 1; i < n; ++i) {
        try {
            threads.emplace_back(task, i);
        } catch (const std::system_error&) {
            here.push_back(i);
        }
    }
    if (n > 0)
        for (size_t i : here) task(i);
    for (std::thread& t : threads) t.join();
}

size_t parts_for(long long amount, long long least)
{
    const long long processors = std::max<long long>(std::thread::hardware_concurrency(), 1);
    return static_cast<size_t>(std::clamp<long long>(amount / std::max(least, 1LL), 1, std::min(processors, 4LL)));
}

}  // namespace kova
