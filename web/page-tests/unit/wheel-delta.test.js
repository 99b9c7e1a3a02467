import assert from "node:assert/strict";
import {describe, it} from "node:test";

import {notchDelta} from "../../page/wheel-delta.js";

describe("notchDelta: 120 a notch, positive away from the user", () => {
    const cases = [
        [{deltaY: -100, deltaMode: 0}, 120, "a notch as 100 pixels away"],
        [{deltaY: 200, deltaMode: 0}, -240, "two notches towards the user"],
        [{deltaY: 100, deltaMode: 0}, -120, "and towards the user"],
        [{deltaY: -3, deltaMode: 1}, 120, "a notch as three lines"],
        [{deltaY: 1, deltaMode: 2}, -120, "a page"],
        [{deltaY: -4, deltaMode: 0}, 4.8, "a touchpad's small step keeps its fraction"],
        [{wheelDeltaY: -100, deltaY: -100, deltaMode: 0}, 120, "wheelDeltaY is not taken (a synthetic event gives it deltaY's sign)"],
        [{deltaY: 0, deltaMode: 0}, -0, "no turn"],
    ];
    for (const [event, expected, why] of cases)
        it(why, () => assert.equal(notchDelta(event), expected));
});
