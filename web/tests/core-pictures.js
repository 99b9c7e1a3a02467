// The core built for the browser draws the desktop's pictures: each case is
// drawn by helicoid-cli render (the desktop build) and by the WebAssembly
// core opening the same setup file, and the pixels are compared; where the
// desktop's golden tests pin the picture (tests/GoldenPictureTest.cpp), its
// digest is compared as well. Each case says whether it is equal byte for
// byte, or how many pixels differ.
//
// Run: node web/tests/core-pictures.js (after both builds; ctest runs it).

"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const test = require("node:test");

const {requireBuilds, loadCore, runCli, readPpm, differingPixels} = require("./core-harness.js");
const {Cases, KnownDifferences, goldenDigest, goldenFrames} = require("./picture-cases.js");

requireBuilds();

const folder = fs.mkdtempSync(path.join(os.tmpdir(), "helicoid-web-pictures-"));
test.after(() => fs.rmSync(folder, {recursive: true, force: true}));

let core;
let session;
test.before(async () => {
    core = await loadCore();
    session = core.call.open(0);
    core.call.announce(session);
});

// The picture the core posted last while Run ran.
function lastPictureOf(run) {
    const before = core.pictures.length;
    run();
    assert.ok(core.pictures.length > before, "the core posted no picture");
    return core.pictures[core.pictures.length - 1];
}

function report(t, name, differing, golden) {
    const goldenWord = golden === undefined ? "" : golden ? ", golden digest equal" : ", golden digest differs";
    t.diagnostic(differing === 0 ? `${name}: equal byte for byte${goldenWord}`
                                 : `${name}: ${differing} pixels differ${goldenWord}`);
}

for (const c of Cases) {
    test(c.name, t => {
        const setup = path.join(folder, `${c.name}.helicoid`);
        const ppm = path.join(folder, `${c.name}.ppm`);
        const desktop = runCli(["render", ...c.args, "--save-setup", setup, "-o", ppm]);
        assert.equal(desktop.status, c.faults ? 3 : 0, desktop.stderr);
        const picture = lastPictureOf(() => {
            const opened = core.call.openSetup(session, `${c.name}.helicoid`, fs.readFileSync(setup));
            assert.equal(opened.ok, true, opened.error);
        });
        const golden = c.golden ? picture.digest === goldenDigest(c.golden) : undefined;
        let differing = 0;
        if (!c.faults) {
            const expected = readPpm(ppm);
            assert.deepEqual([picture.width, picture.height], [expected.width, expected.height]);
            differing = differingPixels(picture.pixels, expected.rgb);
        }
        report(t, c.name, differing, golden);
        assert.equal(differing, KnownDifferences[c.name] ?? 0);
        if (golden !== undefined)
            assert.ok(golden, "the golden digest differs");
        if (c.faults)
            assert.equal(core.messages.filter(m => m.type === "fault").at(-1)?.text, "Floating point overflow");
    });
}

// The screw animation of the defaults: the golden test's frames (the first,
// the second, the last) by digest, and the last frame against helicoid-cli
// animate's; then the same last frame on a Monge sheet.
for (const [name, args] of [["Animation", []], ["MongeAnimation", ["--projection", "monge"]]]) {
    test(name, t => {
        const setup = path.join(folder, `${name}.helicoid`);
        const ppm = path.join(folder, `${name}.ppm`);
        const desktop = runCli(["animate", ...args, "--save-setup", setup, "-o", ppm]);
        assert.equal(desktop.status, 0, desktop.stderr);
        core.call.openSetup(session, `${name}.helicoid`, fs.readFileSync(setup));
        const before = core.pictures.length;
        const waits = core.waits.length;
        core.call.animate(session, 1);
        const frames = core.pictures.slice(before);
        assert.equal(frames.length, 81);
        assert.deepEqual(core.waits.slice(waits), [3000], "the hold after the first frame, alone");
        if (args.length === 0) {
            for (const [index, digest] of Object.entries(goldenFrames()))
                assert.equal(frames[index].digest, digest, `frame ${index}`);
        }
        const differing = differingPixels(frames.at(-1).pixels, readPpm(ppm).rgb);
        report(t, `${name}, last frame`, differing, args.length === 0 ? true : undefined);
        assert.equal(differing, KnownDifferences[name] ?? 0);
    });
}
