#include "HandoutLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double PointsPerMillimetre = 72 / 25.4;
constexpr double Margin = 15 * PointsPerMillimetre;
constexpr double CaptionGap = 14;  // between the picture and the caption
constexpr double ColumnGap = 16;   // between the caption's two columns
constexpr double LabelGap = 8;     // between a label and its value
constexpr double TitleLeading = 17;
constexpr double TitleGap = 4;    // between the title and the table
constexpr double Leading = 12;    // of the table's lines
constexpr double RowPadding = 3;  // above and below a row's lines
constexpr int MaxValueLines = 6;
constexpr int MaxTitleLines = 2;
// The baseline of a line, down from the top of its line box.
constexpr double BaselineDrop = 0.78;

const char* const Ellipsis = "\xE2\x80\xA6";  // U+2026

// The length of the UTF-8 sequence that starts with Lead; the caption holds
// UTF-8 only, so a lead byte decides it.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    return lead < 0xF0 ? 3 : 4;
}

std::size_t NextCodePoint(std::string_view text, std::size_t at)
{
    return std::min(text.size(), at + SequenceLength(static_cast<unsigned char>(text[at])));
}

// Whether a line may end after this byte: a blank, or an operator or a
// separator of a formula.
bool BreaksAfter(char c)
{
    return c == ' ' || std::strchr("+-*/^,)", c) != nullptr;
}

// The longest start of Text (whole code points, at least one) that fits
// Width, or all of it.
std::size_t FittingPrefix(std::string_view text, double width, TextStyle style,
                          const TextMeasure& measure)
{
    std::size_t end = NextCodePoint(text, 0);
    while (end < text.size()) {
        const std::size_t next = NextCodePoint(text, end);
        if (measure.Width(std::string(text.substr(0, next)), style) > width)
            break;
        end = next;
    }
    return end;
}

// Where a line that could hold Fit bytes of Text ends: after the last
// break in its second half, or at Fit when there is none, so that no line
// is left much shorter than it could be.
std::size_t LineEnd(std::string_view text, std::size_t fit)
{
    if (fit >= text.size())
        return text.size();
    for (std::size_t at = fit; at > fit / 2 && at > 1; --at)
        if (BreaksAfter(text[at - 1]))
            return at;
    return fit;
}

// A line cut so that it fits Width with the ellipsis after it.
std::string WithEllipsis(std::string line, double width, TextStyle style,
                         const TextMeasure& measure)
{
    while (!line.empty() && measure.Width(line + Ellipsis, style) > width) {
        std::size_t last = line.size() - 1;
        while (last > 0 && (static_cast<unsigned char>(line[last]) & 0xC0) == 0x80)
            --last;
        line.erase(last);
    }
    return line + Ellipsis;
}

// One entry of the table, its value broken into lines.
struct SetEntry {
    const CaptionEntry* Entry = nullptr;
    std::vector<std::string> Lines;
};

// A column of the table: where its labels and values start, how wide the
// values may be.
struct Column {
    double Left = 0;
    double ValueLeft = 0;
    double ValueWidth = 0;
};

Column ColumnFor(const std::vector<CaptionEntry>& entries, double left, double width,
                 const TextMeasure& measure)
{
    double labels = 0;
    for (const CaptionEntry& entry : entries)
        labels = std::max(labels, measure.Width(entry.Label, TextStyle::Label));
    const double valueLeft = left + labels + LabelGap;
    return {left, valueLeft, std::max(width - labels - LabelGap, 1.0)};
}

TextStyle ValueStyle(const CaptionEntry& entry)
{
    return entry.Formula ? TextStyle::Formula : TextStyle::Value;
}

SetEntry Set(const CaptionEntry& entry, const Column& column, const TextMeasure& measure)
{
    return {&entry,
            WrapText(entry.Value, column.ValueWidth, ValueStyle(entry), measure, MaxValueLines)};
}

// A row of the table: one entry across the width, or one in each column.
struct Row {
    SetEntry First;
    Column FirstColumn;
    SetEntry Second;  // Entry null for none
    Column SecondColumn;

    double Height() const
    {
        const std::size_t lines = std::max(First.Lines.size(), Second.Lines.size());
        return static_cast<double>(std::max<std::size_t>(lines, 1)) * Leading + 2 * RowPadding;
    }
};

std::vector<Row> TableRows(const HandoutCaption& caption, double left, double width,
                           const TextMeasure& measure)
{
    std::vector<Row> rows;
    const Column wide = ColumnFor(caption.Wide, left, width, measure);
    for (const CaptionEntry& entry : caption.Wide)
        rows.push_back({Set(entry, wide, measure), wide, {}, {}});
    const double half = (width - ColumnGap) / 2;
    const Column leftColumn = ColumnFor(caption.Left, left, half, measure);
    const Column rightColumn = ColumnFor(caption.Right, left + half + ColumnGap, half, measure);
    const std::size_t count = std::max(caption.Left.size(), caption.Right.size());
    for (std::size_t i = 0; i < count; ++i) {
        Row row;
        if (i < caption.Left.size()) {
            row.First = Set(caption.Left[i], leftColumn, measure);
            row.FirstColumn = leftColumn;
        }
        if (i < caption.Right.size()) {
            row.Second = Set(caption.Right[i], rightColumn, measure);
            row.SecondColumn = rightColumn;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void PlaceEntry(const SetEntry& set, const Column& column, double top, HandoutLayout& layout)
{
    if (!set.Entry)
        return;
    const double baseline = top + RowPadding + BaselineDrop * Leading;
    layout.Texts.push_back({column.Left, baseline, set.Entry->Label, TextStyle::Label});
    for (std::size_t i = 0; i < set.Lines.size(); ++i)
        layout.Texts.push_back({column.ValueLeft, baseline + static_cast<double>(i) * Leading,
                                set.Lines[i], ValueStyle(*set.Entry)});
}

}  // namespace

PageSize PageOf(PaperSize paper)
{
    if (paper == PaperSize::Letter)
        return {8.5 * 72, 11 * 72};
    return {210 * PointsPerMillimetre, 297 * PointsPerMillimetre};
}

TextFont FontOf(TextStyle style)
{
    switch (style) {
    case TextStyle::Title: return {"DejaVu Sans", true, 13, {0, 0, 0}};
    case TextStyle::Label: return {"DejaVu Sans", false, 9, {90, 90, 90}};
    case TextStyle::Formula: return {"DejaVu Sans Mono", false, 9, {0, 0, 0}};
    case TextStyle::Value: break;
    }
    return {"DejaVu Sans", false, 9, {0, 0, 0}};
}

std::vector<std::string> WrapText(std::string_view text, double width, TextStyle style,
                                  const TextMeasure& measure, int maxLines)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = LineEnd(text, FittingPrefix(text, width, style, measure));
        if (static_cast<int>(lines.size()) + 1 == maxLines && end < text.size()) {
            lines.push_back(WithEllipsis(std::string(text.substr(0, end)), width, style, measure));
            return lines;
        }
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

HandoutLayout LayOutHandout(PageSize page, int pictureWidth, int pictureHeight,
                            const HandoutCaption& caption, const TextMeasure& measure)
{
    HandoutLayout layout;
    layout.Page = page;
    const double width = std::max(page.Width - 2 * Margin, 1.0);

    // The caption first: the picture takes the height it leaves.
    const std::vector<std::string> title =
        caption.Title.empty()
            ? std::vector<std::string>{}
            : WrapText(caption.Title, width, TextStyle::Title, measure, MaxTitleLines);
    const std::vector<Row> rows = TableRows(caption, Margin, width, measure);
    double captionHeight =
        title.empty() ? 0 : static_cast<double>(title.size()) * TitleLeading + TitleGap;
    for (const Row& row : rows)
        captionHeight += row.Height();

    const double room = page.Height - 2 * Margin - CaptionGap - captionHeight;
    const double scale = std::max(std::min(width / pictureWidth, room / pictureHeight), 0.01);
    layout.PictureScale = scale;
    layout.PictureLeft = std::round((Margin + (width - pictureWidth * scale) / 2) / scale) * scale;
    layout.PictureTop = std::ceil(Margin / scale) * scale;

    double top = layout.PictureTop + pictureHeight * scale + CaptionGap;
    for (const std::string& line : title) {
        layout.Texts.push_back({Margin, top + BaselineDrop * TitleLeading, line, TextStyle::Title});
        top += TitleLeading;
    }
    if (!title.empty())
        top += TitleGap;
    if (!rows.empty())
        layout.Rules.push_back({Margin, Margin + width, top});
    for (const Row& row : rows) {
        PlaceEntry(row.First, row.FirstColumn, top, layout);
        PlaceEntry(row.Second, row.SecondColumn, top, layout);
        top += row.Height();
        layout.Rules.push_back({Margin, Margin + width, top});
    }
    return layout;
}
