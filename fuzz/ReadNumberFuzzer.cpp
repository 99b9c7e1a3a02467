// Fuzzes number reading: the input is one field's text. Besides crashes and
// sanitizer reports it checks what the reading promises for every text.

#include "FloatFault.h"
#include "ReadInteger.h"
#include "ReadNumber.h"
#include "Real48.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

void Require(bool holds, const char* what, const std::string& text)
{
    if (holds)
        return;
    std::fprintf(stderr, "%s, for the text [%s]\n", what, text.c_str());
    std::abort();
}

// The limit fields' second step: 40 significant bits, so within a relative
// 2^-40 of the value read, or 0 below 2^-128; only overflow may fault.
void CheckThroughReal48(double value, const std::string& text)
{
    try {
        const double stored = ThroughReal48(value);
        Require(stored == 0 ? std::fabs(value) < 0x1p-128
                            : std::fabs(stored - value) <= std::fabs(value) * 0x1p-40,
                "the 48-bit real moved the value too far", text);
    } catch (const FloatFault& fault) {
        Require(fault.kind() == FloatFault::Kind::Overflow && std::fabs(value) >= 0x1p126,
                "the 48-bit real faulted below its range", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    const bool whole = IsWholeNumber(text);
    double value = 0;
    try {
        value = ReadNumber(text);
    } catch (const FloatFault& fault) {
        Require(fault.kind() == FloatFault::Kind::Overflow, "reading faulted other than overflow",
                text);
        return 0;
    }
    Require(std::isfinite(value), "reading gave infinity or NaN instead of a fault", text);
    if (!whole)
        Require(!std::signbit(value) && value == std::trunc(value),
                "a text cut short gave more than its digits as a whole number", text);
    if (const std::optional<std::int32_t> integer = ReadInteger(text))
        Require(whole && value == *integer, "an integer text read as another number", text);
    CheckThroughReal48(value, text);
    return 0;
}
