// Fuzzes the setup file: the input is a file's text. Besides crashes and
// sanitizer reports it checks what reading and writing promise: a setup that
// was read is written so that it reads back as itself, without warnings,
// and the text of any value reads back byte for byte.

#include "SetupFile.h"
#include "SetupValue.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Require(bool holds, const char* what, const std::string& text)
{
    if (holds)
        return;
    std::fprintf(stderr, "%s, for the text [%s]\n", what, text.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    const ValueReading value = ReadValue(WrittenValue(text));
    Require(value.Error.empty() && value.Text == text, "a written value read back otherwise",
            text);

    const SetupReading reading = ParseSetup(text, "fuzz.helicoid");
    Require(reading.Value.has_value() != reading.Error.has_value(),
            "a reading gave both or neither of a setup and an error", text);
    if (!reading.Value)
        return 0;
    const std::string written = SetupText(*reading.Value);
    const SetupReading again = ParseSetup(written, "again.helicoid");
    Require(again.Value && *again.Value == *reading.Value && again.Warnings.empty(),
            "a setup written did not read back as itself", text);
    Require(SetupText(*again.Value) == written, "writing the same setup twice differed", text);
    return 0;
}
