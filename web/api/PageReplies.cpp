/*
 * Builds the JSON replies to the page's questions about field readings and captions, and parses
 * the caption words the page sends one to a line. ReadingJson passes the setup's current text of
 * the field to ReadField. CaptionJson writes the title, then the wide, left and right caption
 * columns as arrays of [label, value] pairs, then whether the scene is complete.
 */
#include "PageReplies.h"

#include "JsonWriter.h"
#include "PanelWording.h"
#include "Workbench.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Each entry becomes a two-element array, so two entries give [["a","1"],["b","2"]], and an empty
// list gives [].
void WriteEntries(JsonWriter& json, const std::vector<CaptionEntry>& entries)
{
    json.BeginArray();
    for (const CaptionEntry& entry : entries)
        json.BeginArray().String(entry.Label).String(entry.Value).EndArray();
    json.EndArray();
}

}  // namespace

std::string ReadingJson(const Workbench& workbench, PanelField field, MessageLanguage language)
{
    const FieldReading read = ReadField(field, TextOf(workbench.Setup().Panel, field), language);
    JsonWriter json;
    json.BeginObject();
    json.Key("reading").String(read.Reading);
    json.Key("warnings").Strings(read.Warnings);
    return json.EndObject().Text();
}

std::string CaptionJson(const Workbench& workbench, const std::string& title,
                        const CaptionWords& words)
{
    const HandoutCaption caption = CaptionOf(workbench.Drawn(), title, words);
    JsonWriter json;
    json.BeginObject();
    json.Key("title").String(caption.Title);
    json.Key("formulas");
    WriteEntries(json, caption.Wide);
    json.Key("left");
    WriteEntries(json, caption.Left);
    json.Key("right");
    WriteEntries(json, caption.Right);
    // Before the first pass, and after a fault, the picture is no finished
    // drawing, and the desktop makes no handout of it.
    json.Key("finished").Bool(workbench.CurrentScene().Complete);
    return json.EndObject().Text();
}

CaptionWords CaptionWordsOf(std::string_view lines)
{
    CaptionWords words;
    // The pointers follow the line order the page sends, so reordering them shifts every later
    // word onto the wrong field.
    const std::array<std::string*, 19> order = {
        &words.Limits,      &words.Projection,  &words.Style,   &words.ViewAngles, &words.Angles,
        &words.EyeDistance, &words.Light,       &words.Central, &words.Parallel,   &words.Monge,
        &words.Shaded,      &words.ShadedLines, &words.Lines,   &words.Axis,       &words.AxisLine,
        &words.AxisNone,    &words.MongeSide,   &words.Points,  &words.Point};
    for (std::string* word : order) {
        // find gives npos on the last line, so min yields the rest's length. Once the lines run
        // out, end is 0 and every remaining word keeps its default. For example, "a\n\nb" sets
        // Limits to "a", leaves Projection as it was, and sets Style to "b".
        const std::size_t end = std::min(lines.find('\n'), lines.size());
        if (end > 0)
            *word = std::string(lines.substr(0, end));
        // On the last line, end + 1 passes the size, so it is clamped to keep remove_prefix within
        // the view.
        lines.remove_prefix(std::min(end + 1, lines.size()));
    }
    return words;
}
