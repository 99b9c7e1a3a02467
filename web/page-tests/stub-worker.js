// A stand-in for the core's worker, for the page's tests: it answers every
// command the page sends the worker with a plausible state and a plain
// picture that depends on the view, so that the page can be driven in a
// browser without the core.
//
// Tests watch and steer it through the BroadcastChannel "helicoid-stub":
//   {control: "log"}             -> {event: "log", log: [every message received],
//                                   pictures: [{width, height, hash} of every picture sent]}
//   {control: "set", values}     sets knobs: dragDelay and typeDelay (ms
//                                before a dragTo, or a keystroke's type, is
//                                answered), rowMilliseconds (a drawing's
//                                time per row, 20 rows), frames (of the
//                                animation)

"use strict";

const channel = new BroadcastChannel("helicoid-stub");
const log = [];
const pictures = [];
const knobs = {dragDelay: 0, typeDelay: 0, rowMilliseconds: 0, frames: 12};

const DefaultFields = {
    X1: "-10", X2: "10", Y1: "-12", Y2: "10", R1: "-7", R2: "7", S1: "0", S2: "6.28",
    FormulaX: "s*sin(r)", FormulaY: "s*cos(r)", FormulaZ: "r",
    Alpha: "30", Beta: "25", LightAlpha: "60", LightBeta: "30", EyeDistance: "40",
};
const DefaultOptions = {projection: "central", style: "shaded", lineEvery: 1, stepsR: 80, stepsS: 20,
    width: 500, height: 600, speed: 0, axis: "strip", sideView: false, marks: "none"};
const Presets = [
    ["right-closed", "pravoúhlá uzavřená", "right closed helicoid", "s*sin(r)", "s*cos(r)", "r"],
    ["oblique-closed", "kosoúhlá uzavřená", "oblique closed helicoid", "s*sin(r)", "s*cos(r)", "r+0.8*s-2"],
    ["right-open", "pravoúhlá otevřená", "right open helicoid", "sin(r)+s*cos(r)", "cos(r)-s*sin(r)", "r"],
    ["oblique-open", "kosoúhlá otevřená", "oblique open helicoid", "sin(r)+s*cos(r)", "cos(r)-s*sin(r)", "r+0.8*s-5"],
    ["cylindrical", "válcová", "cylindrical helicoid", "3*sin(r)", "3*cos(r)", "r+0.8*s-2"],
    ["cyclic-axial", "cyklická osová", "axial cyclic helicoid", "sin(r)*(4+2*cos(s))", "cos(r)*(4+2*cos(s))", "0.75*r+2*sin(s)"],
    ["cyclic-normal", "cyklická normální", "normal cyclic helicoid", "1.2*sin(r)+cos(s)", "1.2*cos(r)+sin(s)", "r"],
];
const SetupKeys = [
    ["preset", null], ["x", "FormulaX"], ["y", "FormulaY"], ["z", "FormulaZ"], ["r1", "R1"], ["r2", "R2"],
    ["s1", "S1"], ["s2", "S2"], ["x1", "X1"], ["x2", "X2"], ["y1", "Y1"], ["y2", "Y2"], ["alpha", "Alpha"],
    ["beta", "Beta"], ["distance", "EyeDistance"], ["light-alpha", "LightAlpha"], ["light-beta", "LightBeta"],
];

let language = "en";
let stop = null;
let setup = freshSetup();
let history = [clone(setup)];
let at = 0;
let saved = clone(setup);
let documentName = "";
let running = null;
let fitted = null;
let marks = {FormulaX: [], FormulaY: [], FormulaZ: []};
let drag = null;
let stopRequested = false;
let queue = Promise.resolve();

function freshSetup() {
    return {fields: {...DefaultFields}, preset: "right-closed", options: {...DefaultOptions}};
}

function clone(value) {
    return JSON.parse(JSON.stringify(value));
}

function same(a, b) {
    return JSON.stringify(a) === JSON.stringify(b);
}

function sleep(milliseconds) {
    return new Promise(resolve => setTimeout(resolve, milliseconds));
}

function english() {
    return language === "en";
}

// --- What the page is told ---------------------------------------------------

function stateNow() {
    return {
        fields: {...setup.fields},
        preset: setup.preset,
        options: {...setup.options},
        document: {name: documentName, modified: !same(setup, saved), canUndo: at > 0, canRedo: at < history.length - 1},
        running,
        fitted,
        marks: clone(marks),
        presets: Presets.map(([key, czech, englishName]) => ({key, name: english() ? englishName : czech})),
    };
}

function postState() {
    postMessage({type: "state", state: stateNow()});
}

// The picture: a light background, a disc that moves with the view angles
// and shades with the projection and the style, and a diagonal band that
// gives every row and column its own pixels.
function pixelsOf(width, height, frame = null) {
    const pixels = new Uint8ClampedArray(width * height * 4);
    const alpha = Number.parseInt(setup.fields.Alpha, 10) || 0;
    const beta = Number.parseInt(setup.fields.Beta, 10) || 0;
    const cx = width / 2 + (alpha - 30) * 3;
    const cy = height / 2 + (beta - 25) * 3;
    const radius = Math.min(width, height) / 3;
    const tone = ["central", "parallel", "monge"].indexOf(setup.options.projection) * 60
        + ["shaded", "shaded-lines", "lines"].indexOf(setup.options.style) * 20;
    const rows = frame === null ? height : Math.ceil(height * frame / knobs.frames);
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            const index = (y * width + x) * 4;
            const inside = (x - cx) ** 2 + (y - cy) ** 2 < radius * radius && y < rows;
            const band = (x + y) % 64 < 2;
            pixels[index] = inside ? 200 - tone : band ? 235 : 255;
            pixels[index + 1] = inside ? 140 + (x % 50) : band ? 235 : 255;
            pixels[index + 2] = inside ? 80 + (y % 90) : band ? 200 : 230;
            pixels[index + 3] = 255;
        }
    }
    return pixels;
}

function pictureHash(bytes) {
    let hash = 0x811c9dc5;
    for (let i = 0; i < bytes.length; ++i)
        hash = Math.imul(hash ^ bytes[i], 0x01000193) >>> 0;
    return hash;
}

function postPicture(frame = null) {
    const {width, height} = setup.options;
    const pixels = pixelsOf(width, height, frame);
    pictures.push({width, height, hash: pictureHash(pixels)});
    postMessage({type: "picture", width, height, pixels: pixels.buffer}, [pixels.buffer]);
}

function reply(id, result = null) {
    postMessage({type: "reply", id, result});
}

// --- Passes ----------------------------------------------------------------

function stopping() {
    return stopRequested || (stop !== null && Atomics.load(stop, 0) !== 0);
}

function clearStop() {
    stopRequested = false;
    if (stop !== null)
        Atomics.store(stop, 0, 0);
}

// Waits Milliseconds, or less when a stop comes meanwhile.
async function wait(milliseconds) {
    const end = performance.now() + milliseconds;
    while (performance.now() < end && !stopping())
        await sleep(Math.min(10, end - performance.now()));
}

function formulaMarks() {
    const line = english() ? "Negative argument of logarithm: 1 134 of 6 804 points"
        : "Záporný argument logaritmu: 1 134 z 6 804 bodů";
    const result = {};
    for (const name of ["FormulaX", "FormulaY", "FormulaZ"])
        result[name] = setup.fields[name].includes("ln(") ? [line] : [];
    return result;
}

// A drawing: 20 rows of rowMilliseconds each, taken as the core takes its
// rows, with the progress after 0.3 s; a stop cancels it and leaves the
// picture and the marks as they were.
async function drawSurface() {
    clearStop();
    if (setup.fields.X1 === setup.fields.X2) {
        postMessage({type: "fault", text: english() ? "Floating-point fault: division by zero"
            : "Chyba výpočtu v pohyblivé čárce: dělení nulou"});
        postMessage({type: "passEnded", pass: "surface", end: "faulted"});
        return;
    }
    running = "surface";
    const started = performance.now();
    const rows = 20;
    for (let row = 1; row <= rows; ++row) {
        if (knobs.rowMilliseconds > 0)
            await wait(knobs.rowMilliseconds);
        if (stopping()) {
            running = null;
            postPicture();
            postMessage({type: "passEnded", pass: "surface", end: "cancelled"});
            return;
        }
        if (performance.now() - started > 300)
            postMessage({type: "progress", pass: "surface", done: row, total: rows});
    }
    running = null;
    marks = formulaMarks();
    postPicture();
    record();
    postMessage({type: "passEnded", pass: "surface", end: "finished"});
}

async function animate(hold) {
    clearStop();
    running = "animation";
    postState();
    const started = performance.now();
    const interval = setup.options.speed > 0 ? 1000 / setup.options.speed : 0;
    let end = "finished";
    for (let frame = 1; frame <= knobs.frames; ++frame) {
        if (stopping()) {
            end = "stopped";
            break;
        }
        postPicture(frame);
        if (performance.now() - started > 300)
            postMessage({type: "progress", pass: "animation", done: frame, total: knobs.frames});
        if (frame === 1 && hold)
            await wait(3000);
        else if (interval > 0)
            await wait(interval);
    }
    running = null;
    postMessage({type: "passEnded", pass: "animation", end});
}

// --- The history -------------------------------------------------------------

function record() {
    if (same(history[at], setup))
        return;
    history = history.slice(0, at + 1);
    history.push(clone(setup));
    at = history.length - 1;
}

async function restore(step) {
    record();
    const next = at + step;
    if (next < 0 || next >= history.length)
        return;
    at = next;
    setup = clone(history[at]);
    await drawSurface();
}

// --- The setup file ------------------------------------------------------------

function setupText() {
    const lines = ["helicoid-setup 1.0"];
    for (const [key, field] of SetupKeys)
        lines.push(`${key} = ${field === null ? setup.preset : setup.fields[field]}`);
    const o = setup.options;
    lines.push(`projection = ${o.projection}`, `style = ${o.style}`, `line-every = ${o.lineEvery}`,
        `mesh = ${o.stepsR},${o.stepsS}`, `size = ${o.width}x${o.height}`, `speed = ${o.speed}`,
        `axis = ${o.axis}`, `side-view = ${o.sideView ? "yes" : "no"}`, `marks = ${o.marks}`);
    return lines.join("\n") + "\n";
}

function readSetup(text, name) {
    const lines = text.split(/\r?\n/);
    if (lines[0].trim() !== "helicoid-setup 1.0")
        return {ok: false, error: `${name}:1: the first line is not "helicoid-setup 1.0"`, warnings: []};
    const next = freshSetup();
    const warnings = [];
    for (let number = 2; number <= lines.length; ++number) {
        const line = lines[number - 1].trim();
        if (line === "" || line.startsWith("#"))
            continue;
        const equals = line.indexOf("=");
        const key = line.slice(0, equals).trim();
        const value = line.slice(equals + 1).trim();
        const field = SetupKeys.find(([name]) => name === key);
        if (field !== undefined && field[1] === null)
            next.preset = value;
        else if (field !== undefined)
            next.fields[field[1]] = value;
        else if (optionRefusal(next.options, key, value) === null)
            continue;
        else
            warnings.push(`${name}:${number}: unknown key '${key}'`);
    }
    return {ok: true, setup: next, warnings};
}

// Sets an option as the setup file writes it; the reason it is refused, or
// null when it is taken.
function optionRefusal(options, name, value) {
    const whole = (text, least, most) => /^\d+$/.test(text) && Number(text) >= least && Number(text) <= most;
    switch (name) {
    case "projection":
        if (!["central", "parallel", "monge"].includes(value))
            return "projection takes central, parallel or monge";
        options.projection = value;
        return null;
    case "style":
        if (!["shaded", "shaded-lines", "lines"].includes(value))
            return "style takes shaded, shaded-lines or lines";
        options.style = value;
        return null;
    case "line-every":
        if (!whole(value, 1, 1000))
            return "line-every takes a whole number from 1 to 1000";
        options.lineEvery = Number(value);
        return null;
    case "mesh": {
        const [r, s] = value.split(",");
        if (!whole(r ?? "", 1, 1000) || !whole(s ?? "", 1, 1000))
            return "mesh takes two whole numbers from 1 to 1000, as 80,20";
        options.stepsR = Number(r);
        options.stepsS = Number(s);
        return null;
    }
    case "size": {
        const [width, height] = value.split("x");
        if (!whole(width ?? "", 16, 8000) || !whole(height ?? "", 16, 8000))
            return "size takes two whole numbers from 16 to 8000, as 500x600";
        options.width = Number(width);
        options.height = Number(height);
        return null;
    }
    case "speed":
        if (!["0", "25", "10", "5"].includes(value))
            return "speed takes 0, 25, 10 or 5";
        options.speed = Number(value);
        return null;
    case "axis":
        if (!["strip", "line", "none"].includes(value))
            return "axis must be strip, line or none";
        options.axis = value;
        return null;
    case "side-view":
        if (!["yes", "no"].includes(value))
            return "side-view must be yes or no";
        options.sideView = value === "yes";
        return null;
    case "marks": {
        const point = /^\s*-?\d+(\.\d+)?\s*,\s*-?\d+(\.\d+)?\s*$/;
        if (value.trim() !== "none" && !value.split(";").every(text => point.test(text)))
            return `marks takes points R,S separated by ';' (-3,2; 1.5,4), or none, not '${value}'`;
        options.marks = value.trim() === "none" ? "none"
            : value.split(";").map(text => text.replace(/\s/g, "")).join("; ");
        return null;
    }
    default:
        return `unknown option ${name}`;
    }
}

// --- The window --------------------------------------------------------------

function twoDecimals(value) {
    return String(Math.round(value * 100) / 100);
}

function keepProportion() {
    const x1 = Number(setup.fields.X1);
    const x2 = Number(setup.fields.X2);
    const y1 = Number(setup.fields.Y1);
    setup.fields.Y2 = twoDecimals(y1 + (x2 - x1) * setup.options.height / setup.options.width);
}

function zoom(x, y, delta) {
    const factor = 1.25 ** (-delta / 120);
    const {width, height} = setup.options;
    const x1 = Number(setup.fields.X1);
    const x2 = Number(setup.fields.X2);
    const y1 = Number(setup.fields.Y1);
    const y2 = Number(setup.fields.Y2);
    const pointX = x1 + (x2 - x1) * x / width;
    const pointY = y2 - (y2 - y1) * y / height;
    setup.fields.X1 = twoDecimals(pointX - (pointX - x1) * factor);
    setup.fields.X2 = twoDecimals(pointX + (x2 - pointX) * factor);
    setup.fields.Y1 = twoDecimals(pointY - (pointY - y1) * factor);
    keepProportion();
}

function turn(x, y) {
    const held = value => Math.max(0, Math.min(90, value));
    setup.fields.Alpha = String(held(drag.alpha - Math.trunc((x - drag.x) / 4)));
    setup.fields.Beta = String(held(drag.beta + Math.trunc((y - drag.y) / 4)));
}

// --- Commands ------------------------------------------------------------------

const ReadingOfTrap = {
    "sin(r)^2": ["sin(r^2)", "'sin(r)^2' at positions 1-8 is read as sin(r^2): a function followed by ^ gives the power to its argument"],
};

function reading(field) {
    const text = setup.fields[field];
    if (field.startsWith("Formula")) {
        const trap = ReadingOfTrap[text];
        const read = english() ? "Read as: " : "Čte se jako: ";
        return {reading: read + (trap ? trap[0] : text), warnings: trap ? [trap[1]] : []};
    }
    return {reading: "", warnings: /^[+-]?\d+(\.\d+)?$/.test(text) ? [] : [`'${text}' is read as ${Number.parseFloat(text) || 0}`]};
}

function caption(title, words) {
    const fill = (pattern, ...args) => pattern.replace(/%(\d)/g, (whole, n) => args[n - 1]);
    const f = setup.fields;
    const o = setup.options;
    const projections = {central: words.central, parallel: words.parallel, monge: words.monge};
    const styles = {"shaded": words.shaded, "shaded-lines": words.shadedLines, "lines": words.lines};
    return {
        title,
        formulas: [["x(r, s)", f.FormulaX], ["y(r, s)", f.FormulaY], ["z(r, s)", f.FormulaZ]],
        left: [["r", fill(words.limits, f.R1, f.R2)], ["s", fill(words.limits, f.S1, f.S2)],
            [words.projection, projections[o.projection]], [words.style, styles[o.style]]],
        right: [[words.viewAngles, fill(words.angles, f.Alpha, f.Beta)], [words.eyeDistance, f.EyeDistance],
            [words.light, fill(words.angles, f.LightAlpha, f.LightBeta)]],
    };
}

async function handle(message) {
    const {id, cmd} = message;
    switch (cmd) {
    case "type":
    case "setField":
        if (knobs.typeDelay > 0)
            await sleep(knobs.typeDelay);
        setup.fields[message.field] = message.text;
        if (message.field === "Alpha" || message.field === "Beta")
            await drawSurface();
        else if (cmd === "setField")
            record();
        break;
    case "leaveField":
        if (["X1", "X2", "Y1"].includes(message.field))
            keepProportion();
        break;
    case "choosePreset": {
        setup.preset = message.key;
        const preset = Presets.find(([key]) => key === message.key);
        if (preset !== undefined)
            [setup.fields.FormulaX, setup.fields.FormulaY, setup.fields.FormulaZ] = preset.slice(3);
        break;
    }
    case "setOption": {
        const options = {...setup.options};
        const refused = optionRefusal(options, message.name, message.value);
        if (refused !== null) {
            postState();
            reply(id, refused);
            return;
        }
        setup.options = options;
        if (message.name === "speed")
            record();
        else
            await drawSurface();
        postState();
        reply(id, "");
        return;
    }
    case "beginDrag":
        drag = {x: message.x, y: message.y, alpha: Number(setup.fields.Alpha) || 0, beta: Number(setup.fields.Beta) || 0};
        break;
    case "dragTo":
        if (knobs.dragDelay > 0)
            await sleep(knobs.dragDelay);
        if (drag !== null) {
            turn(message.x, message.y);
            postPicture();
        }
        break;
    case "endDrag":
        drag = null;
        record();
        break;
    case "zoom":
        zoom(message.x, message.y, message.delta);
        postPicture();
        record();
        break;
    case "resetView":
        Object.assign(setup.fields, {X1: "-10", X2: "10", Y1: "-12", Y2: "10", Alpha: "30", Beta: "25"});
        await drawSurface();
        break;
    case "draw":
        await drawSurface();
        break;
    case "animate":
        await animate(message.hold !== false);
        break;
    case "undo":
        await restore(-1);
        break;
    case "redo":
        await restore(1);
        break;
    case "new":
        setup = freshSetup();
        documentName = "";
        saved = clone(setup);
        await drawSurface();
        break;
    case "fitTo":
        fitted = {width: Math.min(8000, Math.max(16, message.width)), height: Math.min(8000, Math.max(16, message.height))};
        setup.options.width = fitted.width;
        setup.options.height = fitted.height;
        keepProportion();
        await drawSurface();
        break;
    case "stopFitting":
        fitted = null;
        break;
    case "open": {
        const result = readSetup(new TextDecoder().decode(message.bytes), message.name);
        if (result.ok) {
            setup = result.setup;
            saved = clone(setup);
            documentName = message.name;
            await drawSurface();
        }
        postState();
        reply(id, {ok: result.ok, error: result.error ?? "", warnings: result.warnings});
        return;
    }
    case "save": {
        const bytes = new TextEncoder().encode(setupText()).buffer;
        documentName = message.name;
        saved = clone(setup);
        postState();
        postMessage({type: "reply", id, result: {ok: true, bytes, error: ""}}, [bytes]);
        return;
    }
    case "setupText":
        postState();
        reply(id, setupText());
        return;
    case "language":
        language = message.language;
        break;
    case "reading":
        reply(id, reading(message.field));
        return;
    case "caption":
        reply(id, caption(message.title, message.words));
        return;
    case "makeStartingPoint":
        history = [clone(setup)];
        at = 0;
        saved = clone(setup);
        documentName = "";
        break;
    default:
        break;
    }
    postState();
    reply(id);
}

function logged(message) {
    const copy = {...message};
    if (copy.bytes instanceof ArrayBuffer)
        copy.bytes = Array.from(new Uint8Array(copy.bytes));
    if (copy.stop !== undefined)
        copy.stop = copy.stop === null ? null : "SharedArrayBuffer";
    return copy;
}

self.onmessage = event => {
    const message = event.data;
    log.push(logged(message));
    if (message.cmd === "init") {
        language = message.language;
        stop = message.stop === null ? null : new Int32Array(message.stop);
        postMessage({type: "ready", version: "stub"});
        postState();
        postPicture();
        return;
    }
    // Taken at once, between two frames of the animation.
    if (message.cmd === "stop") {
        stopRequested = running !== null;
        reply(message.id);
        return;
    }
    queue = queue.then(() => handle(message));
};

channel.onmessage = event => {
    const {control, values} = event.data;
    if (control === "log")
        channel.postMessage({event: "log", log, pictures});
    else if (control === "set")
        Object.assign(knobs, values);
};
