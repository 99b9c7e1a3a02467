// The worker that runs Helicoid's core for the page. The page never runs
// the core itself: it posts commands here and shows what comes back. The
// messages both ways are those of web-protocol.md; the core's own functions
// are the C interface of web/api/HelicoidApi.h, in helicoid-core.js and
// helicoid-core.wasm beside this file.
"use strict";

importScripts("helicoid-core.js");

const Languages = {en: 0, cs: 1};

let core = null;       // the C functions, by the names below
let session = 0;       // the session's handle
let stopFlag = null;   // the page's stop request: an Int32Array over a SharedArrayBuffer, or null
const waiting = [];    // commands that came while the core was loading

function languageNumber(language) {
    return Languages[language] ?? Languages.en;
}

// --- What the core asks of the worker (web/api/page-calls.js) ----------------------

// Waits Milliseconds, waking at once when the page asks for a stop. Without a
// shared stop flag the thread can only watch the clock, and nothing can
// wake it.
function wait(milliseconds) {
    if (stopFlag !== null) {
        Atomics.wait(stopFlag, 0, 0, milliseconds);
        return;
    }
    const end = performance.now() + milliseconds;
    while (performance.now() < end) {
        // The worker has nothing else to do: the pass it runs is waiting.
    }
}

const pageCalls = {
    post(text) {
        postMessage(JSON.parse(text));
    },
    // The pixels are copied out of the module's memory into a buffer of
    // their own, which is handed over to the page without another copy.
    picture(rgba, width, height) {
        const pixels = rgba.slice().buffer;
        postMessage({type: "picture", width, height, pixels}, [pixels]);
    },
    wait,
    stopRequested() {
        return stopFlag !== null && Atomics.load(stopFlag, 0) !== 0;
    },
    clearStop() {
        if (stopFlag !== null)
            Atomics.store(stopFlag, 0, 0);
    },
};

// --- The core's functions --------------------------------------------------------

function bindCore(module) {
    const bind = (name, result, args) => module.cwrap("helicoid_" + name, result, args);
    const S = "number";  // the session
    return {
        module,
        version: bind("version", "string", []),
        open: bind("session_open", "number", ["number"]),
        announce: bind("session_announce", null, [S]),
        setLanguage: bind("set_language", null, [S, "number"]),
        postState: bind("post_state", null, [S]),
        type: bind("type", "number", [S, "string", "string"]),
        setField: bind("set_field", "number", [S, "string", "string"]),
        leaveField: bind("leave_field", "number", [S, "string"]),
        choosePreset: bind("choose_preset", "number", [S, "string"]),
        setOption: bind("set_option", "string", [S, "string", "string"]),
        beginDrag: bind("begin_drag", null, [S, "number", "number"]),
        dragTo: bind("drag_to", null, [S, "number", "number"]),
        endDrag: bind("end_drag", null, [S]),
        zoom: bind("zoom", "number", [S, "number", "number", "number"]),
        resetView: bind("reset_view", null, [S]),
        draw: bind("draw", null, [S]),
        animate: bind("animate", null, [S, "number"]),
        undo: bind("undo", null, [S]),
        redo: bind("redo", null, [S]),
        newSetup: bind("new_setup", null, [S]),
        makeStartingPoint: bind("make_starting_point", null, [S]),
        fitTo: bind("fit_to", null, [S, "number", "number"]),
        stopFitting: bind("stop_fitting", null, [S]),
        openSetup: bind("open_setup", "string", [S, "string", "number", "number"]),
        saveSetup: bind("save_setup", "string", [S, "string"]),
        savedBytes: bind("saved_bytes", "number", [S]),
        savedSize: bind("saved_size", "number", [S]),
        setupText: bind("setup_text", "string", [S]),
        reading: bind("reading", "string", [S, "string"]),
        caption: bind("caption", "string", [S, "string", "string"]),
    };
}

// A command that names a field or a preset the core does not know.
function refusedUnless(status, what) {
    return status === 0 ? null : {error: `no such ${what}`};
}

function openSetup(name, bytes) {
    const data = new Uint8Array(bytes);
    const at = core.module._malloc(Math.max(data.length, 1));
    try {
        core.module.HEAPU8.set(data, at);
        return JSON.parse(core.openSetup(session, String(name ?? ""), at, data.length));
    } finally {
        core.module._free(at);
    }
}

// The reply and the buffer it hands over.
function saveSetup(name) {
    const result = JSON.parse(core.saveSetup(session, String(name ?? "")));
    const at = core.savedBytes(session);
    result.bytes = core.module.HEAPU8.slice(at, at + core.savedSize(session)).buffer;
    return {result, transfer: [result.bytes]};
}

const whole = value => Math.round(Number(value) || 0);

// The caption's words, as the page has them from the desktop's
// translations, one to a line in the order the core reads them
// (CaptionWordsOf in web/api/PageReplies.h); a word not given keeps the
// core's English one.
const CaptionWordOrder = ["limits", "projection", "style", "viewAngles", "angles", "eyeDistance",
                          "light", "central", "parallel", "monge", "shaded", "shadedLines", "lines",
                          "axis", "axisLine", "axisNone", "mongeSide", "points", "point"];

function captionWords(words) {
    return CaptionWordOrder.map(name => String(words?.[name] ?? "").replace(/\n/g, " ")).join("\n");
}

// Each command's work; what it returns is the reply's result, or
// {result, transfer} when the reply hands over buffers.
const commands = {
    type: m => refusedUnless(core.type(session, m.field, String(m.text)), "field"),
    setField: m => refusedUnless(core.setField(session, m.field, String(m.text)), "field"),
    leaveField: m => refusedUnless(core.leaveField(session, m.field), "field"),
    choosePreset: m => refusedUnless(core.choosePreset(session, String(m.key ?? "")), "preset"),
    setOption: m => core.setOption(session, String(m.name), String(m.value)),
    beginDrag: m => core.beginDrag(session, whole(m.x), whole(m.y)),
    dragTo: m => core.dragTo(session, whole(m.x), whole(m.y)),
    endDrag: () => core.endDrag(session),
    zoom: m => core.zoom(session, Number(m.x) || 0, Number(m.y) || 0, whole(m.delta)) === 1,
    resetView: () => core.resetView(session),
    draw: () => core.draw(session),
    // Without its hold when the page says so: the benchmark times the frames.
    animate: m => core.animate(session, m.hold === false ? 0 : 1),
    undo: () => core.undo(session),
    redo: () => core.redo(session),
    new: () => core.newSetup(session),
    makeStartingPoint: () => core.makeStartingPoint(session),
    fitTo: m => core.fitTo(session, whole(m.width), whole(m.height)),
    stopFitting: () => core.stopFitting(session),
    open: m => openSetup(m.name, m.bytes),
    save: m => saveSetup(m.name),
    setupText: () => core.setupText(session),
    language: m => core.setLanguage(session, languageNumber(m.language)),
    reading: m => JSON.parse(core.reading(session, String(m.field))),
    caption: m => JSON.parse(core.caption(session, String(m.title ?? ""), captionWords(m.words))),
    // A stop that comes between commands: nothing runs, so there is nothing
    // to stop. (While a pass runs, only the shared stop flag reaches it.)
    stop: () => null,
};

// Runs one command; its reply follows the state, after everything it caused.
function run(message) {
    const command = commands[message.cmd];
    let result = null;
    let transfer = [];
    try {
        if (command === undefined) {
            result = {error: `no such command: ${message.cmd}`};
        } else {
            const done = command(message);
            if (done !== null && typeof done === "object" && "transfer" in done)
                ({result, transfer} = done);
            else
                result = done ?? null;
        }
    } catch (error) {
        result = {error: String(error)};
    }
    core.postState(session);
    postMessage({type: "reply", id: message.id, result}, transfer);
}

// --- Start ---------------------------------------------------------------------

async function start(message) {
    stopFlag = message.stop ? new Int32Array(message.stop) : null;
    const module = await HelicoidCore({page: pageCalls});
    core = bindCore(module);
    session = core.open(languageNumber(message.language));
    postMessage({type: "ready", version: core.version()});
    core.announce(session);
    for (const queued of waiting.splice(0))
        run(queued);
}

onmessage = event => {
    const message = event.data;
    if (message.cmd === "init")
        start(message).catch(error => postMessage({type: "fault", text: String(error)}));
    else if (core === null)
        waiting.push(message);
    else
        run(message);
};
