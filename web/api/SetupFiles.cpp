#include "SetupFiles.h"

#include "JsonWriter.h"
#include "Workbench.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder the files lie in while they are read or written.
constexpr const char* Folder = "/setups";

// The file's name in the folder: the base name of Name, or one of the
// program's own when that names no file.
std::string FileNameOf(const std::string& name)
{
    std::string base = name.substr(name.find_last_of('/') + 1);
    if (base.empty() || base == "." || base == "..")
        base = "untitled.helicoid";
    return base;
}

// The folder becomes the working one, so that the file's name alone is its
// path, and names it in the workbench's problems and document. Emscripten's
// file system starts with a umask that leaves a new file no permission at
// all, so the file written could not be read back: the usual one is set.
void EnterFolder()
{
    ::umask(022);
    ::mkdir(Folder, 0777);
    ::chdir(Folder);
}

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string OpenSetup(Workbench& workbench, const std::string& name,
                      const std::vector<std::uint8_t>& bytes)
{
    EnterFolder();
    const std::string file = FileNameOf(name);
    JsonWriter json;
    json.BeginObject();
    if (!WriteBytes(file, bytes)) {
        std::remove(file.c_str());
        json.Key("ok").Bool(false);
        json.Key("error").String(file + ": the file could not be taken in");
        json.Key("warnings").BeginArray().EndArray();
        return json.EndObject().Text();
    }
    const SetupReading reading = workbench.Open(file, file);
    std::remove(file.c_str());
    json.Key("ok").Bool(reading.Value.has_value());
    json.Key("error").String(reading.Error ? reading.Error->Message() : "");
    json.Key("warnings").BeginArray();
    for (const SetupProblem& warning : reading.Warnings)
        json.String(warning.Message());
    json.EndArray();
    return json.EndObject().Text();
}

std::string SaveSetup(Workbench& workbench, const std::string& name,
                      std::vector<std::uint8_t>& bytes)
{
    EnterFolder();
    const std::string file = FileNameOf(name);
    const std::optional<std::string> error = workbench.SaveAs(file);
    bytes = error ? std::vector<std::uint8_t>{} : ReadBytes(file);
    std::remove(file.c_str());
    JsonWriter json;
    json.BeginObject();
    json.Key("ok").Bool(!error);
    json.Key("error").String(error.value_or(""));
    return json.EndObject().Text();
}
