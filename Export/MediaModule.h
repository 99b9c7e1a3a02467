#pragma once

#include "ExportMedia.h"

#include <stdexcept>
#include <string>

// The export module (ExportMedia.h) could not be used: its file is missing,
// cannot be loaded, or belongs to another build. what() names the file and
// the reason.
class ExportModuleMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the running program looks for the export module: lib/helicoid/
// beside the folder the program lies in, as in the build tree (whose
// programs each lie one folder below its top) and in an installed tree
// (bin/ beside lib/).
std::string ExportModulePath();

// The module's entries. The first call loads the module; the loader keeps
// it loaded, so later calls find it at once. Throws ExportModuleMissing.
const ExportMedia& LoadExportMedia();
