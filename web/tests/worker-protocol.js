// The worker as the page talks to it (web-protocol.md): worker.js in a
// worker thread with the built core, driven by the page's messages. Needs
// the web build, and helicoid-cli of the desktop build for the bytes of the
// setup files it writes.
//
// Run: node web/tests/worker-protocol.js (ctest runs it).

"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const test = require("node:test");

const {Source, requireBuilds, runCli} = require("./core-harness.js");
const {PageSide} = require("./worker-harness.js");

requireBuilds();

const types = messages => messages.map(m => m.type);
const lastState = messages => messages.filter(m => m.type === "state").at(-1).state;
const pictures = messages => messages.filter(m => m.type === "picture");
// The bytes as an ArrayBuffer of their own, as a page reads a file.
const arrayBuffer = bytes => Uint8Array.from(bytes).buffer;

const folder = fs.mkdtempSync(path.join(os.tmpdir(), "helicoid-web-worker-"));

// The bytes helicoid-cli writes for a setup given by its options.
function desktopSetup(name, args) {
    const file = path.join(folder, name);
    const run = runCli(["render", ...args, "--save-setup", file]);
    assert.equal(run.status, 0, run.stderr);
    return fs.readFileSync(file);
}

let page;
test.before(() => {
    page = new PageSide();
});
test.after(async () => {
    await page.close();
    fs.rmSync(folder, {recursive: true, force: true});
});

test("starts: ready, then the state and the start-up picture", async () => {
    await page.next(m => m.type === "picture");
    assert.deepEqual(types(page.messages), ["ready", "state", "picture"]);
    const [ready, {state}, picture] = page.messages;
    assert.match(ready.version, /^\d+\.\d+\.\d+$/);
    assert.equal(state.fields.FormulaX, "s*sin(r)");
    assert.equal(state.preset, "right-closed");
    assert.deepEqual(state.options, {projection: "central", style: "shaded", lineEvery: 1,
                                     stepsR: 80, stepsS: 20, width: 500, height: 600, speed: 0,
                                     axis: "strip", sideView: false, marks: "none"});
    assert.deepEqual(state.document, {name: "", modified: false, canUndo: false, canRedo: false});
    assert.equal(state.running, null);
    assert.equal(state.presets.length, 7);
    assert.equal(state.presets[0].name, "right closed helicoid");
    assert.equal(picture.pixels.byteLength, 500 * 600 * 4);
    assert.ok(new Uint8Array(picture.pixels).every((value, i) => i % 4 !== 3 || value === 255));
});

test("answers every command after the state it leaves", async () => {
    const {result, messages} = await page.send("type", {field: "FormulaZ", text: "sin(r)^2"});
    assert.equal(result, null);
    assert.deepEqual(types(messages), ["state", "reply"]);
    assert.equal(lastState(messages).fields.FormulaZ, "sin(r)^2");
    assert.equal(lastState(messages).document.modified, true);
    const unknown = await page.send("type", {field: "Formula", text: "r"});
    assert.deepEqual(unknown.result, {error: "no such field"});
    const nothing = await page.send("fly");
    assert.deepEqual(nothing.result, {error: "no such command: fly"});
});

test("reads a field and warns, in either language", async () => {
    const english = await page.send("reading", {field: "FormulaZ"});
    assert.equal(english.result.reading, "Read as: sin(r^2)");
    assert.deepEqual(english.result.warnings, [
        "'sin(r)^2' at positions 1\u20138 is read as sin(r^2): the power goes to the argument; " +
        "write (sin(r))^2 or sqr(sin(r))"]);
    await page.send("setField", {field: "X1", text: "6,28"});
    const number = await page.send("reading", {field: "X1"});
    assert.deepEqual(number.result, {
        reading: "",
        warnings: ["'6,28' is not a number; read as 6: a decimal comma ends the number, write a point"]});
    const czech = await page.send("language", {language: "cs"});
    assert.equal(lastState(czech.messages).presets[0].name, "pravoúhlá uzavřená");
    const read = await page.send("reading", {field: "FormulaZ"});
    assert.equal(read.result.reading, "Čte se jako: sin(r^2)");
    await page.send("language", {language: "en"});
    await page.send("setField", {field: "X1", text: "-10"});
});

test("draws a fault's picture and says what ended it", async () => {
    await page.send("type", {field: "FormulaZ", text: "exp(r*200)"});
    const {messages} = await page.send("draw");
    assert.deepEqual(types(messages).filter(t => t !== "progress"),
                     ["state", "picture", "passEnded", "fault", "state", "reply"]);
    assert.deepEqual(messages.find(m => m.type === "passEnded"),
                     {type: "passEnded", pass: "surface", end: "faulted"});
    assert.equal(messages.find(m => m.type === "fault").text, "Floating point overflow");
});

test("marks a formula with what the evaluator said of it", async () => {
    await page.send("type", {field: "FormulaZ", text: "ln(r)"});
    const marked = await page.send("draw");
    assert.deepEqual(lastState(marked.messages).marks, {
        FormulaX: [], FormulaY: [],
        FormulaZ: ["Logarithm of an argument that is not positive: 3 402 of 6 804 points"]});
    await page.send("type", {field: "FormulaZ", text: "r"});
    const drawn = await page.send("draw");
    assert.deepEqual(lastState(drawn.messages).marks.FormulaZ, []);
});

test("turns with a drag, zooms with the wheel, and undoes each as one step", async () => {
    const before = lastState(page.messages).fields;
    await page.send("beginDrag", {x: 100, y: 100});
    const dragged = await page.send("dragTo", {x: 160, y: 130});
    assert.equal(pictures(dragged.messages).length, 1);
    const turned = lastState(dragged.messages).fields;
    assert.notDeepEqual([turned.Alpha, turned.Beta], [before.Alpha, before.Beta]);
    await page.send("dragTo", {x: 170, y: 140});
    await page.send("endDrag");
    const zoomed = await page.send("zoom", {x: 250, y: 300, delta: 120});
    assert.equal(zoomed.result, true);
    assert.notEqual(lastState(zoomed.messages).fields.X1, before.X1);
    await page.send("undo");
    const undone = await page.send("undo");
    const back = lastState(undone.messages).fields;
    assert.deepEqual([back.Alpha, back.Beta, back.X1], [before.Alpha, before.Beta, before.X1]);
    assert.equal(pictures(undone.messages).length, 1);
});

test("takes a view option as a setup file writes it, or says why not", async () => {
    const taken = await page.send("setOption", {name: "projection", value: "parallel"});
    assert.equal(taken.result, "");
    assert.equal(lastState(taken.messages).options.projection, "parallel");
    assert.equal(pictures(taken.messages).length, 1);
    const refused = await page.send("setOption", {name: "mesh", value: "80"});
    assert.equal(refused.result,
                 "mesh takes the steps along r and s as R,S (80,20), each from 1 to 1000, not '80'");
    const sized = await page.send("setOption", {name: "size", value: "300x200"});
    assert.equal(sized.result, "");
    assert.deepEqual(pictures(sized.messages).map(p => [p.width, p.height]), [[300, 200], [300, 200]]);
    await page.send("new");
});

test("opens a setup file and saves one byte for byte as the desktop does", async () => {
    const desktop = desktopSetup("lesson.helicoid",
                                 ["--preset", "cyclic-axial", "--beta", "40", "--s2", "6,28",
                                  "--style", "shaded-lines", "--size", "400x500"]);
    const opened = await page.send("open", {bytes: arrayBuffer(desktop), name: "lesson.helicoid"});
    assert.deepEqual(opened.result, {ok: true, error: "", warnings: []});
    const state = lastState(opened.messages);
    assert.equal(state.preset, "cyclic-axial");
    assert.deepEqual(state.document, {name: "lesson.helicoid", modified: false, canUndo: true, canRedo: false});
    assert.deepEqual(pictures(opened.messages).at(-1).width, 400);

    await page.send("type", {field: "Beta", text: "45"});
    await page.send("type", {field: "Beta", text: "40"});
    const saved = await page.send("save", {name: "copy.helicoid"});
    assert.equal(saved.result.ok, true);
    assert.deepEqual(Buffer.from(saved.result.bytes), desktop);
    assert.deepEqual(lastState(saved.messages).document.name, "copy.helicoid");

    const text = await page.send("setupText");
    assert.equal(text.result, desktop.toString("utf8"));
});

test("refuses a setup file it cannot read, and changes nothing", async () => {
    const before = lastState(page.messages);
    const broken = Buffer.from("helicoid-setup 1.0\nmesh = many\nfrobnicate = 1\n");
    const opened = await page.send("open", {bytes: arrayBuffer(broken), name: "dir/broken.helicoid"});
    assert.equal(opened.result.ok, false);
    assert.equal(opened.result.error,
                 "broken.helicoid:2: mesh takes the steps along r and s as R,S (80,20), each from 1 to 1000, not 'many'");
    assert.deepEqual(lastState(opened.messages).fields, before.fields);
    assert.equal(pictures(opened.messages).length, 0);
});

test("a setup's text opened again draws the same picture", async () => {
    await page.send("choosePreset", {key: "oblique-open"});
    const drawn = await page.send("draw");
    const picture = pictures(drawn.messages).at(-1);
    const text = (await page.send("setupText")).result;
    await page.send("new");
    const bytes = Buffer.from(text, "utf8");
    const shared = await page.send("open", {bytes: arrayBuffer(bytes), name: "shared.helicoid"});
    assert.equal(shared.result.ok, true);
    assert.ok(Buffer.from(pictures(shared.messages).at(-1).pixels).equals(Buffer.from(picture.pixels)));
});

// The caption's words as the page has them: the desktop's translations.
function czechCaptionWords() {
    const ts = fs.readFileSync(path.join(Source, "translations/helicoid_cs.ts"), "utf8");
    const context = ts.split("<context>").find(c => c.includes("<name>ViewHandout</name>"));
    const translated = source => {
        const found = new RegExp(`<source>${source}</source>\\s*<translation>([^<]*)</translation>`).exec(context);
        assert.ok(found, source);
        return found[1];
    };
    return {
        limits: translated("from %1 to %2"), projection: translated("Projection"),
        style: translated("Style"), viewAngles: translated("View angles"),
        angles: translated("horizontal %1°, vertical %2°"), eyeDistance: translated("Eye distance"),
        light: translated("Light"), central: translated("central"), parallel: translated("parallel"),
        monge: translated("Monge sheet"), shaded: translated("shaded"),
        shadedLines: translated("shaded, with mesh lines"), lines: translated("mesh lines"),
        axis: translated("Axis"), axisLine: translated("dash-dot line"), axisNone: translated("not drawn"),
        mongeSide: translated("Monge sheet with side view"), points: translated("Points \\(r, s\\)"),
        point: translated("%1 \\(%2, %3\\)"),
    };
}

test("the handout's caption of the picture drawn, in the page's words", async () => {
    await page.send("new");
    await page.send("type", {field: "FormulaZ", text: "r/2"});
    const english = (await page.send("caption", {title: "Lesson 7"})).result;
    assert.deepEqual(english, {
        title: "Lesson 7",
        formulas: [["x(r, s)", "s*sin(r)"], ["y(r, s)", "s*cos(r)"], ["z(r, s)", "r"]],
        left: [["r", "from -7 to 7"], ["s", "from 0 to 6.28"], ["Projection", "central"],
               ["Style", "shaded"]],
        right: [["View angles", "horizontal 30°, vertical 25°"], ["Eye distance", "40"],
                ["Light", "horizontal 60°, vertical 30°"]],
        finished: true,
    });
    const czech = (await page.send("caption", {title: "Lekce 7", words: czechCaptionWords()})).result;
    assert.deepEqual(czech.left, [["r", "od -7 do 7"], ["s", "od 0 do 6.28"], ["Promítání", "středové"],
                                  ["Styl", "stínovaná"]]);
    assert.deepEqual(czech.right[0], ["Úhly pohledu", "vodorovný 30°, svislý 25°"]);

    // A Monge sheet with its side view, no axis and a marked point: the
    // view angles and the eye's distance are no part of it.
    await page.send("setOption", {name: "projection", value: "monge"});
    await page.send("setOption", {name: "side-view", value: "yes"});
    await page.send("setOption", {name: "axis", value: "none"});
    await page.send("setOption", {name: "marks", value: "-3,4"});
    const sheet = (await page.send("caption", {title: "", words: czechCaptionWords()})).result;
    assert.deepEqual(sheet.left.slice(2), [["Promítání", "Mongeův list s bokorysem"], ["Styl", "stínovaná"],
                                           ["Osa", "nekreslí se"], ["Body (r, s)", "A (-3, 4)"]]);
    assert.deepEqual(sheet.right.map(([label]) => label), ["Světlo"]);
});

// A long pass shows its progress, and a stop cancels it within a row: the
// picture from before comes back, and so does the setup it was drawn from
// but for the option that started it.
test("cancels a long pass", async () => {
    await page.send("new");
    const before = pictures(page.messages).at(-1);
    const from = page.messages.length;
    const pass = page.send("setOption", {name: "mesh", value: "1000,1000"});
    await page.next(m => m.type === "progress", from);
    page.requestStop();
    const {messages} = await pass;
    assert.deepEqual(messages.find(m => m.type === "passEnded"),
                     {type: "passEnded", pass: "surface", end: "cancelled"});
    const restored = pictures(messages).at(-1);
    assert.ok(Buffer.from(restored.pixels).equals(Buffer.from(before.pixels)), "the picture from before");
    const progress = messages.find(m => m.type === "progress");
    assert.equal(progress.pass, "surface");
    assert.equal(progress.total, 1000);
    assert.ok(progress.done >= 1 && progress.done < 1000);
    assert.equal(lastState(messages).running, null);
    await page.send("new");
});

// A stop during the animation's hold after its first frame wakes the
// worker at once; the frame shown stands.
test("stops the animation during its hold", async () => {
    await page.send("new");
    const from = page.messages.length;
    const animation = page.send("animate");
    const first = await page.next(m => m.type === "picture", from);
    const started = Date.now();
    page.requestStop();
    const {messages} = await animation;
    assert.ok(Date.now() - started < 1500, "the hold was waited out");
    assert.deepEqual(messages.find(m => m.type === "passEnded"),
                     {type: "passEnded", pass: "animation", end: "stopped"});
    assert.equal(pictures(messages).length, 1, "the frame shown is not posted again");
    assert.ok(first.pixels.byteLength > 0);
    assert.equal(lastState(messages).running, null);
});

// The benchmark times the animation without its hold.
test("animates without the hold when asked", async () => {
    await page.send("new");
    const started = Date.now();
    const {messages} = await page.send("animate", {hold: false});
    assert.ok(Date.now() - started < 3000, "the hold was waited out");
    assert.equal(pictures(messages).length, 81);
    assert.equal(messages.find(m => m.type === "passEnded").end, "finished");
});

// A page that is not cross-origin isolated has no shared stop flag: the
// worker draws all the same, and a stop it gets between passes does nothing.
test("works without a shared stop flag", async () => {
    const plain = new PageSide({language: "cs", shared: false});
    try {
        await plain.next(m => m.type === "picture");
        const drawn = await plain.send("draw");
        assert.equal(drawn.messages.find(m => m.type === "passEnded").end, "finished");
        const stopped = await plain.send("stop");
        assert.equal(stopped.result, null);
        assert.equal(lastState(stopped.messages).presets[0].name, "pravoúhlá uzavřená");
    } finally {
        await plain.close();
    }
});
