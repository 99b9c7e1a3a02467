#pragma once

#include "PictureSetup.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The setup file (.helicoid): UTF-8 text, a first line naming the format and
// its version ("helicoid-setup 1.0"), then one "key = value" a line; blank
// lines and lines starting with "#" are skipped. docs/setup-format.md
// describes it for users. Texts are kept byte for byte (see SetupValue.h).

inline constexpr int SetupFormatMajor = 1;
inline constexpr int SetupFormatMinor = 0;
// A larger file is refused unread: a setup is a few hundred bytes.
inline constexpr std::size_t SetupFileLimit = 1024 * 1024;

// A problem found in a setup file: where it is and what it is, in English.
struct SetupProblem {
    std::string File;  // the file as the caller named it
    int Line = 0;      // 1 for the first line; 0 for the file as a whole
    std::string Text;

    // "lesson.helicoid:7: Text", or "lesson.helicoid: Text" for the whole file.
    std::string Message() const;
};

// What reading a setup file gives: the setup, or the error that stopped the
// reading; and the warnings (unknown keys, which are skipped) in either case,
// the first WarningsShown (MessageTable.h) of them with the count of the
// rest. A caller takes Value only when it is there, so an error leaves the
// caller's own setup as it was.
struct SetupReading {
    std::optional<PictureSetup> Value;
    std::optional<SetupProblem> Error;  // set exactly when Value is not
    std::vector<SetupProblem> Warnings;
    std::size_t MoreWarnings = 0;  // warnings past those in Warnings, only counted
};

// The whole text of a setup file holding Setup: every key, in a fixed order.
std::string SetupText(const PictureSetup& setup);

// Reads the text of a setup file; File names it in the problems. A key the
// file does not give keeps its default, except that the formulas of a
// preset it names replace the default formulas first, wherever the preset
// stands among the lines.
SetupReading ParseSetup(std::string_view text, const std::string& file);

// Reads the setup file at Path (named in the problems as given). A file
// that cannot be read or is larger than SetupFileLimit is an error. A pipe,
// a FIFO or a device, which may keep the reader waiting for ever, is read
// only when WhileWaiting is given, else refused as "not a regular file":
// while such a source has no bytes, WhileWaiting is called every 50 ms (at
// once after a signal), and what it throws ends the reading and passes to
// the caller.
SetupReading ReadSetupFile(const std::string& path,
                           const std::function<void()>& whileWaiting = {});

// Writes SetupText(Setup) to Path through WriteFileBytes: a failure leaves
// no half-written file. Throws FileWriteError.
void WriteSetupFile(const std::string& path, const PictureSetup& setup);
