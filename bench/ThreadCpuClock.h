#pragma once

#include <ctime>

namespace torvex::bench {

// CPU seconds this thread has spent: the benches compare two paths by it, as wall time on a
// shared machine also counts the other programs.
inline double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace torvex::bench
