// After a drawing, a formula that could not be computed at some points has
// its field tinted, and its tooltip says why and at how many points
// ("Division by zero: 162 of 6 804 points"). The lines come with the
// worker's state, in the language; a cancelled drawing leaves the marks of
// the one before it there too.

import {FormulaFields} from "./panel.js";

export function showFormulaMarks(panel, marks) {
    for (const name of FormulaFields) {
        const lines = marks?.[name] ?? [];
        const input = panel.inputOf(name);
        input.classList.toggle("marked", lines.length > 0);
        input.title = lines.join("\n");
    }
}
