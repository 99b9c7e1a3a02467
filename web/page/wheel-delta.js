// The wheel as the workbench takes it: 120 a notch, positive for a wheel
// turned away from the user (which zooms in). Browsers report the wheel's
// turn as a scroll distance in pixels, lines or pages, positive towards the
// user; a notch is about 100 pixels or 3 lines. (The older wheelDeltaY is
// not taken: browsers do not agree on its sign for every event.)

const PixelsPerNotch = 100;
const LinesPerNotch = 3;

export function notchDelta(event) {
    switch (event.deltaMode) {
    case 1: return -event.deltaY * 120 / LinesPerNotch;  // lines
    case 2: return -event.deltaY * 120;                   // pages
    default: return -event.deltaY * 120 / PixelsPerNotch; // pixels
    }
}
