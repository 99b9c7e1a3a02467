#include "MediaModule.h"

#include "HelicoidVersion.h"

#include <cstring>
#include <string_view>

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

namespace {

// What a module is for and where it lies, below the programs' folder.
struct ModuleFile {
    const char* Purpose;
    const char* Path;
    const char* EntryName;
};

constexpr ModuleFile CairoModule{"SVG, PDF, handouts, scaled pictures", HELICOID_CAIRO_MODULE,
                                 CairoMediaEntryName};
constexpr ModuleFile GifModule{"GIF", HELICOID_GIF_MODULE, GifMediaEntryName};

[[noreturn]] void Refuse(const ModuleFile& file, const std::string& reason)
{
    throw ExportModuleMissing(std::string("cannot load the export module (") + file.Purpose +
                              "): " + reason);
}

// The folder of the running program's file, links resolved.
std::string ProgramFolder(const ModuleFile& file)
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || length == static_cast<ssize_t>(sizeof path))
        Refuse(file, "the program's own file is not known");
    const std::string_view folder(path, static_cast<std::size_t>(length));
    return std::string(folder.substr(0, folder.rfind('/') + 1));
}

// The module's table of entries, its stamp checked.
template <class Media>
const Media& Load(const ModuleFile& file)
{
    // Loading a module that is already loaded only counts one more user of
    // it, so each call asks the loader instead of keeping a handle here.
    // The module is never closed: the program may hold what it returned.
    const std::string path = ProgramFolder(file) + file.Path;
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        Refuse(file, ::dlerror());
    using Entry = const Media* (*)();
    const auto entry = reinterpret_cast<Entry>(::dlsym(module, file.EntryName));
    if (!entry)
        Refuse(file, path + ": not an export module of Helicoid");
    const Media* media = entry();
    if (!media || media->Stamp.Revision != ExportMediaRevision ||
        std::strcmp(media->Stamp.Version, HelicoidVersion) != 0)
        Refuse(file, path + ": built for another version of Helicoid");
    return *media;
}

}  // namespace

const CairoMedia& LoadCairoMedia()
{
    return Load<CairoMedia>(CairoModule);
}

const GifMedia& LoadGifMedia()
{
    return Load<GifMedia>(GifModule);
}
