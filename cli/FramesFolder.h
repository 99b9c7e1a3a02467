#pragma once

#include <string>

// The folder --frames DIR writes into.

// Throws FileWriteError ("cannot write frames into 'DIR': no such
// directory", or the reason the system gives) unless Dir names a directory.
// Throws nothing else.
void CheckFramesFolder(const std::string& dir);

// Frames of an earlier run that this one did not reach: the files in Dir
// named as frames (frame-0001.png, ...) with a number above LastWritten.
struct StaleFrames {
    int Count = 0;
    int First = 0;  // the lowest number, when Count > 0
    int Last = 0;   // the highest
};
// A folder that cannot be read has none. Throws nothing.
StaleFrames FindStaleFrames(const std::string& dir, int lastWritten);

// The warning for stale frames, such as "'out' still holds 19 frames of an
// earlier run, frame-0082.png to frame-0100.png; they were left in place, so
// the sequence is mixed"; empty when there are none.
std::string StaleFramesWarning(const std::string& dir, const StaleFrames& stale);
