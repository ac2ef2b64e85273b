// One process start to the first painted window, then exit: `startup_probe bare`,
// `startup_probe plain` or `startup_probe main`. bench/startup_ratio times it and counts its
// instructions. On exit it prints the process's own CPU time and peak memory: "cpu_us=N
// max_rss_kib=N".
#include <sys/resource.h>

#include <QApplication>
#include <cstdio>
#include <cstring>

#include "bench/PlainDialog.h"
#include "bench/StartupDialogs.h"

namespace {

void PrintOwnUsage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto micros = [](const timeval& t) { return t.tv_sec * 1000000L + t.tv_usec; };
    std::printf("cpu_us=%ld max_rss_kib=%ld\n", micros(usage.ru_utime) + micros(usage.ru_stime),
                usage.ru_maxrss);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const char* kind = argc > 1 ? argv[1] : "main";
    {
        QApplication app(argc, argv);
        if (std::strcmp(kind, "bare") == 0) {
            auto dialog = torvex::bench::MakeBareDialog();
            torvex::bench::ShowUntilPainted(*dialog);
        } else if (std::strcmp(kind, "plain") == 0) {
            auto dialog = torvex::bench::MakePlainDialog(torvex::res::JapaneseResources());
            torvex::bench::ShowUntilPainted(*dialog);
        } else {
            torvex::bench::MainDialog main;
            torvex::bench::ShowUntilPainted(main.dialog);
        }
    }
    PrintOwnUsage();
    return 0;
}
