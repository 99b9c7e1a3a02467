/*
 * Checks UTF-8 one sequence at a time. DescribeLead maps a lead byte to its length and the allowed
 * range of its second byte, and Utf8SequenceLength checks the bytes that follow against that.
 * FirstInvalidUtf8 steps through a text sequence by sequence until one fails.
 */
#include "Utf8.h"

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The sequence a lead byte starts: its length and the range its second byte
// must fall in, which is what rules out overlong forms, surrogates and code
// points past U+10FFFF.
struct LeadByte {
    std::size_t Length;
    unsigned char SecondLeast;
    unsigned char SecondMost;
};

LeadByte DescribeLead(unsigned char lead)
{
    // C0 and C1 could only start overlong two-byte forms, so two-byte leads begin at C2.
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2, 0x80, 0xBF};
    // E0 needs A0 or more against overlong forms; ED stops at 9F, shutting out the surrogates; F0
    // needs 90 or more; F4 stops at 8F, ending at U+10FFFF.
    if (lead == 0xE0)
        return {3, 0xA0, 0xBF};
    if (lead == 0xED)
        return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF)
        return {3, 0x80, 0xBF};
    if (lead == 0xF0)
        return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3)
        return {4, 0x80, 0xBF};
    if (lead == 0xF4)
        return {4, 0x80, 0x8F};
    // Continuation bytes 80 to BF and the bytes F5 to FF lead no sequence.
    return {0, 0, 0};
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return 1;
    const LeadByte sequence = DescribeLead(lead);
    // Since At lies inside Text, size minus At cannot wrap; a sequence running past the end counts
    // as cut short.
    if (sequence.Length == 0 || text.size() - at < sequence.Length)
        return 0;
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if (second < sequence.SecondLeast || second > sequence.SecondMost)
        return 0;
    for (std::size_t i = 2; i < sequence.Length; ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[at + i])))
            return 0;
    return sequence.Length;
}

std::size_t FirstInvalidUtf8(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0)
            return at;
        at += length;
    }
    return std::string_view::npos;
}
