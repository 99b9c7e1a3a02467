// How fast the core runs as WebAssembly, under node (V8, the engine of
// Chromium), beside the same work natively: the medians of the workbench's
// commands through the C interface, as the worker calls them, each with the
// RGBA copy of every picture it posts; and, when helicoid-bench of a desktop
// build is given, the x86 medians of the same work and the ratio.
//
// Run: node web/bench/core-speed.js [repetitions]
// with HELICOID_SITE (build-web/site) and HELICOID_BENCH
// (build/bench/helicoid-bench) to say where the builds are.

"use strict";

const fs = require("node:fs");
const path = require("node:path");
const {execFileSync} = require("node:child_process");

const Site = process.env.HELICOID_SITE ?? path.join(__dirname, "../../build-web/site");
const Bench = process.env.HELICOID_BENCH ?? path.join(__dirname, "../../build/bench/helicoid-bench");
const repetitions = Number(process.argv[2] ?? 30);

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// Milliseconds of Run, the median of repetitions after a few to warm up.
function time(run, count = repetitions) {
    for (let i = 0; i < 3; ++i)
        run(i);
    const times = [];
    for (let i = 0; i < count; ++i) {
        const start = performance.now();
        run(i);
        times.push(performance.now() - start);
    }
    return median(times);
}

async function measureWasm() {
    const HelicoidCore = require(path.join(Site, "helicoid-core.js"));
    let pictures = 0;
    const page = {
        post: text => JSON.parse(text),
        picture: rgba => {
            rgba.slice();
            ++pictures;
        },
        wait: () => {},
        stopRequested: () => false,
        clearStop: () => {},
    };
    const started = performance.now();
    const module = await HelicoidCore({page, wasmBinary: fs.readFileSync(path.join(Site, "helicoid-core.wasm"))});
    const session = module._helicoid_session_open(0);
    module._helicoid_session_announce(session);
    const firstPicture = performance.now() - started;
    const type = module.cwrap("helicoid_type", "number", ["number", "string", "string"]);
    const results = {"first picture (compile, open, draw)": firstPicture};
    // Each from the program's own setup, as helicoid-bench measures it.
    const fresh = () => module._helicoid_new_setup(session);
    fresh();
    results["redraw (F5)"] = time(() => module._helicoid_draw(session));
    fresh();
    module._helicoid_begin_drag(session, 0, 0);
    results["redraw after a drag step"] =
        time(i => module._helicoid_drag_to(session, -((4 * (i + 1)) % 160), 0), repetitions * 3);
    module._helicoid_end_drag(session);
    fresh();
    results["default pass, every corner evaluated"] = time(i => {
        type(session, "FormulaZ", "r+" + (i % 2));
        module._helicoid_draw(session);
    });
    fresh();
    results["animation without its hold"] = time(() => module._helicoid_animate(session, 0), 10);
    results["pictures posted"] = pictures;
    // The core alone: a session that was never announced posts nothing, so
    // no picture is turned into RGBA or copied.
    const quiet = module._helicoid_session_open(0);
    results["core alone: redraw after a drag step"] = (() => {
        module._helicoid_begin_drag(quiet, 0, 0);
        return time(i => module._helicoid_drag_to(quiet, -((4 * (i + 1)) % 160), 0), repetitions * 3);
    })();
    module._helicoid_end_drag(quiet);
    module._helicoid_new_setup(quiet);
    results["core alone: animation without its hold"] = time(() => module._helicoid_animate(quiet, 0), 10);
    return results;
}

// The same work natively: helicoid-bench's medians, in milliseconds.
function measureNative() {
    if (!fs.existsSync(Bench))
        return null;
    const filter = "BM_WorkbenchRedraw|BM_WorkbenchDragStep|BM_WorkbenchTypedFormula|" +
                   "RunPass/BM_ScrewAnimationDefaults|BM_SurfacePassEvaluatedPreset/1$|BM_SurfacePassPreset/1$";
    const output = execFileSync(Bench, [`--benchmark_filter=${filter}`, "--benchmark_repetitions=5",
                                        "--benchmark_report_aggregates_only=true",
                                        "--benchmark_format=json"], {stdio: ["ignore", "pipe", "ignore"]});
    const medians = {};
    for (const run of JSON.parse(output).benchmarks.filter(b => b.aggregate_name === "median")) {
        const scale = {ns: 1e-6, us: 1e-3, ms: 1, s: 1000}[run.time_unit];
        medians[run.run_name] = run.real_time * scale;
    }
    return medians;
}

const SameWork = {
    "redraw (F5)": "BM_WorkbenchRedraw",
    "redraw after a drag step": "BM_WorkbenchDragStep",
    "default pass, every corner evaluated": "BM_WorkbenchTypedFormula",
    "animation without its hold": "RunPass/BM_ScrewAnimationDefaults",
    "core alone: redraw after a drag step": "BM_WorkbenchDragStep",
    "core alone: animation without its hold": "RunPass/BM_ScrewAnimationDefaults",
};

(async () => {
    const wasm = await measureWasm();
    const native = measureNative();
    console.log("median milliseconds                      WebAssembly      x86  ratio");
    const posted = wasm["pictures posted"];
    delete wasm["pictures posted"];
    for (const [name, milliseconds] of Object.entries(wasm)) {
        const x86 = native?.[SameWork[name]];
        const ratio = x86 === undefined ? "" : (milliseconds / x86).toFixed(1) + "x slower";
        console.log(`${name.padEnd(40)} ${milliseconds.toFixed(2).padStart(8)} ${x86 === undefined ? "" : x86.toFixed(2).padStart(8)}  ${ratio}`);
    }
    if (native !== null) {
        for (const [name, milliseconds] of Object.entries(native))
            if (!Object.values(SameWork).includes(name))
                console.log(`x86 ${name}: ${milliseconds.toFixed(2)} ms`);
    }
    const bytes = fs.readdirSync(Site).filter(f => /\.(js|wasm)$/.test(f))
        .reduce((sum, f) => sum + fs.statSync(path.join(Site, f)).size, 0);
    console.log(`wasm and JavaScript of the site: ${(bytes / 1024).toFixed(0)} KB; ${posted} pictures posted`);
})();
