// What the view angles' spin fields do with their text: the arrows step the
// angle by 5 within 0 to 90, and leaving the field pulls an angle outside
// that range back to its limit. An angle is read as the core reads it: an
// optional sign and digits, nothing else, within 32 bits; any other text
// counts as the least angle.

export const AngleRange = {least: 0, most: 90};
export const AngleStep = 5;

// The integer a text holds, or null.
export function readInteger(text) {
    const match = /^([+-]?)(\d+)$/.exec(text);
    if (match === null)
        return null;
    const magnitude = Number(match[2]);
    const value = match[1] === "-" ? -magnitude : magnitude;
    return value >= -2147483648 && value <= 2147483647 ? value : null;
}

function angleOf(text) {
    return readInteger(text) ?? AngleRange.least;
}

function held(value) {
    return Math.min(AngleRange.most, Math.max(AngleRange.least, value));
}

// The text after an arrow's step (By is +5 or -5). A step that stays at a
// limit gives the text the field holds, which then changes nothing.
export function steppedAngle(text, by) {
    return String(held(angleOf(text) + by));
}

// The text leaving the field leaves: the limit for an angle outside the
// range, else null (the text stays as typed).
export function angleOnLeaving(text) {
    const value = angleOf(text);
    return held(value) === value ? null : String(held(value));
}

// Whether a typed character goes into a spin field: digits, the signs and
// the decimal separator, as the desktop's spin edit lets through.
export function isAdmitted(character, decimalPoint) {
    return /^[0-9+-]$/.test(character) || character === decimalPoint;
}
