#include "ReadNumber.h"

#include "ExtendedMath.h"
#include "FloatChecks.h"
#include "FloatFault.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Exponents beyond this magnitude already make 10^k infinite or zero in the
// extended range, so larger ones need not be counted exactly.
constexpr std::int64_t ExponentLimit = 100000;

Extended StoreExtended(Extended value)
{
    if (std::isinf(value))
        throw FloatFault(FloatFault::Kind::Overflow);
    return value;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Walks the text once. Digits before and after the point accumulate into
// one whole number; Exponent counts the decimal places and the E part.
// Without accumulate only the syntax is followed, which cannot fault.
class NumberScanner {
public:
    explicit NumberScanner(const std::string& text, bool accumulate = true)
        : text_(text), accumulate_(accumulate)
    {
    }

    // True when the whole text is a number, which needs at least one digit
    // before the exponent; Whole and Exponent are filled either way, as far
    // as the text was read.
    bool Scan()
    {
        SkipBlanks();
        ReadSign();
        ReadDigits(false);
        if (Peek() == '.') {
            ++pos_;
            ReadDigits(true);
        }
        if (Peek() == 'E' || Peek() == 'e') {
            ++pos_;
            if (!ReadExponent())
                return false;
        }
        return digits_ > 0 && pos_ == text_.size();
    }

    Extended Whole = 0;
    std::int64_t Exponent = 0;
    bool Negative = false;

private:
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    void SkipBlanks()
    {
        while (Peek() == ' ')
            ++pos_;
    }

    void ReadSign()
    {
        if (Peek() == '+' || Peek() == '-') {
            Negative = Peek() == '-';
            ++pos_;
        }
    }

    // Each digit d makes v into 10v + d in extended precision; a digit
    // behind the point also lowers the decimal exponent.
    void ReadDigits(bool fraction)
    {
        while (IsDigit(Peek())) {
            // Thousands of digits overflow even the extended range; that is
            // an overflow where it happens, not a value to go on with.
            if (accumulate_)
                Whole = StoreExtended(10 * Whole + (Peek() - '0'));
            ++digits_;
            if (fraction && Exponent > -ExponentLimit)
                --Exponent;
            ++pos_;
        }
    }

    // Sign and at least one digit; the value saturates at ExponentLimit.
    bool ReadExponent()
    {
        bool negative = false;
        if (Peek() == '+' || Peek() == '-') {
            negative = Peek() == '-';
            ++pos_;
        }
        if (!IsDigit(Peek()))
            return false;
        std::int64_t value = 0;
        while (IsDigit(Peek())) {
            value = std::min<std::int64_t>(10 * value + (Peek() - '0'), ExponentLimit);
            ++pos_;
        }
        Exponent += negative ? -value : value;
        return true;
    }

    const std::string& text_;
    const bool accumulate_;
    std::size_t pos_ = 0;
    int digits_ = 0;
};

// v * 10^k in extended precision; 10^k is exact for k up to 27.
Extended ApplyExponent(Extended whole, std::int64_t exponent)
{
    if (whole == 0 || exponent == 0)
        return whole;
    const Extended scale = ExtendedPower(10.0L, static_cast<Extended>(std::llabs(exponent)));
    return exponent > 0 ? whole * scale : whole / scale;
}

}  // namespace

double ReadNumber(const std::string& text)
{
    NumberScanner scanner(text);
    if (!scanner.Scan())
        return StoreDouble(scanner.Whole);  // not a number: the digits as one whole number
    const Extended magnitude = ApplyExponent(scanner.Whole, scanner.Exponent);
    return StoreDouble(scanner.Negative ? -magnitude : magnitude);
}

bool IsWholeNumber(const std::string& text)
{
    return NumberScanner(text, false).Scan();
}
