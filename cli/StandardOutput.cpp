#include "StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

bool PrintOnStandardOutput(std::string_view text, const char* who, const char* what)
{
    // The reason is the error number of the first write that failed.
    errno = 0;
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    std::fprintf(stderr, "%s: cannot write %s: %s\n", who, what,
                 errno != 0 ? std::strerror(errno) : "write error");
    return false;
}
