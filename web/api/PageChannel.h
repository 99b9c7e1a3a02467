#pragma once

#include "MessageTable.h"
#include "WorkbenchView.h"

#include <cstdint>
#include <vector>

class Workbench;

// The worker's messages to the page about the workbench (web-protocol.md):
// the state, the picture, a pass's progress and end, and a fault, each
// posted through PageCalls.h in the language chosen. As a view of the
// workbench it posts what a pass and a fault leave as they happen; the
// session posts the state after each command.
class PageChannel : private WorkbenchView {
public:
    PageChannel(Workbench& workbench, MessageLanguage language);
    ~PageChannel() override;

    PageChannel(const PageChannel&) = delete;
    PageChannel& operator=(const PageChannel&) = delete;

    MessageLanguage Language() const { return language_; }
    void SetLanguage(MessageLanguage language) { language_ = language; }

    // While muted nothing is posted: the start-up picture is drawn before the
    // page hears that the worker is ready.
    void Mute(bool muted) { muted_ = muted; }

    void PostState();
    // The picture the screen shows now.
    void PostPicture();
    // The picture a running pass shows now: one of its frames.
    void PostFrame();
    void PostProgress(PassKind kind, int done, int total);

private:
    void PassStarted(PassKind kind) override;
    void PassEnded(PassKind kind, PassEnd end) override;
    void PictureChanged() override;
    void FaultRaised(const FloatFault& fault) override;

    void Post(const std::string& json);

    Workbench& workbench_;
    MessageLanguage language_;
    bool muted_ = false;
    // Whether the running pass has posted a frame: a pass that finishes, or
    // an animation stopped after a frame, leaves the picture its last frame
    // showed, which is not posted again.
    bool frameSent_ = false;
    std::vector<std::uint8_t> rgba_;  // the picture's pixels as the page takes them
};
