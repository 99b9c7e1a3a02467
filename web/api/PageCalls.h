#pragma once

#include <cstdint>

// What the core asks of the JavaScript that runs it (page-calls.js): the
// worker, or a test under node, each gives these as Module.page. All run on
// the worker's thread, in the middle of a command.
extern "C" {

// Posts one message to the page: Json is its text, an object with "type".
void helicoid_page_post(const char* json);

// Posts the picture: Width * Height pixels of four bytes, red, green, blue,
// alpha, row 0 at the top. The bytes are copied before the call returns.
void helicoid_page_post_picture(const std::uint8_t* rgba, int width, int height);

// Waits Milliseconds, or less when the page asks the pass to stop meanwhile.
void helicoid_page_wait(double milliseconds);

// Whether the page has asked the running pass to stop (1) or not (0).
int helicoid_page_stop_requested();

// Forgets a request to stop: a pass is starting.
void helicoid_page_clear_stop();
}
