// The page's side of the worker, for tests: starts worker.js in a worker
// thread (worker-thread.js), posts the page's commands and gathers the
// worker's messages. With a stop flag (a SharedArrayBuffer), a test can ask
// a running pass to stop, as the page does.

"use strict";

const path = require("node:path");
const {Worker} = require("node:worker_threads");

const {Site} = require("./core-harness.js");

class PageSide {
    // Language "en" or "cs"; shared: whether the page is cross-origin
    // isolated, so that a stop flag is shared with the worker.
    constructor({language = "en", shared = true} = {}) {
        this.stopFlag = shared ? new Int32Array(new SharedArrayBuffer(4)) : null;
        this.messages = [];
        this.listeners = [];
        this.lastId = 0;
        this.worker = new Worker(path.join(__dirname, "worker-thread.js"), {workerData: {site: Site}});
        this.worker.on("message", message => this.receive(message));
        this.worker.on("error", error => this.receive({type: "failure", text: String(error)}));
        this.worker.postMessage({cmd: "init", language, stop: this.stopFlag?.buffer ?? null});
    }

    receive(message) {
        this.messages.push(message);
        for (const listener of this.listeners.splice(0))
            listener();
    }

    // The first message from index From on that Matches, once it has come.
    async next(matches, from = 0, timeout = 20000) {
        const deadline = Date.now() + timeout;
        for (;;) {
            const found = this.messages.slice(from).find(matches);
            if (found !== undefined)
                return found;
            if (Date.now() > deadline)
                throw new Error("no such message came");
            await new Promise(resolve => {
                this.listeners.push(resolve);
                setTimeout(resolve, 100);
            });
        }
    }

    // Posts a command; resolves to {result, messages}: its reply's result
    // and every message the command caused, the reply last.
    async send(cmd, args = {}, transfer = []) {
        const id = ++this.lastId;
        const from = this.messages.length;
        this.worker.postMessage({id, cmd, ...args}, transfer);
        const reply = await this.next(m => m.type === "reply" && m.id === id, from);
        const messages = this.messages.slice(from, this.messages.indexOf(reply) + 1);
        return {result: reply.result, messages};
    }

    // Asks the running pass to stop, as the page's Stop and Cancel do.
    requestStop() {
        Atomics.store(this.stopFlag, 0, 1);
        Atomics.notify(this.stopFlag, 0);
    }

    close() {
        return this.worker.terminate();
    }
}

module.exports = {PageSide};
