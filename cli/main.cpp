#include "EvalCommand.h"
#include "RenderCommand.h"
#include "HelicoidVersion.h"

#include <cstdio>
#include <cstring>

namespace {

const char* const Usage = "usage: helicoid-cli eval FORMULA [--r R] [--s S]\n"
                          "       helicoid-cli render [options] (-o FILE | --save-setup FILE)\n"
                          "       helicoid-cli animate [options] (-o FILE | --frames DIR |\n"
                          "                                       --save-setup FILE)\n"
                          "       helicoid-cli --version\n"
                          "Run 'helicoid-cli COMMAND --help' for the options of a command.\n";

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const char* command = argv[1];
    if (std::strcmp(command, "--help") == 0 || std::strcmp(command, "-h") == 0) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (std::strcmp(command, "--version") == 0) {
        std::printf("helicoid-cli %s\n", HelicoidVersion);
        return 0;
    }
    if (std::strcmp(command, "eval") == 0)
        return RunEval(argc - 2, argv + 2);
    if (std::strcmp(command, "render") == 0)
        return RunRender(argc - 2, argv + 2);
    if (std::strcmp(command, "animate") == 0)
        return RunAnimate(argc - 2, argv + 2);
    std::fprintf(stderr, "helicoid-cli: unknown command '%s'\n%s", command, Usage);
    return 2;
}
