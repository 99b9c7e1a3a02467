/*
 * Loads the cairo and GIF export modules from the program's own folder and connects the program's
 * drawings and byte buffers to the C-style callbacks those modules take. Load finds the folder
 * through /proc/self/exe, opens the module, calls its entry function and checks the returned
 * table's revision and version, throwing ExportModuleMissing if any step fails. ModuleDrawing
 * gives a module a HelicoidDrawing whose Draw callback wraps the module's medium in a ModuleMedium
 * and runs the program's drawing on it. Exceptions are kept rather than unwound through the
 * module. ModuleBytes collects what the module writes, and ThrowOnFailure turns the returned
 * status, message and kept exception back into C++ exceptions.
 */
#include "MediaModule.h"

#include "HelicoidVersion.h"

#include <algorithm>
#include <cstring>
#include <new>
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
                                 HELICOID_CAIRO_MEDIA_ENTRY};
constexpr ModuleFile GifModule{"GIF", HELICOID_GIF_MODULE, HELICOID_GIF_MEDIA_ENTRY};

[[noreturn]] void Refuse(const ModuleFile& file, const std::string& reason)
{
    throw ExportModuleMissing(std::string("cannot load the export module (") + file.Purpose +
                              "): " + reason);
}

// The folder of the running program's file, links resolved.
std::string ProgramFolder(const ModuleFile& file)
{
    char path[PATH_MAX];
    // readlink writes no terminator, and a length equal to the buffer may mean the path was cut
    // short, so that case is refused too.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || length == static_cast<ssize_t>(sizeof path))
        Refuse(file, "the program's own file is not known");
    const std::string_view folder(path, static_cast<std::size_t>(length));
    // The folder keeps its trailing slash, so "/opt/h/bin/helicoid" gives "/opt/h/bin/". With no
    // slash, rfind gives npos, and npos + 1 wraps to 0, which gives an empty folder.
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
    // RTLD_NOW resolves every symbol here, so a broken module fails at load rather than partway
    // through an export. RTLD_LOCAL keeps its symbols from other libraries.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        Refuse(file, ::dlerror());
    using Entry = const Media* (*)(void);
    // A file without the entry symbol loads but is some other library, and it is refused below.
    const auto entry = reinterpret_cast<Entry>(::dlsym(module, file.EntryName));
    if (!entry)
        Refuse(file, path + ": not an export module of Helicoid");
    const Media* media = entry();
    // The table's layout must match this build, so a null table, another revision or another
    // version string all stop here, before any entry is called.
    if (!media || media->Stamp.Revision != HELICOID_EXPORT_MEDIA_REVISION ||
        std::strcmp(media->Stamp.Version, HelicoidVersion) != 0)
        Refuse(file, path + ": built for another version of Helicoid");
    return *media;
}

HelicoidColour ColourFor(Colour c)
{
    return {c.Red, c.Green, c.Blue};
}

// The program's side of a module's medium: the faces and lines of a
// drawing, handed over as the module takes them.
class ModuleMedium : public TriangleMedium {
public:
    explicit ModuleMedium(const HelicoidMedium& medium) : medium_(medium) {}

    void FillFace(std::span<const PictureTriangle> triangles, Colour c) override
    {
        // The module takes at most two triangles per call. Unused slots stay zeroed, and the
        // recursion below sends the rest, so 5 triangles go as 2, 2, then 1.
        HelicoidTriangle handed[2]{};
        const std::size_t count = std::min<std::size_t>(triangles.size(), 2);
        for (std::size_t t = 0; t < count; ++t)
            for (std::size_t i = 0; i < 3; ++i) {
                handed[t].Spot[i] = {triangles[t].Spot[i].X, triangles[t].Spot[i].Y};
                handed[t].Pixel[i] = {triangles[t].Pixel[i].X, triangles[t].Pixel[i].Y};
            }
        medium_.FillFace(medium_.Context, handed, count, ColourFor(c));
        // A face is never more than two triangles; more go one pair at a time.
        if (triangles.size() > 2)
            FillFace(triangles.subspan(2), c);
    }

    void DrawLines(std::span<const PictureSegment> lines, Colour c) override
    {
        // Up to four segments go per call, so 9 lines go as 4, 4, then 1.
        HelicoidSegment handed[4]{};
        const std::size_t count = std::min<std::size_t>(lines.size(), 4);
        for (std::size_t l = 0; l < count; ++l)
            for (std::size_t i = 0; i < 2; ++i) {
                handed[l].Spot[i] = {lines[l].Spot[i].X, lines[l].Spot[i].Y};
                handed[l].Pixel[i] = {lines[l].Pixel[i].X, lines[l].Pixel[i].Y};
            }
        medium_.DrawLines(medium_.Context, handed, count, ColourFor(c));
        if (lines.size() > 4)
            DrawLines(lines.subspan(4), c);
    }

    void DrawLabel(const PictureLabel& label, Colour c) override
    {
        // The text pointer borrows label's string and is handed only for the length of this call.
        const HelicoidLabel handed{
            {label.Spot.X, label.Spot.Y}, {label.Pixel.X, label.Pixel.Y}, label.Text.c_str()};
        medium_.DrawLabel(medium_.Context, &handed, ColourFor(c));
    }

private:
    // A reference: a ModuleMedium lives only inside ModuleDrawing::Draw, while the module's medium
    // is in use.
    const HelicoidMedium& medium_;
};

}  // namespace

const HelicoidCairoEntries& LoadCairoMedia()
{
    return Load<HelicoidCairoEntries>(CairoModule);
}

const HelicoidGifEntries& LoadGifMedia()
{
    return Load<HelicoidGifEntries>(GifModule);
}

ModuleDrawing::ModuleDrawing(const PictureDrawing& drawing)
    : source_(drawing),
      drawing_{drawing.Width, drawing.Height, ColourFor(drawing.Background), this, &Draw}
{
}

int ModuleDrawing::Draw(void* context, const HelicoidMedium* medium)
{
    auto& self = *static_cast<ModuleDrawing*>(context);
    // Exceptions must not unwind through the module's frames, so each is kept in failure_, and 1
    // tells the module the drawing stopped.
    try {
        ModuleMedium target(*medium);
        self.source_.Draw(target);
    } catch (...) {
        self.failure_ = std::current_exception();
        return 1;
    }
    return 0;
}

ModuleBytes::ModuleBytes() : sink_{this, &Append} {}

int ModuleBytes::Append(void* context, const std::uint8_t* data, std::size_t size)
{
    auto& self = *static_cast<ModuleBytes*>(context);
    try {
        // Only an allocation failure is turned into status 1 for the module.
        self.Bytes.insert(self.Bytes.end(), data, data + size);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    return 0;
}

void ThrowOnFailure(int status, const HelicoidMessage& message, std::exception_ptr drawingFailure)
{
    // strnlen bounds the read to the buffer, so a message filled to the end without a terminator
    // still gives a bounded string.
    const std::string reason(message.Text, strnlen(message.Text, sizeof message.Text));
    switch (status) {
    case HelicoidDone:
        return;
    case HelicoidNoMemory:
        throw std::bad_alloc();
    case HelicoidBadArgument:
        throw std::invalid_argument(reason);
    case HelicoidDrawingStopped:
        // The drawing's own exception is preferred, so the caller sees why it stopped rather than
        // a generic message.
        if (drawingFailure)
            std::rethrow_exception(drawingFailure);
        throw std::runtime_error("the drawing stopped");
    // HelicoidFailed and any status this switch does not know end here, with the module's reason.
    default:
        throw std::runtime_error(reason);
    }
}
