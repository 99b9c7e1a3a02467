import assert from "node:assert/strict";
import {describe, it} from "node:test";

import {Commands} from "../../page/commands.js";

describe("Commands", () => {
    const make = () => {
        const log = [];
        const commands = new Commands();
        commands.add("redraw", {run: () => log.push("redraw")});
        commands.add("undo", {run: () => log.push("undo"), enabled: () => false});
        commands.add("speed-25", {run: () => log.push("speed"), duringPass: true});
        return {commands, log};
    };

    it("runs an enabled command and says so", () => {
        const {commands, log} = make();
        assert.equal(commands.run("redraw"), true);
        assert.deepEqual(log, ["redraw"]);
    });
    it("does not run a disabled one", () => {
        const {commands, log} = make();
        assert.equal(commands.run("undo"), false);
        assert.deepEqual(log, []);
    });
    it("locks all but what a pass leaves available", () => {
        const {commands, log} = make();
        commands.locked = true;
        assert.equal(commands.run("redraw"), false);
        assert.equal(commands.run("speed-25"), true);
        assert.deepEqual(log, ["speed"]);
    });
    it("refuses a name twice, and names an unknown command", () => {
        const {commands} = make();
        assert.throws(() => commands.add("redraw", {run() {}}), /redraw/);
        assert.throws(() => commands.run("nothing"), /nothing/);
    });
});
