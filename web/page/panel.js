// The control panel: a view of the workbench's setup with a field for every
// text of the panel, the type list and Start. Each field shows the setup's
// text and hands every change to the worker, which decides what it draws:
// a keystroke is "type", an arrow of an angle's spin field "setField",
// leaving a field "leaveField" (leaving x1, x2 or y1 gives y2 the picture's
// proportion; y2 itself is not typed).

import {AngleStep, angleOnLeaving, isAdmitted, steppedAngle} from "./spin-value.js";

// Every field by its name in the worker's state, in the panel's order.
export const FieldNames = [
    "EyeDistance", "LightAlpha", "LightBeta", "X1", "X2", "Y1", "Y2",
    "FormulaX", "FormulaY", "FormulaZ", "R1", "R2", "S1", "S2", "Alpha", "Beta",
];
export const FormulaFields = ["FormulaX", "FormulaY", "FormulaZ"];
const AngleFields = ["Alpha", "Beta"];
// The fields a Monge sheet does not read: its views are laid out without
// the view angles, the eye's distance and the window.
export const SheetUnusedFields = ["Alpha", "Beta", "EyeDistance", "X1", "X2", "Y1"];


// The captions' largest font size, and the least they go down to.
const CaptionSizes = {most: 15, least: 10};

// An arrow held down steps again after a pause, then at this rate (ms).
const RepeatDelay = 300;
const RepeatInterval = 100;

export class ControlPanel {
    constructor(root, link, {startOrStop}) {
        this.root = root;
        this.link = link;
        this.inputs = new Map(FieldNames.map(name => [name, root.querySelector(`#${name}`)]));
        this.presetList = root.querySelector("#PresetList");
        this.startButton = root.querySelector("#StartButton");
        // Commands of a field not yet answered: the state they come back
        // with is older than what the field shows.
        this.unanswered = new Map(FieldNames.map(name => [name, 0]));
        this.locked = false;
        this.sheet = false;  // whether a Monge sheet is chosen
        this.decimalPoint = (1.5).toLocaleString().charAt(1);
        for (const [name, input] of this.inputs)
            this.connectField(name, input);
        for (const name of AngleFields)
            this.connectArrows(name);
        this.presetList.addEventListener("change", () =>
            link.send("choosePreset", {key: this.presetList.value}));
        this.startButton.addEventListener("click", startOrStop);
    }

    inputOf(name) {
        return this.inputs.get(name);
    }

    // The captions' font: the largest size at which every caption's text
    // fits the width of its place (a longer translation, or a wider font
    // than the original's, would run into the next field).
    fitCaptions() {
        const captions = [...this.root.querySelectorAll(".caption")];
        const range = document.createRange();
        const fits = caption => {
            range.selectNodeContents(caption);
            return range.getBoundingClientRect().width <= caption.getBoundingClientRect().width + 0.5;
        };
        for (let size = CaptionSizes.most; size >= CaptionSizes.least; --size) {
            this.root.style.setProperty("--caption-size", `${size}px`);
            if (captions.every(fits))
                return;
        }
    }

    connectField(name, input) {
        input.addEventListener("input", () => this.sendText(name, "type", input.value));
        // Focus that goes to another control leaves the field; focus that
        // stays while the window is in the background does not.
        input.addEventListener("blur", () => setTimeout(() => {
            if (document.activeElement !== input && !this.locked)
                this.leave(name);
        }));
        if (AngleFields.includes(name)) {
            input.addEventListener("beforeinput", event => {
                if (event.inputType === "insertText" && [...(event.data ?? "")].some(c => !isAdmitted(c, this.decimalPoint)))
                    event.preventDefault();
            });
            input.addEventListener("keydown", event => {
                if (event.key === "ArrowUp" || event.key === "ArrowDown") {
                    event.preventDefault();
                    this.step(name, event.key === "ArrowUp" ? AngleStep : -AngleStep);
                }
            });
        }
    }

    // The arrows of a spin field: a press steps and takes the focus to the
    // field, as a click in it would; held down, it steps again and again.
    connectArrows(name) {
        const place = this.inputOf(name).parentElement;
        for (const [selector, by] of [[".up", AngleStep], [".down", -AngleStep]]) {
            const button = place.querySelector(selector);
            let timer = null;
            const stop = () => {
                clearTimeout(timer);
                clearInterval(timer);
                timer = null;
            };
            button.addEventListener("pointerdown", event => {
                event.preventDefault();
                if (this.locked)
                    return;
                this.inputOf(name).focus();
                this.step(name, by);
                timer = setTimeout(() => {
                    timer = setInterval(() => this.step(name, by), RepeatInterval);
                }, RepeatDelay);
            });
            for (const type of ["pointerup", "pointerleave", "pointercancel"])
                button.addEventListener(type, stop);
        }
    }

    // An arrow's step is a step of its own in the history.
    step(name, by) {
        const input = this.inputOf(name);
        const text = steppedAngle(input.value, by);
        if (text === input.value)
            return;
        input.value = text;
        this.sendText(name, "setField", text);
    }

    leave(name) {
        const input = this.inputOf(name);
        if (AngleFields.includes(name)) {
            const held = angleOnLeaving(input.value);
            if (held !== null) {
                input.value = held;
                this.sendText(name, "type", held);
            }
        }
        this.link.send("leaveField", {field: name});
    }

    sendText(name, cmd, text) {
        this.unanswered.set(name, this.unanswered.get(name) + 1);
        this.link.send(cmd, {field: name, text}).finally(() => {
            const left = this.unanswered.get(name) - 1;
            this.unanswered.set(name, left);
            // The state that came with the last answer is the field's now.
            if (left === 0 && this.link.state !== null)
                this.showField(name, this.link.state.fields[name]);
        });
    }

    // The fields take the setup's texts. A field whose text it shows
    // already is left alone, so that typing in it keeps its cursor, and so
    // is one whose typing the worker has not yet answered.
    showState(state) {
        for (const name of FieldNames)
            if (this.unanswered.get(name) === 0)
                this.showField(name, state.fields[name]);
        this.showPresets(state.presets, state.preset);
    }

    showField(name, text) {
        const input = this.inputOf(name);
        if (text !== undefined && input.value !== text)
            input.value = text;
    }

    // The type list: the seven presets in the worker's language, and an
    // empty entry shown while the formulas are no preset's.
    showPresets(presets, chosen) {
        const shown = [...this.presetList.options].map(option => `${option.value}\n${option.text}`).join("\n");
        const wanted = ["\n", ...presets.map(preset => `${preset.key}\n${preset.name}`)].join("\n");
        if (shown !== wanted) {
            const empty = new Option("", "");
            this.presetList.replaceChildren(empty, ...presets.map(preset => new Option(preset.name, preset.key)));
        }
        this.presetList.value = chosen ?? "";
    }

    // The controls a running pass locks: every field and the type list,
    // and for a drawing (not the animation, where it reads Stop) Start.
    lock(kind) {
        this.locked = true;
        for (const input of this.inputs.values())
            input.disabled = true;
        for (const button of this.root.querySelectorAll(".step"))
            button.disabled = true;
        this.presetList.disabled = true;
        this.startButton.disabled = kind !== "animation";
    }

    unlock() {
        this.locked = false;
        this.enableFields();
        this.presetList.disabled = false;
        this.startButton.disabled = false;
    }

    // With a Monge sheet chosen, the fields it does not read are disabled,
    // their tooltips saying why (as the desktop's panel does).
    showWhatApplies(sheet, why) {
        this.sheet = sheet;
        for (const name of SheetUnusedFields)
            this.inputOf(name).title = sheet ? why : "";
        if (!this.locked)
            this.enableFields();
    }

    enableFields() {
        for (const [name, input] of this.inputs)
            input.disabled = name === "Y2" || (this.sheet && SheetUnusedFields.includes(name));
        for (const button of this.root.querySelectorAll(".step"))
            button.disabled = this.sheet;
    }
}
