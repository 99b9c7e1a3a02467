// The setups whose pictures the browser edition must draw exactly as the
// desktop does, and the desktop's golden digests of them: read by the core's
// node test (core-pictures.js) and by the page's test in Chromium
// (web/site-tests/test_pictures.py), which runs this file as a program to
// have them as JSON.

"use strict";

const fs = require("node:fs");
const path = require("node:path");

const Source = process.env.HELICOID_SOURCE ?? path.join(__dirname, "../..");

// The desktop's golden digests, by the names GoldenPictureTest gives its cases.
const goldenSource = fs.readFileSync(path.join(Source, "tests/GoldenPictureTest.cpp"), "utf8");

function goldenDigest(name) {
    const found = new RegExp(`\\{"${name}",[\\s\\S]*?"([0-9a-f]{64})"`).exec(goldenSource);
    if (found === null)
        throw new Error(`GoldenPictureTest has no case ${name}`);
    return found[1];
}

// The golden animation's frames: {index: digest}.
function goldenFrames() {
    const frames = {};
    for (const [, index, digest] of goldenSource.matchAll(/host\.Frames\[(\d+)\], "([0-9a-f]{64})"/g))
        frames[index] = digest;
    return frames;
}

const Presets = ["right-closed", "oblique-closed", "right-open", "oblique-open", "cylindrical",
                 "cyclic-axial", "cyclic-normal"];

// Name, helicoid-cli's options for the setup, the golden case it is (if
// any), and whether the pass ends in a fault (the desktop then writes no
// picture, and the golden digest alone says what it drew).
const Cases = [
    {name: "Defaults", args: [], golden: "Defaults"},
    ...Presets.map((key, i) => ({name: `Preset${i + 1}`, args: ["--preset", key], golden: `Preset${i + 1}`})),
    {name: "MirroredWindow", args: ["--x1", "10", "--x2", "-10"], golden: "MirroredWindow"},
    {name: "ReversedRLimits", args: ["--r1", "7", "--r2", "-7"], golden: "ReversedRLimits"},
    {name: "DomainErrorsAtSomePoints", args: ["--z", "ln(r)"], golden: "DomainErrorsAtSomePoints"},
    {name: "OverflowPartway", args: ["--z", "exp(r*200)"], golden: "OverflowPartway", faults: true},
    // The other projections and styles, a coarse mesh and another size.
    {name: "Parallel", args: ["--projection", "parallel"]},
    {name: "MongeSheet", args: ["--projection", "monge", "--preset", "cyclic-axial"]},
    // The sheet's notation in the raster's own letters: x12, the axis, a
    // side view, two marked points with their ordinal lines; the axis as
    // a dash-dot line and a point in a single view.
    {name: "MongeNotation", args: ["--projection", "monge", "--style", "lines", "--side-view",
                                   "--mark", "-3,4", "--mark", "2,6"]},
    {name: "AxisLineAndPoint", args: ["--projection", "parallel", "--axis", "line", "--mark", "1,3"]},
    {name: "MeshLines", args: ["--style", "lines", "--line-every", "2", "--preset", "right-open"]},
    {name: "ShadedLines", args: ["--style", "shaded-lines", "--steps", "40,10", "--preset", "oblique-open"]},
    {name: "OtherSize", args: ["--size", "320x200", "--y2", "0.5", "--alpha", "70", "--beta", "10"]},
    // Powers, roots and functions of the formula language, with domain errors.
    {name: "Functions", args: ["--x", "s*cos(r)^3", "--y", "sqrt(s)*sin(r)", "--z", "r/3+arctg(s)-fa(2)"]},
    // Powers of a fraction and e^x, ln x: the C library of the WebAssembly
    // build has these in double precision only, which differed here by 145
    // pixels before the core computed them in binary128 (Binary128Math).
    {name: "PowersAndLogarithms", args: ["--x", "s", "--y", "2", "--z", "sqrt(r/0.44/(s)^0.5)",
                                         "--alpha", "52", "--beta", "17"]},
    {name: "Exponentials", args: ["--x", "s*cos(r)*(s/6)^0.7", "--y", "s*sin(r)",
                                  "--z", "exp(r/4)+ln(s+1)-10^(s/7)"]},
];

// Pixels that differ, by case, with the reason; none so far.
const KnownDifferences = {};

module.exports = {Presets, Cases, KnownDifferences, goldenDigest, goldenFrames};

// As a program: every case with its golden digest (or null), the known
// differences and the golden frames, as one JSON object.
if (require.main === module) {
    process.stdout.write(JSON.stringify({
        cases: Cases.map(c => ({...c, digest: c.golden ? goldenDigest(c.golden) : null})),
        knownDifferences: KnownDifferences,
        frames: goldenFrames(),
    }));
}
