// Runs the built core (helicoid-core.js and .wasm) under node, without a
// browser and without the worker: the tests call its C functions as the
// worker does and hear its messages to the page through Module.page.

"use strict";

const crypto = require("node:crypto");
const fs = require("node:fs");
const path = require("node:path");
const {execFileSync} = require("node:child_process");

// Where the tests find the two builds and the sources; ctest sets these.
const Site = process.env.HELICOID_SITE ?? path.join(__dirname, "../../build-web/site");
const Cli = process.env.HELICOID_CLI ?? path.join(__dirname, "../../build/cli/helicoid-cli");
const Source = process.env.HELICOID_SOURCE ?? path.join(__dirname, "../..");

// The exit status ctest counts as a skipped test.
const Skipped = 77;

// Ends the run as skipped, saying why, unless both builds are there.
function requireBuilds({cli = true} = {}) {
    const missing = [path.join(Site, "helicoid-core.wasm")];
    if (cli)
        missing.push(Cli);
    for (const file of missing) {
        if (!fs.existsSync(file)) {
            console.log(`# skipped: ${file} is not built`);
            process.exit(Skipped);
        }
    }
}

// A picture as the page gets it, RGBA, kept as the bytes of the core's own
// picture: blue, green, red, rows padded to four bytes (the padding zero),
// which is what the desktop's golden digests are taken of.
function pictureBytes(rgba, width, height) {
    const stride = (width * 3 + 3) & ~3;
    const bytes = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            const from = (y * width + x) * 4;
            const to = y * stride + x * 3;
            bytes[to] = rgba[from + 2];
            bytes[to + 1] = rgba[from + 1];
            bytes[to + 2] = rgba[from];
        }
    }
    return bytes;
}

function sha256(bytes) {
    return crypto.createHash("sha256").update(bytes).digest("hex");
}

// A picture the core posted: its size, its pixels (RGBA, copied) and the
// digest of its bytes as the core holds them.
function takePicture(rgba, width, height) {
    const pixels = Uint8Array.from(rgba);
    return {width, height, pixels, digest: sha256(pictureBytes(pixels, width, height))};
}

// Loads the core. Returns {module, call, messages, pictures, waits, stop}:
// call.name(...) are the C functions with strings passed as such; messages
// collects what the core posts (JSON parsed), pictures the pictures, waits
// the milliseconds it asked to wait (nothing is waited); stop.requested
// is what the core sees when it looks for a stop.
async function loadCore() {
    const HelicoidCore = require(path.join(Site, "helicoid-core.js"));
    const messages = [];
    const pictures = [];
    const waits = [];
    const stop = {requested: false};
    const page = {
        post: text => messages.push(JSON.parse(text)),
        picture: (rgba, width, height) => {
            pictures.push(takePicture(rgba, width, height));
            messages.push({type: "picture", width, height});
        },
        wait: milliseconds => waits.push(milliseconds),
        stopRequested: () => stop.requested,
        clearStop: () => {
            stop.requested = false;
        },
    };
    const module = await HelicoidCore({
        page,
        wasmBinary: fs.readFileSync(path.join(Site, "helicoid-core.wasm")),
    });
    const S = "number";
    const bind = (name, result, args) => module.cwrap("helicoid_" + name, result, args);
    const call = {
        open: bind("session_open", "number", ["number"]),
        announce: bind("session_announce", null, [S]),
        close: bind("session_close", null, [S]),
        setLanguage: bind("set_language", null, [S, "number"]),
        type: bind("type", "number", [S, "string", "string"]),
        setField: bind("set_field", "number", [S, "string", "string"]),
        setOption: bind("set_option", "string", [S, "string", "string"]),
        draw: bind("draw", null, [S]),
        animate: bind("animate", null, [S, "number"]),
        dragTo: bind("drag_to", null, [S, "number", "number"]),
        beginDrag: bind("begin_drag", null, [S, "number", "number"]),
        endDrag: bind("end_drag", null, [S]),
        reading: bind("reading", "string", [S, "string"]),
        setupText: bind("setup_text", "string", [S]),
        openSetupAt: bind("open_setup", "string", [S, "string", "number", "number"]),
    };
    // Opens a setup file's bytes, as the worker does.
    call.openSetup = (session, name, bytes) => {
        const at = module._malloc(Math.max(bytes.length, 1));
        module.HEAPU8.set(bytes, at);
        try {
            return JSON.parse(call.openSetupAt(session, name, at, bytes.length));
        } finally {
            module._free(at);
        }
    };
    return {module, call, messages, pictures, waits, stop};
}

// helicoid-cli with Args; its exit status, standard output and error.
function runCli(args) {
    try {
        const stdout = execFileSync(Cli, args, {stdio: ["ignore", "pipe", "pipe"]});
        return {status: 0, stdout: stdout.toString(), stderr: ""};
    } catch (error) {
        if (error.status === null || error.status === undefined)
            throw error;
        return {status: error.status, stdout: String(error.stdout), stderr: String(error.stderr)};
    }
}

// A binary PPM (P6) as {width, height, rgb}.
function readPpm(file) {
    const bytes = fs.readFileSync(file);
    const header = /^P6\s+(\d+)\s+(\d+)\s+(\d+)\s/.exec(bytes.subarray(0, 64).toString("latin1"));
    if (header === null)
        throw new Error(`${file} is no binary PPM`);
    const [whole, width, height] = header;
    return {width: Number(width), height: Number(height), rgb: bytes.subarray(whole.length)};
}

// How many pixels of an RGBA picture differ from an RGB one of the same size.
function differingPixels(rgba, rgb) {
    let differing = 0;
    for (let at = 0, from = 0; from < rgb.length; at += 4, from += 3) {
        if (rgba[at] !== rgb[from] || rgba[at + 1] !== rgb[from + 1] || rgba[at + 2] !== rgb[from + 2])
            ++differing;
    }
    return differing;
}

module.exports = {
    Site, Cli, Source, Skipped, requireBuilds, loadCore, runCli, readPpm, differingPixels,
    pictureBytes, sha256, takePicture,
};
