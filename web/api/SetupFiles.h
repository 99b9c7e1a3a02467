#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Workbench;

// Opening and saving a setup file for the page, which hands over and takes
// back the file's bytes: the file lies in the module's memory file system
// only while the workbench reads or writes it, under the name the page
// gives (the base name of Name, so that problems are named "lesson.helicoid:7"
// and the document as the user knows it).

// Workbench::Open of Bytes as the file Name. Returns the "open" reply as
// JSON: {ok, error, warnings}.
std::string OpenSetup(Workbench& workbench, const std::string& name,
                      const std::vector<std::uint8_t>& bytes);

// Workbench::SaveAs to Name; Bytes then holds the file exactly as written.
// Returns the "save" reply as JSON, without the bytes: {ok, error}.
std::string SaveSetup(Workbench& workbench, const std::string& name,
                      std::vector<std::uint8_t>& bytes);
