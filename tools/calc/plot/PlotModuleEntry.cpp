// The exported entry points of the plot module; see tools/calc/PlotModule.h.
#include "tools/calc/PlotModule.h"
#include "tools/calc/plot/QtGraphPicture.h"

extern "C" __attribute__((visibility("default"))) const char* TorvexCalcPlotStamp() {
    return torvex::calc::kPlotModuleStamp;
}

extern "C" __attribute__((visibility("default"))) torvex::calc::GraphPicture*
TorvexCalcNewGraphPicture(torvex::calc::GraphSize speed, torvex::calc::GraphSize torque) {
    return new torvex::calc::QtGraphPicture(speed, torque);
}
