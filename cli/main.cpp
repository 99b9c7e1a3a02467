/*
 * Takes --lang out of the command line, picks the message language, then dispatches on the first
 * remaining argument to eval, render or animate, or prints the usage or the version. A usage error
 * exits with 2, and a help or version text that cannot be written exits with 1. render and animate
 * get the start time so that --timeout covers the whole run.
 */
#include "CliTexts.h"
#include "EvalCommand.h"
#include "HelicoidVersion.h"
#include "RenderCommand.h"
#include "StandardOutput.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

const char* const Usage = "usage: helicoid-cli eval FORMULA [--r R] [--s S]\n"
                          "       helicoid-cli render [options] (-o FILE | --save-setup FILE)\n"
                          "       helicoid-cli animate [options] (-o FILE | --frames DIR |\n"
                          "                                       --save-setup FILE)\n"
                          "       helicoid-cli --version\n"
                          "Every command takes --lang cs|en, the language of the messages\n"
                          "about formulas and numbers (else the locale's: Czech for cs_*).\n"
                          "Run 'helicoid-cli COMMAND --help' for the options of a command.\n";

// --lang CODE or --lang=CODE anywhere on the line, taken out of the
// arguments; the last one counts. Without it, the locale decides.
struct LanguageArgument {
    MessageLanguage Language;
    std::vector<char*> Rest;  // the other arguments, the program's name first
    // The last code --lang was given that names no language; any such code makes main refuse the
    // line, even if a valid --lang follows it.
    const char* BadCode = nullptr;
};

LanguageArgument TakeLanguage(int argc, char** argv)
{
    LanguageArgument taken{
        CliLanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")),
        {},
        nullptr};
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool separate = argument == "--lang";
        // The program's name at index 0 is always kept. An argument such as "--language" is also
        // kept, since it is neither "--lang" nor starts with "--lang=".
        if (i == 0 || (!separate && !argument.starts_with("--lang="))) {
            taken.Rest.push_back(argv[i]);
            continue;
        }
        // A separate --lang takes the next argument, or an empty code when it comes last. The
        // "--lang=" prefix is 7 characters long, so "--lang=cs" gives "cs".
        const char* code = separate ? (i + 1 < argc ? argv[++i] : "") : argv[i] + 7;
        const std::optional<MessageLanguage> language = CliLanguageOfCode(code);
        if (!language)
            taken.BadCode = code;
        else
            taken.Language = *language;
    }
    return taken;
}

}  // namespace

int main(int argc, char** argv)
{
    // render's and animate's --timeout counts from here.
    const auto started = std::chrono::steady_clock::now();
    // --lang is taken out first, so it may stand before the command as well as after it.
    LanguageArgument arguments = TakeLanguage(argc, argv);
    if (arguments.BadCode != nullptr) {
        std::fprintf(stderr, "helicoid-cli: --lang takes cs or en, not '%s'\n", arguments.BadCode);
        return 2;
    }
    const CliTexts texts(arguments.Language);
    // Rest points into the original argv and lives in arguments until main returns.
    argc = static_cast<int>(arguments.Rest.size());
    argv = arguments.Rest.data();
    if (argc < 2) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const char* command = argv[1];
    if (std::strcmp(command, "--help") == 0 || std::strcmp(command, "-h") == 0) {
        return PrintOnStandardOutput(Usage, "helicoid-cli", "the help") ? 0 : 1;
    }
    if (std::strcmp(command, "--version") == 0) {
        const std::string version = std::string("helicoid-cli ") + HelicoidVersion + "\n";
        return PrintOnStandardOutput(version, "helicoid-cli", "the version") ? 0 : 1;
    }
    // The subcommands get only what follows the program's name and the command.
    if (std::strcmp(command, "eval") == 0)
        return RunEval(argc - 2, argv + 2, texts);
    if (std::strcmp(command, "render") == 0)
        return RunRender(argc - 2, argv + 2, texts, started);
    if (std::strcmp(command, "animate") == 0)
        return RunAnimate(argc - 2, argv + 2, texts, started);
    std::fprintf(stderr, "helicoid-cli: unknown command '%s'\n%s", command, Usage);
    return 2;
}
