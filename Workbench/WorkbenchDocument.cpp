// The workbench's document and history: New, Open, Save As, Undo, Redo.

#include "Workbench.h"

#include <exception>
#include <utility>

void Workbench::New()
{
    if (running_)
        return;
    EndRun();
    Take(PictureSetup{});
    document_.MarkUntitled(setup_);
    DrawNow();
    Tell([](WorkbenchView& view) { view.DocumentChanged(); });
}

void Workbench::MakeStartingPoint()
{
    history_ = SetupHistory(setup_);
    document_.MarkUntitled(setup_);
    Tell([](WorkbenchView& view) { view.DocumentChanged(); });
}

SetupReading Workbench::Open(const std::string& path, const std::string& documentName)
{
    SetupReading reading = ReadSetupFile(path);
    if (!reading.Value || running_)
        return reading;
    EndRun();
    Take(*reading.Value);
    // What the setup holds counts as saved: it is what is drawn and saved.
    document_.MarkSaved(documentName.empty() ? path : documentName, setup_);
    DrawNow();
    Tell([](WorkbenchView& view) { view.DocumentChanged(); });
    return reading;
}

std::optional<std::string> Workbench::SaveAs(const std::string& path)
{
    try {
        WriteSetupFile(path, setup_);
    } catch (const std::exception& error) {
        // FileWriteError names the file and the reason; running out of
        // memory is reported the same way. Nothing was written.
        return std::string(error.what());
    }
    document_.MarkSaved(path, setup_);
    Tell([](WorkbenchView& view) { view.DocumentChanged(); });
    return std::nullopt;
}

// The pass draws the state brought back, which is the current entry
// already: the history stays where Undo or Redo put it.
void Workbench::Undo()
{
    if (!running_)
        Restore([this] { return history_.Undo(setup_); });
}

void Workbench::Redo()
{
    if (!running_)
        Restore([this] { return history_.Redo(setup_); });
}

void Workbench::Restore(const std::function<std::optional<PictureSetup>()>& step)
{
    EndRun();
    if (std::optional<PictureSetup> state = step()) {
        Take(std::move(*state));
        DrawNow();
    }
    Tell([](WorkbenchView& view) { view.DocumentChanged(); });
}
