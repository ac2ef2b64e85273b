// One process start to the first painted window, then exit: `startup_probe bare` or
// `startup_probe main`. bench/startup_ratio times it and counts its instructions.
#include <QApplication>
#include <cstring>

#include "bench/StartupDialogs.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    QApplication app(argc, argv);
    if (bare) {
        auto dialog = torvex::bench::MakeBareDialog();
        torvex::bench::ShowUntilPainted(*dialog);
    } else {
        torvex::bench::MainDialog main;
        torvex::bench::ShowUntilPainted(main.dialog);
    }
    return 0;
}
