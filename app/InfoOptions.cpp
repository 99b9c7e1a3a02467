/*
 * Answers --version and --help (or -h) by scanning the arguments and writing the version or the
 * Help text to Output, then flushing through Written, which turns a failed write into status 1
 * with its reason on Errors. Every other argument is passed over, so when neither option appears
 * the result is empty and start-up goes on.
 */
#include "InfoOptions.h"

#include "HelicoidVersion.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

const char* const Help =
    "usage: helicoid [--help | --version] [--lang cs|en] [FILE]\n"
    "Draws helicoidal (screw) surfaces, and any parametric surface\n"
    "x(r,s), y(r,s), z(r,s), in central perspective with flat shading.\n"
    "Opens the control panel and the view window; every input is in the panel.\n"
    "FILE, a setup file (.helicoid), is opened into the panel and drawn.\n"
    "\n"
    "Options:\n"
    "  --help                show this text and end\n"
    "  --version             show the version and end\n"
    "  --lang cs|en          the interface's language, Czech or English, for this\n"
    "                        run (else the one chosen in View > Language, else the\n"
    "                        system's: Czech for a Czech locale, English otherwise)\n"
    "\n"
    "Qt's own options, such as -platform NAME, are accepted as well.\n"
    "helicoid-cli draws the same pictures into files without a display.\n";

// Flushes what was written: a full disk or a closed standard output is an
// error (status 1, said on Errors), not a text silently lost.
int Written(std::ostream& output, std::ostream& errors, const char* what)
{
    // errno is cleared first so that a value left by earlier calls is not reported as the cause;
    // when the failed flush sets none, "write error" is said instead.
    errno = 0;
    if (output.flush())
        return 0;
    errors << "helicoid: cannot write " << what << ": "
           << (errno != 0 ? std::strerror(errno) : "write error") << '\n';
    return 1;
}

}  // namespace

std::optional<int> HandleInfoOption(int argc, const char* const* argv, std::ostream& output,
                                    std::ostream& errors)
{
    // Scanning starts past the program's name, and the first of the two options met wins: "--help
    // --version" prints only the help.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version") {
            output << "helicoid " << HelicoidVersion << '\n';
            return Written(output, errors, "the version");
        }
        if (argument == "--help" || argument == "-h") {
            output << Help;
            return Written(output, errors, "the help");
        }
    }
    return std::nullopt;
}
