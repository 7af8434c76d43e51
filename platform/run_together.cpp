#include "run_together.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace kova {

void run_together(size_t n, const std::function<void(size_t)>& task)
{
    // A task's exception is kept and thrown here once every thread has
    // ended, so that none is left running and none ends the program.
    std::vector<std::exception_ptr> failed(n);
    auto run = [&](size_t i) {
        try {
            task(i);
        } catch (...) {
            failed[i] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(n);
    std::vector<size_t> here;
    here.reserve(n);
    if (n > 0) here.push_back(0);
    for (size_t i = 1; i < n; ++i) {
        try {
            threads.emplace_back(run, i);
        } catch (const std::system_error&) {
            here.push_back(i);
        }
    }
    for (size_t i : here) run(i);
    for (std::thread& t : threads) t.join();
    for (const std::exception_ptr& e : failed)
        if (e) std::rethrow_exception(e);
}

size_t parts_for(long long amount, long long least)
{
    const long long processors = std::max<long long>(std::thread::hardware_concurrency(), 1);
    return static_cast<size_t>(std::clamp<long long>(amount / std::max(least, 1LL), 1, std::min(processors, 4LL)));
}

}  // namespace kova
