// One `torvex-calc --json FILE` process against the start of a trivial C++ program, both spawned
// the same way, one after the other in every iteration. The figure is the CPU time (user and
// system) of the children as wait4 reports it, per process, and the ratio of the two.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace {

constexpr int kRepetitions = 200;

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// Runs `argv` with its output thrown away and gives the CPU time it used, in seconds.
double ChildCpuSeconds(std::vector<char*> argv) {
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end well\n", argv[0]);
        std::exit(1);
    }
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

void BM_CalcJsonStartAgainstTrivialStart(benchmark::State& state) {
    char trivial[] = TORVEX_TRIVIAL_PROGRAM;
    char calc[] = TORVEX_CALC;
    char json[] = "--json";
    char file[] = TORVEX_EXAMPLE_CASE;
    double trivialSeconds = 0;
    double calcSeconds = 0;
    for (auto _ : state) {
        trivialSeconds += ChildCpuSeconds({trivial});
        calcSeconds += ChildCpuSeconds({calc, json, file});
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["trivial_cpu_ms"] = trivialSeconds / runs * 1e3;
    state.counters["calc_cpu_ms"] = calcSeconds / runs * 1e3;
    state.counters["ratio"] = trivialSeconds > 0 ? calcSeconds / trivialSeconds : 0;
}
BENCHMARK(BM_CalcJsonStartAgainstTrivialStart)
    ->Iterations(kRepetitions)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
