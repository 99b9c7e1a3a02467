import assert from "node:assert/strict";
import {describe, it} from "node:test";

import {angleOnLeaving, isAdmitted, readInteger, steppedAngle} from "../../page/spin-value.js";

describe("readInteger, as the core reads an angle", () => {
    const cases = [
        ["30", 30, "digits"],
        ["+30", 30, "a plus sign"],
        ["-5", -5, "a minus sign"],
        ["007", 7, "leading zeros"],
        ["30.5", null, "a decimal point is no integer"],
        [" 30", null, "a blank is not skipped"],
        ["30 ", null, "nor at the end"],
        ["", null, "nothing"],
        ["-", null, "a sign alone"],
        ["3e1", null, "no exponent"],
        ["2147483647", 2147483647, "the largest 32-bit integer"],
        ["2147483648", null, "one more does not fit"],
        ["-2147483648", -2147483648, "the least 32-bit integer"],
        ["٣٠", null, "only the digits 0-9"],
    ];
    for (const [text, expected, why] of cases)
        it(why, () => assert.equal(readInteger(text), expected));
});

describe("steppedAngle", () => {
    const cases = [
        ["30", 5, "35", "up by five"],
        ["30", -5, "25", "down by five"],
        ["32", 5, "37", "from where it is, not to a multiple of five"],
        ["88", 5, "90", "held at 90"],
        ["90", 5, "90", "stays at the limit (the same text: nothing is sent)"],
        ["3", -5, "0", "held at 0"],
        ["abc", 5, "5", "an unreadable text counts as 0"],
        ["30.5", 5, "5", "so does a decimal"],
        ["+30", 5, "35", "a sign is dropped"],
        ["120", -5, "90", "an angle beyond the range comes back into it"],
    ];
    for (const [text, by, expected, why] of cases)
        it(why, () => assert.equal(steppedAngle(text, by), expected));
});

describe("angleOnLeaving", () => {
    const cases = [
        ["45", null, "an angle in range stays as typed"],
        ["120", "90", "above the range: the upper limit"],
        ["-10", "0", "below: the lower limit"],
        ["abc", null, "an unreadable text stays (it reads as 0, which is in range)"],
        ["30.5", null, "so does a decimal"],
        ["+45", null, "a sign stays as typed"],
    ];
    for (const [text, expected, why] of cases)
        it(why, () => assert.equal(angleOnLeaving(text), expected));
});

describe("isAdmitted", () => {
    const cases = [
        ["7", ".", true], ["+", ".", true], ["-", ".", true], [".", ".", true],
        [",", ",", true], [",", ".", false], ["a", ".", false], [" ", ".", false], ["e", ".", false],
    ];
    for (const [character, point, expected] of cases)
        it(`'${character}' with the decimal point '${point}'`, () => assert.equal(isAdmitted(character, point), expected));
});
