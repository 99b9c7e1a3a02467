#include "ViewOptions.h"

#include "ReadInteger.h"
#include "ShownText.h"

#include <array>
#include <optional>

namespace {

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

std::string ReadWhole(std::string_view text, WholeRange range, const char* option, int& value)
{
    const std::optional<int> number = WholeIn(text, range);
    if (!number)
        return std::string(option) + " takes a whole number " + RangeText(range) + ", not " +
               QuotedText(text);
    value = *number;
    return {};
}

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
};

}  // namespace

int FrameInterval(int speed)
{
    return speed <= AsFastAsPossible ? 0 : (1000 + speed / 2) / speed;
}

std::span<const ViewOptionField> ViewOptionFields()
{
    return Fields;
}

const ViewOptionField* FindViewOptionField(std::string_view name)
{
    for (const ViewOptionField& field : Fields)
        if (name == field.Name)
            return &field;
    return nullptr;
}
