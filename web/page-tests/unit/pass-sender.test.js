import assert from "node:assert/strict";
import {describe, it} from "node:test";

import {PassSender} from "../../page/pass-sender.js";

// A worker that answers only when told: what was sent, and a way to answer
// the oldest command not yet answered.
function slowWorker() {
    const sent = [];
    const waiting = [];
    return {
        sent,
        send: (cmd, args) => {
            sent.push([cmd, {...args}]);
            return new Promise(resolve => waiting.push(resolve));
        },
        answer: async () => {
            waiting.shift()();
            await new Promise(resolve => setTimeout(resolve));
        },
        get outstanding() {
            return waiting.length;
        },
    };
}

describe("PassSender", () => {
    it("keeps one command out at a time", async () => {
        const worker = slowWorker();
        const sender = new PassSender(worker.send);
        sender.command("beginDrag", {x: 1, y: 1});
        sender.dragTo(5, 1);
        assert.equal(worker.sent.length, 1);
        await worker.answer();
        assert.equal(worker.sent.length, 2);
        assert.equal(worker.outstanding, 1);
    });

    it("replaces a drag position waiting to go by the newest", async () => {
        const worker = slowWorker();
        const sender = new PassSender(worker.send);
        sender.dragTo(4, 0);
        for (const x of [8, 12, 16])
            sender.dragTo(x, 0);
        await worker.answer();
        await worker.answer();
        assert.deepEqual(worker.sent, [["dragTo", {x: 4, y: 0}], ["dragTo", {x: 16, y: 0}]]);
    });

    it("sends the release's position before the drag's end, and never merges across it", async () => {
        const worker = slowWorker();
        const sender = new PassSender(worker.send);
        sender.command("beginDrag", {x: 0, y: 0});
        sender.dragTo(4, 0);
        sender.dragTo(8, 0);
        sender.command("endDrag");
        sender.command("beginDrag", {x: 100, y: 0});
        sender.dragTo(104, 0);
        while (worker.outstanding > 0)
            await worker.answer();
        assert.deepEqual(worker.sent.map(([cmd, args]) => `${cmd} ${args.x ?? ""}`), [
            "beginDrag 0", "dragTo 8", "endDrag ", "beginDrag 100", "dragTo 104"]);
    });

    it("adds up wheel notches that wait, zooming about the latest point", async () => {
        const worker = slowWorker();
        const sender = new PassSender(worker.send);
        sender.zoom(10, 10, 120);
        sender.zoom(20, 20, 120);
        sender.zoom(30, 30, -40);
        await worker.answer();
        await worker.answer();
        assert.deepEqual(worker.sent, [["zoom", {x: 10, y: 10, delta: 120}], ["zoom", {x: 30, y: 30, delta: 80}]]);
    });

    it("goes on after a command that failed", async () => {
        const sent = [];
        const sender = new PassSender(cmd => {
            sent.push(cmd);
            return cmd === "dragTo" ? Promise.reject(new Error("gone")) : Promise.resolve();
        });
        sender.dragTo(1, 1);
        sender.command("endDrag");
        await sender.idle();
        assert.deepEqual(sent, ["dragTo", "endDrag"]);
    });

    it("is idle once everything given has been answered", async () => {
        const worker = slowWorker();
        const sender = new PassSender(worker.send);
        sender.dragTo(1, 1);
        let idle = false;
        sender.idle().then(() => {
            idle = true;
        });
        await new Promise(resolve => setTimeout(resolve));
        assert.equal(idle, false);
        await worker.answer();
        assert.equal(idle, true);
    });
});
