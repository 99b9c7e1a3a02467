// The benchmark page: times what a user waits for, with the core in its
// worker and the picture put on the canvas as the page puts it.
//   drag: a redraw after a drag step, from the step sent to the picture on
//         the canvas (the start-up setup; each step turns the view a degree)
//   redraw: a redraw (F5) of the start-up setup, from the command sent to
//         the picture on the canvas: the workbench's pass as helicoid-bench
//         times it natively (BM_WorkbenchRedraw), with the page around it
//   animation: the whole screw animation as fast as it can be drawn,
//         without its 3-s hold, from Start to its end
// Each is run several times (?drags=40&redraws=20&animations=5) after one
// that warms up; the results give the median and every time, in
// milliseconds.

import {PictureView} from "./picture-view.js";
import {WorkerLink} from "./worker-link.js";

const settings = new URLSearchParams(location.search);
const Drags = Number(settings.get("drags") ?? 40);
const Redraws = Number(settings.get("redraws") ?? 20);
const Animations = Number(settings.get("animations") ?? 5);

export function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 === 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function summary(times) {
    return {median: median(times), runs: times.map(time => Math.round(time * 100) / 100)};
}

// Resolves once the next picture is on the canvas.
function nextPicture(bench) {
    return new Promise(resolve => {
        bench.shown = resolve;
    });
}

async function timeDrags(bench, count) {
    const {link} = bench;
    await link.send("beginDrag", {x: 250, y: 300});
    const times = [];
    // Four pixels are a degree: every step turns the view, back and forth.
    for (let step = 0; step <= count; ++step) {
        const shown = nextPicture(bench);
        const start = performance.now();
        link.send("dragTo", {x: step % 2 === 0 ? 254 : 250, y: 300});
        await shown;
        if (step > 0)
            times.push(performance.now() - start);
    }
    await link.send("endDrag");
    return times;
}

async function timeRedraws(bench, count) {
    const times = [];
    for (let run = 0; run <= count; ++run) {
        const shown = nextPicture(bench);
        const start = performance.now();
        await Promise.all([bench.link.send("draw"), shown]);
        if (run > 0)
            times.push(performance.now() - start);
    }
    return times;
}

async function timeAnimations(bench, count) {
    await bench.link.send("setOption", {name: "speed", value: "0"});
    const times = [];
    for (let run = 0; run <= count; ++run) {
        const start = performance.now();
        await bench.link.send("animate", {hold: false});
        if (run > 0)
            times.push(performance.now() - start);
    }
    return times;
}

async function main() {
    const output = document.getElementById("Results");
    try {
        const link = WorkerLink.start("en");
        const view = new PictureView(document.getElementById("Picture"), document.getElementById("PictureArea"));
        const bench = {link, shown: null};
        link.on("picture", message => {
            view.show(message);
            bench.shown?.();
        });
        await link.started;
        const results = {
            version: link.version,
            crossOriginIsolated: globalThis.crossOriginIsolated === true,
            drag: summary(await timeDrags(bench, Drags)),
            redraw: summary(await timeRedraws(bench, Redraws)),
            animation: summary(await timeAnimations(bench, Animations)),
        };
        output.textContent = JSON.stringify(results, null, 1);
        window.benchmarkResults = results;
    } catch (failure) {
        output.textContent = `failed: ${failure.message}`;
        window.benchmarkResults = {failure: failure.message};
    }
}

main();
