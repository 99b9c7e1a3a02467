#pragma once

#include "PictureSetup.h"

#include <functional>
#include <string>

// The setup file the panel belongs to: its name (none until a file is
// opened or the setup saved) and the setup last read from or written to it.
// The panel is modified when what it shows differs from that setup.
class SetupDocument {
public:
    // No file yet; Saved is what counts as unmodified (the start-up panel).
    explicit SetupDocument(PictureSetup saved = {});

    // The file as the program names it; empty for none.
    const std::string& FileName() const { return fileName_; }
    bool HasFile() const { return !fileName_.empty(); }
    const PictureSetup& SavedSetup() const { return saved_; }

    bool IsModified(const PictureSetup& current) const { return current != saved_; }

    // FileName now holds Setup: it was just read or written.
    void MarkSaved(std::string fileName, const PictureSetup& setup);
    // A new setup without a file (File → New).
    void MarkUntitled(const PictureSetup& setup);

private:
    std::string fileName_;
    PictureSetup saved_;
};

// What the user answers when unsaved changes would be lost.
enum class UnsavedAnswer { Save, Discard, Cancel };

// Whether an action that replaces what the panel shows (New, Open, Exit,
// closing the view window) may go on while the panel shows Current. Asks
// only when the panel is modified; then Discard goes on, Cancel stops, and
// Save goes on only when Save succeeded (a cancelled file dialog or a failed
// write stops it too).
bool MayReplace(const SetupDocument& document, const PictureSetup& current,
                const std::function<UnsavedAnswer()>& ask, const std::function<bool()>& save);
