// Runs the site's worker.js in a node worker thread, as a browser runs it in
// a Web Worker: what the worker expects of its global scope (importScripts,
// postMessage, onmessage, fetch for the wasm) is given here, and nothing
// else of the worker's is replaced. Started by worker-harness.js.

"use strict";

const fs = require("node:fs");
const path = require("node:path");
const vm = require("node:vm");
const {parentPort, workerData} = require("node:worker_threads");

const site = workerData.site;

globalThis.self = globalThis;
globalThis.location = {href: `file://${site}/worker.js`};
// The module's loader finds node's modules through a global require.
globalThis.require = require;
globalThis.onmessage = null;
globalThis.postMessage = (message, transfer) => parentPort.postMessage(message, transfer);
globalThis.importScripts = (...files) => {
    for (const file of files)
        vm.runInThisContext(fs.readFileSync(path.join(site, file), "utf8"), {filename: file});
};
// The wasm is fetched from the site's folder, as a web server would serve it.
globalThis.fetch = async url => new Response(
    fs.readFileSync(path.join(site, path.basename(String(url)))),
    {headers: {"Content-Type": "application/wasm"}});

parentPort.on("message", data => globalThis.onmessage({data}));
importScripts("worker.js");
