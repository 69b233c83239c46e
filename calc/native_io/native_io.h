// The engine's output seam over memory, for the native and Wine tests and
// for kavrel-calc: result lines are collected in a table, the status bar is
// two texts, strings come from the built-in copy of Kavrel.dll's table, and
// the selection is set by the caller.
#pragma once

enum { kNativeLogLines = 64, kNativeTextSize = 128 };

struct NativeIoRecord {
    char log[kNativeLogLines][kNativeTextSize]; // appended lines, CP1251
    int logCount;
    int logDropped; // lines that did not fit into the table
    char status[2][kNativeTextSize];
    int coilForm; // Data.Point1
    int option;   // Data.Point2
};
extern NativeIoRecord NativeIo;

// Installs the memory seam as the engine's output and empties the log and
// the status bar; keeps the selection.
void NativeIoReset();
