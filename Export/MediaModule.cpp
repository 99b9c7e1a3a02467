#include "MediaModule.h"

#include "HelicoidVersion.h"

#include <cstring>
#include <string_view>

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

namespace {

[[noreturn]] void Refuse(const std::string& reason)
{
    throw ExportModuleMissing("cannot load the export module (SVG, PDF, GIF, scaled pictures): " +
                              reason);
}

// The folder of the running program's file, links resolved.
std::string ProgramFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || length == static_cast<ssize_t>(sizeof path))
        Refuse("the program's own file is not known");
    const std::string_view file(path, static_cast<std::size_t>(length));
    return std::string(file.substr(0, file.rfind('/') + 1));
}

}  // namespace

std::string ExportModulePath()
{
    return ProgramFolder() + HELICOID_EXPORT_MODULE;
}

const ExportMedia& LoadExportMedia()
{
    // Loading a module that is already loaded only counts one more user of
    // it, so each call asks the loader instead of keeping a handle here.
    // The module is never closed: the program may hold what it returned.
    const std::string path = ExportModulePath();
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        Refuse(::dlerror());
    const auto entry = reinterpret_cast<ExportMediaEntry>(::dlsym(module, ExportMediaEntryName));
    if (!entry)
        Refuse(path + ": not an export module of Helicoid");
    const ExportMedia* media = entry();
    if (!media || media->Revision != ExportMediaRevision ||
        std::strcmp(media->Version, HelicoidVersion) != 0)
        Refuse(path + ": built for another version of Helicoid");
    return *media;
}
