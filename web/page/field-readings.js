// Says, as the user types, how each field is read. The line below the
// formulas shows the field being typed in (or entered): a formula with its
// reading in ordinary notation ("x(r,s) — Read as: sin(r^2)"), a number as
// read as typed, or else the reasons it is read otherwise; a field read
// otherwise than it may seem gets a warning mark with those reasons. A field
// is read again 250 ms after its last change, by the worker's "reading".

import {FormulaFields} from "./panel.js";

const PauseMilliseconds = 250;

// The fields in the order the line looks at them, with the names it gives
// them (the desktop's texts).
const ReadingNames = [
    ["FormulaX", "x(r,s)"], ["FormulaY", "y(r,s)"], ["FormulaZ", "z(r,s)"],
    ["Alpha", "Horizontal angle"], ["Beta", "Vertical angle"], ["EyeDistance", "Center distance"],
    ["LightAlpha", "Horizontal light angle"], ["LightBeta", "Vertical light angle"],
    ["X1", "x1"], ["X2", "x2"], ["Y1", "y1"], ["Y2", "y2"],
    ["R1", "r1"], ["R2", "r2"], ["S1", "s1"], ["S2", "s2"],
];

export class FieldReadings {
    constructor(panel, link, texts) {
        this.panel = panel;
        this.link = link;
        this.texts = texts;
        this.line = panel.root.querySelector("#ReadingLine");
        this.icon = panel.root.querySelector("#ReadingWarningIcon");
        this.lines = panel.root.querySelector("#ReadingWarnings");
        this.readings = new Map();     // field -> {reading, warnings}
        this.readTexts = new Map();    // field -> the text last sent to be read
        this.pending = new Set(ReadingNames.map(([name]) => name));
        this.shown = "FormulaX";
        this.timer = null;
        for (const [name] of ReadingNames) {
            const input = panel.inputOf(name);
            input.addEventListener("input", () => this.typed(name));
            input.addEventListener("focus", () => {
                this.shown = name;
                this.show(name);
            });
        }
    }

    typed(name) {
        this.pending.add(name);
        this.shown = name;
        this.restart();
    }

    // A state whose texts differ from those last read: an undo, a preset,
    // an opened file changed them without a keystroke.
    showState(state) {
        let changed = false;
        for (const [name] of ReadingNames) {
            if (this.readTexts.has(name) && this.readTexts.get(name) !== state.fields[name]) {
                this.pending.add(name);
                changed = true;
            }
        }
        if (changed)
            this.restart();
    }

    // Everything is read again: in another language, say.
    readAll(texts = this.texts) {
        this.texts = texts;
        for (const [name] of ReadingNames)
            this.pending.add(name);
        this.refresh();
    }

    restart() {
        clearTimeout(this.timer);
        this.timer = setTimeout(() => this.refresh(), PauseMilliseconds);
    }

    refresh() {
        clearTimeout(this.timer);
        const fields = [...this.pending];
        this.pending.clear();
        for (const name of fields) {
            this.readTexts.set(name, this.link.state?.fields[name]);
            this.link.send("reading", {field: name}).then(result => this.read(name, result), () => {});
        }
        // Meanwhile the line shows what it knows of the field.
        this.show(this.shown);
    }

    read(name, result) {
        this.readings.set(name, {reading: result?.reading ?? "", warnings: result?.warnings ?? []});
        this.mark(name);
        if (name === this.shown)
            this.show(name);
    }

    // The field's warning mark, with the reasons as its tooltip.
    mark(name) {
        const {warnings} = this.readings.get(name);
        const place = this.panel.inputOf(name).parentElement;
        let mark = place.querySelector(".warning-icon");
        if (mark === null) {
            mark = document.createElement("span");
            mark.className = "warning-icon";
            place.append(mark);
        }
        mark.hidden = warnings.length === 0;
        mark.title = warnings.join("\n");
    }

    show(name) {
        const reading = this.readings.get(name);
        if (reading === undefined)
            return;
        const line = lineOf(name, reading, this.texts);
        this.line.textContent = line;
        this.line.title = line;
        this.icon.hidden = reading.warnings.length === 0;
        this.lines.textContent = reading.warnings.join("\n");
        this.lines.title = this.lines.textContent;
    }
}

// The reading line of a field, as the desktop words it.
export function lineOf(name, {reading, warnings}, texts) {
    const caption = texts.desktop("FieldReadings", ReadingNames.find(([field]) => field === name)[1]);
    if (FormulaFields.includes(name))
        return `${caption} — ${reading || texts.desktop("FieldReadings", "Read as written")}`;
    if (warnings.length === 0)
        return `${caption} — ${texts.desktop("FieldReadings", "a number, read as typed")}`;
    return caption;
}
