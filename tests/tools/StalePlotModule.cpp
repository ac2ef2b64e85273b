// A plot module of another build: its entry points exist but its stamp differs. torvex-calc must
// refuse it without calling its entry.
#include <cstdlib>

extern "C" const char* TorvexCalcPlotStamp() {
    return "torvex-calc-plot 0.0.0 interface 0";
}

extern "C" void* TorvexCalcNewGraphPicture() {
    std::abort();
}
