#pragma once

#include <cstdint>

// The core's interface for JavaScript: plain C functions over an opaque
// session, which owns one workbench (Workbench.h). The worker (worker.js)
// calls them for the page's commands (web-protocol.md); what a command
// causes meanwhile (pictures, progress, a pass's end, a fault) reaches the
// page through PageCalls.h before the function returns.
//
// Texts are UTF-8. A returned text or byte block belongs to the session and
// is valid until its next call that returns one. Fields are named as
// PanelFields names them ("X1", "FormulaX"); a language is 0 for English,
// 1 for Czech.
extern "C" {

typedef struct HelicoidSession HelicoidSession;

// The program's version, such as "1.0.0".
const char* helicoid_version(void);

// Opens a session and draws the start-up picture, posting nothing yet.
HelicoidSession* helicoid_session_open(int language);
void helicoid_session_close(HelicoidSession* session);
// Posts the state and the picture; from now on every message is posted.
void helicoid_session_announce(HelicoidSession* session);
// The language of every text from now on.
void helicoid_set_language(HelicoidSession* session, int language);
// Posts the state.
void helicoid_post_state(HelicoidSession* session);

// The panel. Each returns 0, or -1 for a field or preset it does not know.
int helicoid_type(HelicoidSession* session, const char* field, const char* text);
int helicoid_set_field(HelicoidSession* session, const char* field, const char* text);
int helicoid_leave_field(HelicoidSession* session, const char* field);
// Key "" for no preset.
int helicoid_choose_preset(HelicoidSession* session, const char* key);
// One view option, named and written as a setup file has it ("mesh",
// "80,20"). Returns "" when it is taken, else why it is refused.
const char* helicoid_set_option(HelicoidSession* session, const char* name, const char* value);

// Exploring the picture, at picture pixels.
void helicoid_begin_drag(HelicoidSession* session, int x, int y);
void helicoid_drag_to(HelicoidSession* session, int x, int y);
void helicoid_end_drag(HelicoidSession* session);
// Notches of the wheel at a point of the picture, in pixels that may be
// fractions (120 a notch, positive away from the user). Returns 1 when the
// window zoomed.
int helicoid_zoom(HelicoidSession* session, double x, double y, int delta);
void helicoid_reset_view(HelicoidSession* session);

// Drawing, the history and the document.
void helicoid_draw(HelicoidSession* session);
// Hold 0 skips the hold after the animation's first frame.
void helicoid_animate(HelicoidSession* session, int hold);
void helicoid_undo(HelicoidSession* session);
void helicoid_redo(HelicoidSession* session);
void helicoid_new_setup(HelicoidSession* session);
void helicoid_make_starting_point(HelicoidSession* session);
void helicoid_fit_to(HelicoidSession* session, int width, int height);
void helicoid_stop_fitting(HelicoidSession* session);

// Setup files. Open takes the file's Size bytes and returns {ok, error,
// warnings}; save returns {ok, error}, and the file's bytes are then
// helicoid_saved_bytes's helicoid_saved_size bytes.
const char* helicoid_open_setup(HelicoidSession* session, const char* name,
                                const std::uint8_t* bytes, int size);
const char* helicoid_save_setup(HelicoidSession* session, const char* name);
const std::uint8_t* helicoid_saved_bytes(HelicoidSession* session);
int helicoid_saved_size(HelicoidSession* session);
// The setup as a setup file's text.
const char* helicoid_setup_text(HelicoidSession* session);

// Questions: how a field is read, {reading, warnings}, or null for a field
// it does not know; the handout's caption (PageReplies.h), in the words
// given one to a line as CaptionWordsOf reads them.
const char* helicoid_reading(HelicoidSession* session, const char* field);
const char* helicoid_caption(HelicoidSession* session, const char* title, const char* words);
}
