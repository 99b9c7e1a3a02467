/*
 * Reads and writes the view options of a setup file through the Fields table. Each key has a Write
 * function that gives the value's text and a Read function that parses text into a ViewOptions.
 * Read returns an English reason on failure and then leaves the options unchanged. Choices go
 * through the Named tables in both directions, whole numbers are checked against their WholeRange,
 * and marks are a semicolon-separated list of R,S pairs. FindViewOptionField looks keys up in the
 * same table, and FrameInterval turns a speed into milliseconds.
 */
#include "ViewOptions.h"

#include "ReadInteger.h"
#include "ReadNumber.h"
#include "ShownText.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace {

// One choice paired with the word a setup file uses for it.
template <class Choice>
struct Named {
    Choice Value;
    std::string_view Name;
};

constexpr std::array<Named<ProjectionKind>, 3> Projections = {{
    {ProjectionKind::Central, "central"},
    {ProjectionKind::Parallel, "parallel"},
    {ProjectionKind::Monge, "monge"},
}};

constexpr std::array<Named<SurfaceStyle>, 3> Styles = {{
    {SurfaceStyle::Shaded, "shaded"},
    {SurfaceStyle::ShadedLines, "shaded-lines"},
    {SurfaceStyle::Lines, "lines"},
}};

constexpr std::array<Named<AxisKind>, 3> Axes = {{
    {AxisKind::Strip, "strip"},
    {AxisKind::Line, "line"},
    {AxisKind::None, "none"},
}};

constexpr std::array<Named<bool>, 2> YesNo = {{
    {true, "yes"},
    {false, "no"},
}};

// A value missing from the table gives an empty string.
template <class Choice, std::size_t Count>
std::string NameOf(const std::array<Named<Choice>, Count>& names, Choice value)
{
    for (const Named<Choice>& named : names)
        if (named.Value == value)
            return std::string(named.Name);
    return {};
}

// Reads one of the names into Value; otherwise says which names there are.
template <class Choice, std::size_t Count>
std::string ReadChoice(const std::array<Named<Choice>, Count>& names, const char* option,
                       std::string_view text, Choice& value)
{
    std::string allowed;
    // The list of allowed names is built as the loop goes, so a failure names them all: "shaded,
    // shaded-lines or lines", or "yes or no".
    for (std::size_t i = 0; i < Count; ++i) {
        if (names[i].Name == text) {
            value = names[i].Value;
            return {};
        }
        allowed += (i == 0 ? "" : i + 1 == Count ? " or " : ", ") + std::string(names[i].Name);
    }
    return std::string(option) + " must be " + allowed + ", not " + QuotedText(text);
}

std::optional<int> WholeIn(std::string_view text, WholeRange range)
{
    // No number, or a number outside Range, gives nothing.
    const std::optional<std::int32_t> number = ReadInteger(text);
    if (!number || *number < range.Least || *number > range.Most)
        return std::nullopt;
    return *number;
}

std::string RangeText(WholeRange range)
{
    return "from " + std::to_string(range.Least) + " to " + std::to_string(range.Most);
}

// Two whole numbers in Range, joined by Separator ("80,20", "500x600").
std::string ReadPair(std::string_view text, char separator, WholeRange range, const char* what,
                     int& first, int& second)
{
    // Splits at the first Separator. With no separator both halves fail, and one bad half fails
    // the pair; First and Second are then left as they were.
    const std::size_t split = text.find(separator);
    const std::optional<int> a =
        split == std::string_view::npos ? std::nullopt : WholeIn(text.substr(0, split), range);
    const std::optional<int> b =
        split == std::string_view::npos ? std::nullopt : WholeIn(text.substr(split + 1), range);
    if (!a || !b)
        return std::string(what) + ", each " + RangeText(range) + ", not " + QuotedText(text);
    first = *a;
    second = *b;
    return {};
}

// Text without the blanks (spaces and tabs) at its two ends.
std::string_view WithoutBlanks(std::string_view text)
{
    // An empty or all-blank text gives an empty view.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// "none", or the points as R,S separated by semicolons.
std::string ReadMarks(std::string_view text, std::vector<MarkedPoint>& marks)
{
    std::vector<MarkedPoint> read;
    // The word none, with blanks around it allowed, empties the list. Any other text is split at
    // each ';', so an empty text fails as a point with no comma.
    if (WithoutBlanks(text) != "none") {
        for (std::size_t start = 0;;) {
            // On the last piece end is npos, and end - start stays past the text's end, so substr
            // takes the rest.
            const std::size_t end = text.find(';', start);
            MarkedPoint point;
            if (!ReadMarkedPoint(text.substr(start, end - start), point).empty())
                return "marks takes points R,S separated by ';' (-3,2; 1.5,4), or none, not " +
                       QuotedText(text);
            read.push_back(point);
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
    }
    // The count is checked only after every point has parsed: 27 good points give this error, and
    // Marks keeps its old list.
    if (read.size() > static_cast<std::size_t>(MostMarks))
        return "marks takes at most " + std::to_string(MostMarks) + " points, not " +
               std::to_string(read.size());
    // Marks is replaced only on success.
    marks = std::move(read);
    return {};
}

std::string MarksText(const std::vector<MarkedPoint>& marks)
{
    if (marks.empty())
        return "none";
    std::string text;
    // The points are joined by "; ", so two points give "-3,2; 1.5,4".
    for (const MarkedPoint& point : marks)
        text += (text.empty() ? "" : "; ") + MarkedPointText(point);
    return text;
}

std::string ReadWhole(std::string_view text, WholeRange range, const char* option, int& value)
{
    const std::optional<int> number = WholeIn(text, range);
    if (!number)
        return std::string(option) + " takes a whole number " + RangeText(range) + ", not " +
               QuotedText(text);
    value = *number;
    return {};
}

// ViewOptionFields hands out this array, so its order is the order in which a setup file writes
// the keys.
const ViewOptionField Fields[] = {
    {"projection",
     [](const ViewOptions& options) { return NameOf(Projections, options.Projection); },
     [](std::string_view text, ViewOptions& options) {
         return ReadChoice(Projections, "projection", text, options.Projection);
     }},
    {"style", [](const ViewOptions& options) { return NameOf(Styles, options.Style); },
     [](std::string_view text, ViewOptions& options) {
         return ReadChoice(Styles, "style", text, options.Style);
     }},
    {"line-every", [](const ViewOptions& options) { return std::to_string(options.LineEvery); },
     [](std::string_view text, ViewOptions& options) {
         return ReadWhole(text, LineEveryRange, "line-every", options.LineEvery);
     }},
    {"mesh",
     [](const ViewOptions& options) {
         // Written with ',' between the parts, as ReadPair reads it back; size uses 'x' in the
         // same way.
         return std::to_string(options.StepsR) + "," + std::to_string(options.StepsS);
     },
     [](std::string_view text, ViewOptions& options) {
         return ReadPair(text, ',', MeshStepsRange,
                         "mesh takes the steps along r and s as R,S (80,20)", options.StepsR,
                         options.StepsS);
     }},
    {"size",
     [](const ViewOptions& options) {
         return std::to_string(options.Width) + "x" + std::to_string(options.Height);
     },
     [](std::string_view text, ViewOptions& options) {
         return ReadPair(text, 'x', PictureSideRange,
                         "size takes the picture's pixels as WIDTHxHEIGHT (500x600)", options.Width,
                         options.Height);
     }},
    {"speed", [](const ViewOptions& options) { return std::to_string(options.AnimationSpeed); },
     [](std::string_view text, ViewOptions& options) {
         return ReadWhole(text, AnimationSpeedRange,
                          "speed (frames a second, 0 for as fast as possible)",
                          options.AnimationSpeed);
     }},
    {"axis", [](const ViewOptions& options) { return NameOf(Axes, options.Axis); },
     [](std::string_view text, ViewOptions& options) {
         return ReadChoice(Axes, "axis", text, options.Axis);
     }},
    {"side-view", [](const ViewOptions& options) { return NameOf(YesNo, options.SideView); },
     [](std::string_view text, ViewOptions& options) {
         return ReadChoice(YesNo, "side-view", text, options.SideView);
     }},
    {"marks", [](const ViewOptions& options) { return MarksText(options.Marks); },
     [](std::string_view text, ViewOptions& options) { return ReadMarks(text, options.Marks); }},
};

}  // namespace

int FrameInterval(int speed)
{
    // Rounds 1000 / Speed to the nearest millisecond: 25 gives (1000 + 12) / 25 = 40, and 3 gives
    // 1001 / 3 = 333. A speed of 0 or less gives 0.
    return speed <= AsFastAsPossible ? 0 : (1000 + speed / 2) / speed;
}

std::span<const ViewOptionField> ViewOptionFields()
{
    return Fields;
}

std::string ReadMarkedPoint(std::string_view text, MarkedPoint& point)
{
    const std::size_t comma = text.find(',');
    // Everything before the first comma is R and the rest is S, each with the blanks at its ends
    // cut: "-3, 2.5" gives "-3" and "2.5".
    const std::string r(WithoutBlanks(text.substr(0, comma)));
    const std::string s(comma == std::string_view::npos ? ""
                                                        : WithoutBlanks(text.substr(comma + 1)));
    // IsWholeNumber judges each side. The texts themselves are stored, not numbers, so a point is
    // written back as it was read, less its blanks.
    if (comma == std::string_view::npos || !IsWholeNumber(r) || !IsWholeNumber(s))
        return "a marked point is R,S, the values of r and s as numbers (-3,2.5), not " +
               QuotedText(text);
    point = {r, s};
    return {};
}

std::string MarkedPointText(const MarkedPoint& point)
{
    return point.R + "," + point.S;
}

const ViewOptionField* FindViewOptionField(std::string_view name)
{
    // An exact, case-sensitive match over the nine entries; an unknown key gives nullptr.
    for (const ViewOptionField& field : Fields)
        if (name == field.Name)
            return &field;
    return nullptr;
}
