// The page's one line to the core, which runs in a Web Worker (worker.js).
// Commands go out as {id, cmd, ...arguments} and come back as a promise of the
// worker's reply; the worker's own messages (state, picture, progress, the end
// of a pass, a fault) go to whoever listens for their type. The latest state
// is kept, so that a view made later can show it at once.

export class WorkerLink {
    // Worker: a Worker, or anything that posts and receives messages as one.
    // StopFlag: an Int32Array over a SharedArrayBuffer, or null where the page
    // is not cross-origin isolated (then a pass cannot be cancelled).
    constructor(worker, stopFlag) {
        this.worker = worker;
        this.stopFlag = stopFlag;
        this.state = null;
        this.version = "";
        this.lastId = 0;
        this.waiting = new Map();
        this.listeners = new Map();
        this.ready = new Promise((resolve, reject) => {
            this.becomeReady = resolve;
            this.failToStart = reject;
        });
        // Ready, and the first state is here: the session has started.
        this.started = Promise.all([this.ready, new Promise(resolve => {
            this.firstState = resolve;
        })]);
        worker.addEventListener("message", event => this.receive(event.data));
        worker.addEventListener("error", event => this.fail(event.message || "worker.js"));
    }

    // Starts the worker of the site and opens its session in Language.
    static start(language, url = "worker.js") {
        const worker = new Worker(url);
        const stopFlag = globalThis.crossOriginIsolated ? new Int32Array(new SharedArrayBuffer(4)) : null;
        const link = new WorkerLink(worker, stopFlag);
        worker.postMessage({cmd: "init", language, stop: stopFlag === null ? null : stopFlag.buffer});
        return link;
    }

    // Whether a running pass can be cancelled (see requestStop).
    get canCancel() {
        return this.stopFlag !== null;
    }

    // Posts a command once the worker is ready; resolves to its reply's
    // result. Transfer lists the ArrayBuffers handed over with it.
    send(cmd, args = {}, transfer = []) {
        const id = ++this.lastId;
        const reply = new Promise((resolve, reject) => this.waiting.set(id, {resolve, reject}));
        this.ready.then(() => this.worker.postMessage({id, cmd, ...args}, transfer), () => {});
        return reply;
    }

    // Asks the running pass to stop. The worker is busy with the pass, so the
    // flag it polls is set; without one, the stop command is sent, which the
    // worker takes between two frames of the animation.
    requestStop() {
        if (this.stopFlag !== null) {
            Atomics.store(this.stopFlag, 0, 1);
            Atomics.notify(this.stopFlag, 0);
        } else {
            this.send("stop");
        }
    }

    on(type, listener) {
        if (!this.listeners.has(type))
            this.listeners.set(type, []);
        this.listeners.get(type).push(listener);
    }

    tell(type, message) {
        for (const listener of this.listeners.get(type) ?? [])
            listener(message);
    }

    receive(message) {
        switch (message.type) {
        case "ready":
            this.version = message.version ?? "";
            this.becomeReady();
            break;
        case "reply": {
            const waiting = this.waiting.get(message.id);
            this.waiting.delete(message.id);
            waiting?.resolve(message.result);
            break;
        }
        case "state":
            this.state = message.state;
            this.firstState();
            break;
        default:
            break;
        }
        this.tell(message.type, message);
    }

    // The worker could not be started or has failed: every command waiting
    // for a reply fails with the reason.
    fail(reason) {
        const error = new Error(reason);
        this.failToStart(error);
        for (const waiting of this.waiting.values())
            waiting.reject(error);
        this.waiting.clear();
        this.tell("failure", {reason});
    }
}
