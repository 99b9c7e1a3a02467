/*
 * Turns value texts into the bare or quoted form of a setup line, and back again. WrittenValue
 * writes a text bare only when ReadValue would return the same bytes; otherwise it quotes the
 * text. In quotes, a quote, backslash, tab, newline or return is escaped by name, and any other
 * control byte or byte outside valid UTF-8 becomes \xHH. ReadValue treats a value as quoted
 * exactly when it starts with a quote.
 */
#include "SetupValue.h"

#include "ShownText.h"
#include "Utf8.h"

namespace {

bool IsControl(unsigned char byte)
{
    return byte < 0x20 || byte == 0x7F;
}

// True when Text, written bare, reads back as the same bytes.
bool ReadsBackBare(std::string_view text)
{
    // Bare, an empty text or blanks at either end would be lost, and a leading quote would be read
    // as quoting.
    if (text.empty() || IsBlank(text.front()) || IsBlank(text.back()) || text.front() == '"')
        return false;
    for (char character : text)
        if (IsControl(static_cast<unsigned char>(character)))
            return false;
    // npos means the whole text is valid UTF-8.
    return FirstInvalidUtf8(text) == std::string_view::npos;
}

void AppendHexEscape(std::string& written, unsigned char byte)
{
    const char* const digits = "0123456789ABCDEF";
    written += "\\x";
    // High nibble first, in upper case: byte 200 gives \xC8.
    written += digits[byte >> 4];
    written += digits[byte & 0xF];
}

// One byte, or one whole UTF-8 sequence, of the text inside the quotes.
// Returns how many bytes of Text it took.
std::size_t AppendQuoted(std::string& written, std::string_view text, std::size_t at)
{
    const auto byte = static_cast<unsigned char>(text[at]);
    switch (byte) {
    case '"': written += "\\\""; return 1;
    case '\\': written += "\\\\"; return 1;
    case '\t': written += "\\t"; return 1;
    case '\n': written += "\\n"; return 1;
    case '\r': written += "\\r"; return 1;
    default: break;
    }
    // A length of 0 marks a byte that starts no valid sequence. Such a byte, like a control byte
    // (0x7F included), is escaped alone, and the bytes after it are judged on their own.
    const std::size_t length = Utf8SequenceLength(text, at);
    if (length == 0 || IsControl(byte)) {
        AppendHexEscape(written, byte);
        return 1;
    }
    written.append(text.substr(at, length));
    return length;
}

int HexDigit(char character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    return -1;
}

// The escape at Quoted[At] (just after its backslash) into Text. Returns how
// many bytes after the backslash it took, or 0 for an escape that does not
// exist.
std::size_t ReadEscape(std::string_view quoted, std::size_t at, std::string& text)
{
    switch (quoted[at]) {
    case '"': text += '"'; return 1;
    case '\\': text += '\\'; return 1;
    case 't': text += '\t'; return 1;
    case 'n': text += '\n'; return 1;
    case 'r': text += '\r'; return 1;
    case 'x':
        // Two hex digits must follow the x, so \x4 at the end, or \xG1, is an unknown escape.
        if (quoted.size() - at >= 3 && HexDigit(quoted[at + 1]) >= 0 &&
            HexDigit(quoted[at + 2]) >= 0) {
            // For example, \x4a gives 4 * 16 + 10 = 74.
            text += static_cast<char>(HexDigit(quoted[at + 1]) * 16 + HexDigit(quoted[at + 2]));
            return 3;
        }
        return 0;
    default: return 0;
    }
}

ValueReading ReadQuoted(std::string_view written)
{
    ValueReading reading;
    // Starts just past the opening quote. The first unescaped quote closes the value and must be
    // the last byte.
    for (std::size_t at = 1; at < written.size(); ++at) {
        const char character = written[at];
        if (character == '"') {
            if (at + 1 != written.size())
                reading.Error = "text after the closing quote";
            return reading;
        }
        if (character != '\\') {
            reading.Text += character;
            continue;
        }
        const std::size_t taken =
            at + 1 < written.size() ? ReadEscape(written, at + 1, reading.Text) : 0;
        if (taken == 0) {
            reading.Error = "unknown escape " + QuotedText(written.substr(at, 2)) +
                            "; a quoted value knows \\\" \\\\ \\t \\n \\r and \\xHH";
            return reading;
        }
        // At now sits on the escape's last byte, and the loop's increment moves past it.
        at += taken;
    }
    // Reached when the bytes run out before any closing quote.
    reading.Error = "the closing quote is missing";
    return reading;
}

}  // namespace

std::string WrittenValue(std::string_view text)
{
    if (ReadsBackBare(text))
        return std::string(text);
    std::string written = "\"";
    for (std::size_t at = 0; at < text.size();)
        at += AppendQuoted(written, text, at);
    return written + '"';
}

ValueReading ReadValue(std::string_view written)
{
    // A bare value is kept byte for byte; an empty Error means it was read.
    if (!written.empty() && written.front() == '"')
        return ReadQuoted(written);
    return {std::string(written), ""};
}
