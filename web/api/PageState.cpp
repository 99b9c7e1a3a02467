/*
 * Writes the whole "state" object as one JSON value through a single JsonWriter, in a fixed key
 * order: fields, preset, options, document, running, fitted, marks, presets. Each helper in the
 * anonymous namespace writes one key and its value into the object StateJson has open, so it must
 * be called between that object's BeginObject and EndObject. PassName and PassEndName give the
 * names the messages use for a pass and for how it ended.
 */
#include "PageState.h"

#include "JsonWriter.h"
#include "Workbench.h"

namespace {

void WriteFields(JsonWriter& json, const PanelTexts& panel)
{
    json.Key("fields").BeginObject();
    // Each entry's Text is a pointer to a PanelTexts member, so panel.*entry.Text reads that
    // field's text. The keys appear in PanelFields' order.
    for (const PanelFieldEntry& entry : PanelFields())
        json.Key(entry.Name).String(panel.*entry.Text);
    json.EndObject();
}

// The choices by the names a setup file gives them, the numbers as numbers.
void WriteOptions(JsonWriter& json, const ViewOptions& options)
{
    json.Key("options").BeginObject();
    // The enumerated choices are written through the setup file's own field writers, so the page
    // sees the same names a file holds, while the counts and sizes go out as plain numbers.
    json.Key("projection").String(FindViewOptionField("projection")->Write(options));
    json.Key("style").String(FindViewOptionField("style")->Write(options));
    json.Key("lineEvery").Number(options.LineEvery);
    json.Key("stepsR").Number(options.StepsR);
    json.Key("stepsS").Number(options.StepsS);
    json.Key("width").Number(options.Width);
    json.Key("height").Number(options.Height);
    json.Key("speed").Number(options.AnimationSpeed);
    json.Key("axis").String(FindViewOptionField("axis")->Write(options));
    json.Key("sideView").Bool(options.SideView);
    json.Key("marks").String(FindViewOptionField("marks")->Write(options));
    json.EndObject();
}

void WriteDocument(JsonWriter& json, const Workbench& workbench)
{
    json.Key("document").BeginObject();
    json.Key("name").String(workbench.Document().FileName());
    json.Key("modified").Bool(workbench.Modified());
    json.Key("canUndo").Bool(workbench.CanUndo());
    json.Key("canRedo").Bool(workbench.CanRedo());
    json.EndObject();
}

void WriteFitted(JsonWriter& json, const Workbench& workbench)
{
    json.Key("fitted");
    // With no fitted size the key is still written, holding null, so the page finds it present in
    // every state.
    if (const std::optional<PictureSize> fitted = workbench.Fitted()) {
        json.BeginObject();
        json.Key("width").Number(fitted->Width);
        json.Key("height").Number(fitted->Height);
        json.EndObject();
    } else {
        json.Null();
    }
}

// The formula tints: what the evaluator said of each formula in the last pass.
void WriteMarks(JsonWriter& json, const FormulaReport& report, MessageLanguage language)
{
    json.Key("marks").BeginObject();
    json.Key("FormulaX").Strings(OutcomeLines(report.Outcome(Coordinate::X), language));
    json.Key("FormulaY").Strings(OutcomeLines(report.Outcome(Coordinate::Y), language));
    json.Key("FormulaZ").Strings(OutcomeLines(report.Outcome(Coordinate::Z), language));
    json.EndObject();
}

// The type list: each preset's key and the name it shows in Language.
void WritePresets(JsonWriter& json, MessageLanguage language)
{
    json.Key("presets").BeginArray();
    for (const Preset& preset : Presets) {
        json.BeginObject();
        json.Key("key").String(preset.Key);
        json.Key("name").String(language == MessageLanguage::English ? preset.EnglishName
                                                                     : preset.Name);
        json.EndObject();
    }
    json.EndArray();
}

}  // namespace

std::string StateJson(const Workbench& workbench, MessageLanguage language)
{
    const PictureSetup& setup = workbench.Setup();
    JsonWriter json;
    json.BeginObject();
    WriteFields(json, setup.Panel);
    // With no chosen preset the key holds an empty string, not null.
    json.Key("preset").String(setup.ChosenPreset != nullptr ? setup.ChosenPreset->Key : "");
    WriteOptions(json, setup.View);
    WriteDocument(json, workbench);
    json.Key("running");
    // The value is null while no pass runs, otherwise "surface" or "animation".
    if (const std::optional<PassKind> running = workbench.Running())
        json.String(PassName(*running));
    else
        json.Null();
    WriteFitted(json, workbench);
    WriteMarks(json, workbench.Report(), language);
    WritePresets(json, language);
    json.EndObject();
    return json.Text();
}

const char* PassName(PassKind kind)
{
    // Every kind other than Surface is named "animation".
    return kind == PassKind::Surface ? "surface" : "animation";
}

const char* PassEndName(PassEnd end)
{
    switch (end) {
    case PassEnd::Finished: return "finished";
    case PassEnd::Stopped: return "stopped";
    case PassEnd::Cancelled: return "cancelled";
    // Faulted, and any value outside the listed cases, falls through to the return after the
    // switch, so the function returns a name for any input.
    case PassEnd::Faulted: break;
    }
    return "faulted";
}
