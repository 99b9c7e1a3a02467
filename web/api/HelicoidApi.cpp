/*
 * Turns the workbench into plain C functions that JavaScript can call: each is kept exported by
 * EMSCRIPTEN_KEEPALIVE, takes the session pointer that helicoid_session_open returned, turns names
 * given as text into a PanelField, a Preset or a view option, and forwards the command to the
 * session's Workbench. Unknown names are answered with -1, a refusal text or "null" and never
 * reach the bench. Texts and bytes handed back go through the session's Result or Bytes, so they
 * stay owned by the session. A session must be opened before any other call and closed once, after
 * its last.
 */
#include "HelicoidApi.h"

#include "HelicoidVersion.h"
#include "PageReplies.h"
#include "SetupFiles.h"
#include "WebSession.h"

#include <emscripten.h>

#include <optional>
#include <string_view>

// The opaque type the header declares; it wraps a WebSession so C callers see only a pointer.
struct HelicoidSession {
    explicit HelicoidSession(MessageLanguage language) : Session(language) {}
    WebSession Session;
};

namespace {

MessageLanguage LanguageOf(int language)
{
    // Any value but 1, including 0 and out-of-range numbers, falls back to English.
    return language == 1 ? MessageLanguage::Czech : MessageLanguage::English;
}

std::optional<PanelField> FieldNamed(std::string_view name)
{
    // A linear search by exact name over PanelFields; an unknown name gives nullopt, which each
    // caller turns into its own refusal.
    for (const PanelFieldEntry& entry : PanelFields())
        if (name == entry.Name)
            return entry.Field;
    return std::nullopt;
}

Workbench& Bench(HelicoidSession* session)
{
    // No check of the pointer: every export expects a live session from helicoid_session_open.
    return session->Session.Bench();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* helicoid_version(void)
{
    return HelicoidVersion;
}

EMSCRIPTEN_KEEPALIVE HelicoidSession* helicoid_session_open(int language)
{
    // The caller owns the session until helicoid_session_close deletes it.
    return new HelicoidSession(LanguageOf(language));
}

EMSCRIPTEN_KEEPALIVE void helicoid_session_close(HelicoidSession* session)
{
    // Every text or byte pointer this session returned belongs to it and goes with it.
    delete session;
}

EMSCRIPTEN_KEEPALIVE void helicoid_session_announce(HelicoidSession* session)
{
    session->Session.Announce();
}

EMSCRIPTEN_KEEPALIVE void helicoid_set_language(HelicoidSession* session, int language)
{
    session->Session.Page().SetLanguage(LanguageOf(language));
}

EMSCRIPTEN_KEEPALIVE void helicoid_post_state(HelicoidSession* session)
{
    session->Session.Page().PostState();
}

// --- The panel -----------------------------------------------------------------

EMSCRIPTEN_KEEPALIVE int helicoid_type(HelicoidSession* session, const char* field,
                                       const char* text)
{
    const std::optional<PanelField> named = FieldNamed(field);
    if (!named)
        return -1;
    Bench(session).Type(*named, text);
    return 0;
}

EMSCRIPTEN_KEEPALIVE int helicoid_set_field(HelicoidSession* session, const char* field,
                                            const char* text)
{
    const std::optional<PanelField> named = FieldNamed(field);
    if (!named)
        return -1;
    Bench(session).SetField(*named, text);
    return 0;
}

EMSCRIPTEN_KEEPALIVE int helicoid_leave_field(HelicoidSession* session, const char* field)
{
    const std::optional<PanelField> named = FieldNamed(field);
    if (!named)
        return -1;
    Bench(session).LeaveField(*named);
    return 0;
}

EMSCRIPTEN_KEEPALIVE int helicoid_choose_preset(HelicoidSession* session, const char* key)
{
    const std::string_view wanted = key;
    // An empty key clears the preset; any other key must match a Preset's Key exactly, else -1 and
    // nothing changes.
    if (wanted.empty()) {
        Bench(session).ChoosePreset(nullptr);
        return 0;
    }
    for (const Preset& preset : Presets) {
        if (preset.Key == wanted) {
            Bench(session).ChoosePreset(&preset);
            return 0;
        }
    }
    return -1;
}

EMSCRIPTEN_KEEPALIVE const char* helicoid_set_option(HelicoidSession* session, const char* name,
                                                     const char* value)
{
    const ViewOptionField* option = FindViewOptionField(name);
    if (option == nullptr)
        return session->Session.Result(std::string("no view option is named '") + name + "'");
    // Parses into a copy of the current options and applies the copy only when Read refuses
    // nothing, so a bad value leaves the setup untouched; the empty refusal comes back as "" to
    // mean taken.
    ViewOptions options = Bench(session).Setup().View;
    std::string refused = option->Read(value, options);
    if (refused.empty())
        Bench(session).SetOptions(options);
    return session->Session.Result(std::move(refused));
}

// --- Exploring the picture --------------------------------------------------------

EMSCRIPTEN_KEEPALIVE void helicoid_begin_drag(HelicoidSession* session, int x, int y)
{
    Bench(session).BeginDrag(x, y);
}

EMSCRIPTEN_KEEPALIVE void helicoid_drag_to(HelicoidSession* session, int x, int y)
{
    Bench(session).DragTo(x, y);
}

EMSCRIPTEN_KEEPALIVE void helicoid_end_drag(HelicoidSession* session)
{
    Bench(session).EndDrag();
}

EMSCRIPTEN_KEEPALIVE int helicoid_zoom(HelicoidSession* session, double x, double y, int delta)
{
    return Bench(session).Zoom({x, y}, delta) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void helicoid_reset_view(HelicoidSession* session)
{
    Bench(session).ResetView();
}

// --- Drawing, the history and the document --------------------------------------------

EMSCRIPTEN_KEEPALIVE void helicoid_draw(HelicoidSession* session)
{
    Bench(session).Draw();
}

EMSCRIPTEN_KEEPALIVE void helicoid_animate(HelicoidSession* session, int hold)
{
    // The hold choice lasts for this animation only: it is set back to true once Animate returns,
    // so every later call starts from holding.
    session->Session.Host().SetHold(hold != 0);
    Bench(session).Animate();
    session->Session.Host().SetHold(true);
}

EMSCRIPTEN_KEEPALIVE void helicoid_undo(HelicoidSession* session)
{
    Bench(session).Undo();
}

EMSCRIPTEN_KEEPALIVE void helicoid_redo(HelicoidSession* session)
{
    Bench(session).Redo();
}

EMSCRIPTEN_KEEPALIVE void helicoid_new_setup(HelicoidSession* session)
{
    Bench(session).New();
}

EMSCRIPTEN_KEEPALIVE void helicoid_make_starting_point(HelicoidSession* session)
{
    Bench(session).MakeStartingPoint();
}

EMSCRIPTEN_KEEPALIVE void helicoid_fit_to(HelicoidSession* session, int width, int height)
{
    Bench(session).FitTo({width, height});
}

EMSCRIPTEN_KEEPALIVE void helicoid_stop_fitting(HelicoidSession* session)
{
    Bench(session).StopFitting();
}

// --- Setup files ---------------------------------------------------------------------

EMSCRIPTEN_KEEPALIVE const char* helicoid_open_setup(HelicoidSession* session, const char* name,
                                                     const std::uint8_t* bytes, int size)
{
    // Copies Size bytes into a vector before opening; Size must not be negative and Bytes must
    // hold that many.
    const std::vector<std::uint8_t> file(bytes, bytes + size);
    return session->Session.Result(OpenSetup(Bench(session), name, file));
}

EMSCRIPTEN_KEEPALIVE const char* helicoid_save_setup(HelicoidSession* session, const char* name)
{
    // SaveSetup writes the file into the session's byte buffer, which helicoid_saved_bytes and
    // helicoid_saved_size then expose.
    return session->Session.Result(SaveSetup(Bench(session), name, session->Session.Bytes()));
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* helicoid_saved_bytes(HelicoidSession* session)
{
    // A pointer into the session's buffer as the last save filled it.
    return session->Session.Bytes().data();
}

EMSCRIPTEN_KEEPALIVE int helicoid_saved_size(HelicoidSession* session)
{
    return static_cast<int>(session->Session.Bytes().size());
}

EMSCRIPTEN_KEEPALIVE const char* helicoid_setup_text(HelicoidSession* session)
{
    return session->Session.Result(SetupText(Bench(session).Setup()));
}

// --- Questions -------------------------------------------------------------------------

EMSCRIPTEN_KEEPALIVE const char* helicoid_reading(HelicoidSession* session, const char* field)
{
    const std::optional<PanelField> named = FieldNamed(field);
    // An unknown field answers with the JSON text null rather than a reading.
    if (!named)
        return session->Session.Result("null");
    return session->Session.Result(
        ReadingJson(Bench(session), *named, session->Session.Page().Language()));
}

EMSCRIPTEN_KEEPALIVE const char* helicoid_caption(HelicoidSession* session, const char* title,
                                                  const char* words)
{
    // The words text is split by CaptionWordsOf before the caption JSON is built from the bench.
    return session->Session.Result(CaptionJson(Bench(session), title, CaptionWordsOf(words)));
}
}
