/*
 * Checks the project's PortableDoubleToChars and DoubleToChars against std::to_chars. Both writers
 * must produce pinned texts that can be checked by eye, the portable writer must match the library
 * character for character over families of values in plain, fixed and scientific formats and for
 * both signs, and both must report a buffer that is too small. Three adapters share the Writer
 * signature and route the Plain marker to the overload without a format, so one loop covers every
 * overload of each writer.
 */
#include "DoubleToChars.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// A value-initialised chars_format is 0. The standard's scientific, fixed, hex and general values
// are nonzero, so 0 cannot be confused with a real format.
constexpr std::chars_format Plain{};  // the overload without a format

using Writer = std::to_chars_result (*)(char*, char*, double, std::chars_format);

std::to_chars_result Library(char* first, char* last, double value, std::chars_format format)
{
    return format == Plain ? std::to_chars(first, last, value)
                           : std::to_chars(first, last, value, format);
}

std::to_chars_result Portable(char* first, char* last, double value, std::chars_format format)
{
    return format == Plain ? PortableDoubleToChars(first, last, value)
                           : PortableDoubleToChars(first, last, value, format);
}

std::to_chars_result Used(char* first, char* last, double value, std::chars_format format)
{
    return format == Plain ? DoubleToChars(first, last, value)
                           : DoubleToChars(first, last, value, format);
}

std::string Text(Writer write, double value, std::chars_format format)
{
    // 400 characters hold any finite double. DBL_MAX in fixed takes 309 digits plus a sign, and
    // 5e-324 in fixed takes "0.", 323 zeros and "5", 327 characters with the sign.
    char buffer[400];
    const std::to_chars_result end = write(buffer, buffer + sizeof buffer, value, format);
    EXPECT_EQ(end.ec, std::errc{});
    return std::string(buffer, end.ptr);
}

double FromBits(std::uint64_t bits)
{
    double value;
    // memcpy reinterprets the 64 bits as a double without breaking aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

struct PinnedCase {
    double Value;
    const char* Plain;
    const char* Fixed;
    const char* Why;
};

// Texts a reader can check by eye, for both writers.
TEST(DoubleToCharsTest, WritesThePinnedTexts)
{
    const PinnedCase cases[] = {
        {0.0, "0", "0", "zero"},
        {-0.0, "-0", "-0", "the sign of zero is kept"},
        {0.1, "0.1", "0.1", "the shortest digits, not the exact value"},
        {1.5, "1.5", "1.5", "a half"},
        {-2.5e-7, "-2.5e-07", "-0.00000025", "scientific is shorter; two exponent digits"},
        {0.001, "0.001", "0.001", "fixed and scientific (1e-03) tie at 5: fixed"},
        {1e-5, "1e-05", "0.00001", "scientific is shorter"},
        {123456.0, "123456", "123456", "a whole number"},
        {1e20, "1e+20", "100000000000000000000", "exactly a power of ten"},
        {1e23, "1e+23", "99999999999999991611392", "fixed writes a large whole number exactly"},
        {1152921504606846976.0, "1152921504606846976", "1152921504606846976",
         "2^60: fixed is shorter, with all its digits"},
        {5e-324, "5e-324", nullptr, "the least subnormal"},
        {DBL_MAX, "1.7976931348623157e+308", nullptr, "the largest double"},
        {9007199254740993.0, "9007199254740992", "9007199254740992", "2^53 + 1 is 2^53"},
        {0.3, "0.3", "0.3", "0.1 + 0.2 is not this"},
        {0.1 + 0.2, "0.30000000000000004", "0.30000000000000004", "seventeen digits"},
        {INFINITY, "inf", "inf", "infinity"},
        {-INFINITY, "-inf", "-inf", "negative infinity"},
        {NAN, "nan", "nan", "not a number"},
    };
    for (const PinnedCase& c : cases) {
        SCOPED_TRACE(c.Why);
        for (const Writer write : {Writer{Portable}, Writer{Used}}) {
            EXPECT_EQ(Text(write, c.Value, Plain), c.Plain);
            if (c.Fixed) {
                EXPECT_EQ(Text(write, c.Value, std::chars_format::fixed), c.Fixed);
            }
        }
    }
}

// A family of values, each written in every format by both writers.
struct Family {
    const char* Name;
    std::function<std::vector<double>()> Values;
};

std::vector<double> RandomBits()
{
    // A fixed seed gives the same 40000 values on every run. Patterns that decode to infinity or
    // NaN are skipped, since to_chars writes them without digits.
    std::mt19937_64 random(27);
    std::vector<double> values;
    while (values.size() < 40000) {
        const double value = FromBits(random());
        if (std::isfinite(value))
            values.push_back(value);
    }
    return values;
}

// Whole numbers: small ones, and around 2^53 and 10^15 ... 10^23, where
// the shortest digits stop being all the digits.
std::vector<double> WholeNumbers()
{
    std::vector<double> values;
    for (int n = 0; n <= 3000; ++n)
        values.push_back(n);
    for (int power = 15; power <= 23; ++power)
        for (int offset = -40; offset <= 40; ++offset)
            values.push_back(std::pow(10.0, power) + offset * std::pow(10.0, power - 16));
    std::mt19937_64 random(53);
    for (int i = 0; i < 5000; ++i)
        values.push_back(double(random() >> (random() % 64)));
    return values;
}

// Powers of two and their neighbours: below a power of two the doubles lie
// twice as close as above it, so the nearest short decimal may not read back.
std::vector<double> PowersOfTwo()
{
    std::vector<double> values;
    // Runs from the least subnormal, 2^-1074, to 2^1023. At 2^-1074 the lower neighbour is 0.
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        const double power = std::ldexp(1.0, exponent);
        values.push_back(power);
        values.push_back(std::nextafter(power, 0.0));
        values.push_back(std::nextafter(power, INFINITY));
    }
    return values;
}

// The ends of the range: subnormals, the least normal, the largest doubles.
std::vector<double> TinyAndHuge()
{
    std::vector<double> values{DBL_MIN, DBL_MAX, DBL_TRUE_MIN, std::nextafter(DBL_MIN, 0.0)};
    for (std::uint64_t bits = 1; bits < 3000; ++bits) {
        values.push_back(FromBits(bits));                          // subnormals
        values.push_back(FromBits(0x7FEFFFFFFFFFFFFFull - bits));  // next to DBL_MAX
        values.push_back(FromBits(0x000FFFFFFFFFFFFFull - bits));  // the largest subnormals
    }
    return values;
}

// Halves and quarters: ties where the digits round to even.
std::vector<double> Halves()
{
    std::vector<double> values;
    for (int n = 0; n < 4000; ++n) {
        values.push_back(n + 0.5);
        values.push_back(n / 4.0);
        // Odd multiples of 2^-12, which are exact binary fractions with twelve bits after the
        // point.
        values.push_back(std::ldexp(2 * n + 1, -12));
    }
    return values;
}

// Decimal fractions as people type them: 0.1, 3.14, 1e-7, 6.28 ...
std::vector<double> DecimalFractions()
{
    std::vector<double> values;
    for (int n = 1; n <= 2000; ++n) {
        // n / 10.0 and n * 0.1 can differ by one unit in the last place: 3 / 10.0 is 0.3, while 3
        // * 0.1 is 0.30000000000000004. Keeping both covers each neighbour.
        values.push_back(n / 10.0);
        values.push_back(n / 100.0);
        values.push_back(n / 1000.0);
        values.push_back(n * 0.1);
    }
    for (int power = -320; power <= 308; ++power) {
        values.push_back(std::pow(10.0, power));
        values.push_back(1.5 * std::pow(10.0, power));
        // strtod of "1eN" is compared alongside std::pow(10.0, N), which may land on a
        // neighbouring double. Powers below -308 give subnormals.
        values.push_back(std::strtod(("1e" + std::to_string(power)).c_str(), nullptr));
    }
    return values;
}

// The portable writer gives std::to_chars's text, character for character,
// in each format and for each sign.
TEST(DoubleToCharsTest, PortableWriterAgreesWithTheLibrary)
{
    const Family families[] = {
        {"random bits", RandomBits},
        {"whole numbers", WholeNumbers},
        {"powers of two", PowersOfTwo},
        {"tiny and huge", TinyAndHuge},
        {"halves", Halves},
        {"decimal fractions", DecimalFractions},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.Name);
        int differences = 0;
        for (const double magnitude : family.Values()) {
            // Each magnitude is also written negated, so the sign path is checked for every value.
            for (const double value : {magnitude, -magnitude})
                for (const std::chars_format format :
                     {Plain, std::chars_format::fixed, std::chars_format::scientific}) {
                    const std::string expected = Text(Library, value, format);
                    const std::string portable = Text(Portable, value, format);
                    // Only the first five differences in a family are reported in detail; the
                    // final count still fails the family if there are more.
                    if (portable != expected && ++differences <= 5)
                        ADD_FAILURE()
                            << "value " << value << " (" << std::hexfloat << value
                            << std::defaultfloat << "), format " << int(format) << ": library '"
                            << expected << "', portable '" << portable << "'";
                }
        }
        EXPECT_EQ(differences, 0);
    }
}

// Too little room: nothing is promised of the buffer but the error.
TEST(DoubleToCharsTest, ReportsTooLittleRoom)
{
    for (const Writer write : {Writer{Portable}, Writer{Used}}) {
        char buffer[5];
        // "0.123456" needs 8 characters, so it cannot fit in 5, and ptr must equal last. "1e-05"
        // is exactly 5 characters and fits.
        const std::to_chars_result end = write(buffer, buffer + 5, 0.123456, Plain);
        EXPECT_EQ(end.ec, std::errc::value_too_large);
        EXPECT_EQ(end.ptr, buffer + 5);
        const std::to_chars_result fits = write(buffer, buffer + 5, 1e-5, Plain);
        EXPECT_EQ(fits.ec, std::errc{});
        EXPECT_EQ(std::string(buffer, fits.ptr), "1e-05");
    }
}

}  // namespace
