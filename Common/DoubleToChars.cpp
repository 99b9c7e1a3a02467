#include "DoubleToChars.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <version>

namespace {

// A positive decimal: Digits[0].Digits[1..] x 10^Exponent, with no leading
// zero.
struct Decimal {
    std::string Digits;
    int Exponent = 0;
};

// Magnitude rounded to Count significant digits, exactly as printf's %e
// rounds it (to nearest, ties to even).
Decimal RoundedTo(double magnitude, int count)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", count - 1, magnitude);
    Decimal decimal;
    const char* letter = std::strchr(text, 'e');
    for (const char* c = text; c != letter; ++c)
        if (*c != '.')
            decimal.Digits += *c;
    decimal.Exponent = std::atoi(letter + 1);
    return decimal;
}

double ValueOf(const Decimal& decimal)
{
    const std::string text =
        decimal.Digits + "e" + std::to_string(decimal.Exponent - int(decimal.Digits.size()) + 1);
    return std::strtod(text.c_str(), nullptr);
}

// The decimal of as many digits one unit in the last place above (Step 1)
// or below (Step -1).
Decimal Neighbour(Decimal decimal, int step)
{
    std::string& digits = decimal.Digits;
    int at = int(digits.size()) - 1;
    const char wraps = step > 0 ? '9' : '0';
    while (at >= 0 && digits[at] == wraps)
        digits[at--] = step > 0 ? '0' : '9';
    if (at >= 0)
        digits[at] = char(digits[at] + step);
    if (step > 0 && at < 0) {
        // 99.9 went up to 100: one more place before the point.
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++decimal.Exponent;
    } else if (step < 0 && digits[0] == '0') {
        // 1.00 went down to 0.99: the point moves one place right.
        digits.erase(digits.begin());
        digits.push_back('9');
        --decimal.Exponent;
    }
    return decimal;
}

// The fewest digits that read back as Magnitude (finite, above zero); of
// those, the nearest to it. At each count the nearest decimal is tried,
// then its neighbour on the other side of the value: near a power of two
// the doubles below lie twice as close as those above, so the nearest may
// miss while the one beyond the value still reads back.
Decimal ShortestDecimal(double magnitude)
{
    for (int count = 1; count < 17; ++count) {
        const Decimal nearest = RoundedTo(magnitude, count);
        const double read = ValueOf(nearest);
        if (read == magnitude)
            return nearest;
        const Decimal beyond = Neighbour(nearest, read < magnitude ? 1 : -1);
        if (ValueOf(beyond) == magnitude)
            return beyond;
    }
    // Seventeen digits always read back.
    return RoundedTo(magnitude, 17);
}

void DropTrailingZeros(Decimal& decimal)
{
    while (decimal.Digits.size() > 1 && decimal.Digits.back() == '0')
        decimal.Digits.pop_back();
}

std::string Scientific(const Decimal& decimal)
{
    std::string text(1, decimal.Digits[0]);
    if (decimal.Digits.size() > 1)
        text += "." + decimal.Digits.substr(1);
    const int exponent = std::abs(decimal.Exponent);
    text += decimal.Exponent < 0 ? "e-" : "e+";
    if (exponent < 10)
        text += '0';
    return text + std::to_string(exponent);
}

// In fixed notation. A whole number is written with all its digits, as
// printf's %.0f writes it: of the texts of that length, the exact value is
// the nearest (a large double is a whole number whose shortest digits end
// in zeros that stand for other digits).
std::string Fixed(const Decimal& decimal, double magnitude)
{
    const int count = int(decimal.Digits.size());
    if (decimal.Exponent >= count - 1) {
        char text[320];
        std::snprintf(text, sizeof text, "%.0f", magnitude);
        return text;
    }
    if (decimal.Exponent < 0)
        return "0." + std::string(std::size_t(-decimal.Exponent - 1), '0') + decimal.Digits;
    const std::size_t point = std::size_t(decimal.Exponent) + 1;
    return decimal.Digits.substr(0, point) + "." + decimal.Digits.substr(point);
}

// The text of a value with no digits to choose: zero, infinity, NaN.
std::string SpecialText(double magnitude, std::chars_format format)
{
    if (std::isnan(magnitude))
        return "nan";
    if (std::isinf(magnitude))
        return "inf";
    return format == std::chars_format::scientific ? "0e+00" : "0";
}

// Format is fixed, scientific, or chars_format{} for the plain overload.
std::to_chars_result Write(char* first, char* last, double value, std::chars_format format)
{
    const double magnitude = std::fabs(value);
    std::string text;
    if (magnitude == 0 || !std::isfinite(magnitude)) {
        text = SpecialText(magnitude, format);
    } else {
        Decimal decimal = ShortestDecimal(magnitude);
        DropTrailingZeros(decimal);
        const std::string scientific = Scientific(decimal);
        const std::string fixed = Fixed(decimal, magnitude);
        if (format == std::chars_format::scientific)
            text = scientific;
        else if (format == std::chars_format::fixed)
            text = fixed;
        else
            text = fixed.size() <= scientific.size() ? fixed : scientific;
    }
    if (std::signbit(value))
        text.insert(text.begin(), '-');
    if (last - first < static_cast<std::ptrdiff_t>(text.size()))
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
}

}  // namespace

std::to_chars_result PortableDoubleToChars(char* first, char* last, double value)
{
    return Write(first, last, value, std::chars_format{});
}

std::to_chars_result PortableDoubleToChars(char* first, char* last, double value,
                                           std::chars_format format)
{
    return Write(first, last, value, format);
}

#if defined(__cpp_lib_to_chars)

std::to_chars_result DoubleToChars(char* first, char* last, double value)
{
    return std::to_chars(first, last, value);
}

std::to_chars_result DoubleToChars(char* first, char* last, double value, std::chars_format format)
{
    return std::to_chars(first, last, value, format);
}

#else

std::to_chars_result DoubleToChars(char* first, char* last, double value)
{
    return PortableDoubleToChars(first, last, value);
}

std::to_chars_result DoubleToChars(char* first, char* last, double value, std::chars_format format)
{
    return PortableDoubleToChars(first, last, value, format);
}

#endif
