// Work shared among a few threads: the readers of large files and the
// hashes of large matrices split their work into parts run at once.
#pragma once

#include <cstddef>
#include <functional>

namespace kova {

// Runs task(0) .. task(n - 1), each on a thread of its own but the first,
// which runs on the calling thread; a task whose thread cannot be started
// runs on the calling thread too. Returns when all have ended, then throws
// the first task's exception, if one threw.
void run_together(size_t n, const std::function<void(size_t)>& task);

// How many parts to cut work of `amount` into, at least `least` each: one
// to the processors there are, at most four.
size_t parts_for(long long amount, long long least);

}  // namespace kova
