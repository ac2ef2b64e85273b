#pragma once

namespace torvex {

// How much drawing and text transfer the dialog has done since it was built. The dialog only
// counts; tests read the counts to pin how much work one window event or command does.
struct RedrawCounts {
    int speedGraphDraws = 0;   // the speed graph drawn anew (curve or empty grid)
    int torqueGraphDraws = 0;  // the torque graph drawn anew (curve or empty grid)
    int labelPasses = 0;       // value labels and command readouts worked out and shown
    int saveTransfers = 0;     // every text taken from the controls into the members
    int writeTransfers = 0;    // every member written to its control

    bool operator==(const RedrawCounts&) const = default;
};

}  // namespace torvex
