import assert from "node:assert/strict";
import {describe, it} from "node:test";

import {Commands} from "../../page/commands.js";
import {ShortcutTable, Shortcuts, keysOf} from "../../page/shortcuts.js";

describe("keysOf", () => {
    const cases = [
        [{key: "F5", code: "F5"}, false, "F5", "a function key"],
        [{key: "z", code: "KeyZ", ctrlKey: true}, false, "Ctrl+Z", "a letter, in upper case"],
        [{key: "Z", code: "KeyZ", ctrlKey: true, shiftKey: true}, false, "Ctrl+Shift+Z", "Shift"],
        [{key: "z", code: "KeyY", ctrlKey: true}, false, "Ctrl+Z", "a QWERTZ layout's Z is taken by its letter"],
        [{key: "é", code: "Digit0", ctrlKey: true}, false, "Ctrl+0", "the Czech layout's 0 key writes é"],
        [{key: "я", code: "KeyZ", ctrlKey: true}, false, "Ctrl+Z", "a Cyrillic layout's key by its place"],
        [{key: "s", code: "KeyS", metaKey: true}, true, "Ctrl+S", "Command on a Mac"],
        [{key: "s", code: "KeyS", ctrlKey: true}, true, "S", "Control on a Mac is no Ctrl"],
        [{key: "Escape", code: "Escape"}, false, "Escape", "Esc"],
        [{key: "o", code: "KeyO", ctrlKey: true, altKey: true}, false, "Ctrl+Alt+O", "Alt is kept, so Ctrl+Alt+O is not Ctrl+O"],
    ];
    for (const [event, isMac, expected, why] of cases)
        it(why, () => assert.equal(keysOf(event, isMac), expected));
});

// A key event with the bits Shortcuts.handle looks at.
function keyEvent(fields, target = {tagName: "CANVAS"}) {
    return {target, defaultPrevented: false, preventDefault() {
        this.defaultPrevented = true;
    }, ...fields};
}

function commandsRunning(log, {running = false} = {}) {
    const commands = new Commands();
    for (const {command} of ShortcutTable)
        commands.add(command, {
            run: () => log.push(command),
            enabled: command === "stopPass" ? () => running : undefined,
            duringPass: command === "stopPass",
        });
    return commands;
}

describe("Shortcuts.handle", () => {
    it("runs the command and keeps the key from the browser", () => {
        const log = [];
        const event = keyEvent({key: "F5", code: "F5"});
        new Shortcuts(commandsRunning(log)).handle(event);
        assert.deepEqual(log, ["redraw"]);
        assert.equal(event.defaultPrevented, true);
    });

    const fieldCases = [
        [{key: "z", code: "KeyZ", ctrlKey: true}, "INPUT", [], false, "Ctrl+Z in a field undoes the field's typing"],
        [{key: "Z", code: "KeyZ", ctrlKey: true, shiftKey: true}, "INPUT", [], false, "and Ctrl+Shift+Z redoes it"],
        [{key: "z", code: "KeyZ", ctrlKey: true}, "CANVAS", ["undo"], true, "elsewhere Ctrl+Z undoes the setup"],
        [{key: "s", code: "KeyS", ctrlKey: true}, "INPUT", ["save"], true, "the file keys work from a field too"],
        [{key: "F5", code: "F5"}, "INPUT", ["redraw"], true, "so does F5, where formulas are typed"],
        [{key: "c", code: "KeyC", ctrlKey: true}, "INPUT", [], false, "Ctrl+C in a field copies its text"],
        [{key: "x", code: "KeyX", ctrlKey: true}, "CANVAS", [], false, "a key of no shortcut is the browser's"],
    ];
    for (const [fields, tag, expected, prevented, why] of fieldCases) {
        it(why, () => {
            const log = [];
            const event = keyEvent(fields, {tagName: tag});
            new Shortcuts(commandsRunning(log)).handle(event);
            assert.deepEqual(log, expected);
            assert.equal(event.defaultPrevented, prevented);
        });
    }

    it("leaves Esc to the browser when no pass runs", () => {
        const log = [];
        const event = keyEvent({key: "Escape", code: "Escape"});
        new Shortcuts(commandsRunning(log)).handle(event);
        assert.deepEqual(log, []);
        assert.equal(event.defaultPrevented, false);
    });

    it("stops a running pass with Esc", () => {
        const log = [];
        new Shortcuts(commandsRunning(log, {running: true})).handle(keyEvent({key: "Escape", code: "Escape"}));
        assert.deepEqual(log, ["stopPass"]);
    });

    it("runs nothing a pass has locked, but still keeps the key", () => {
        const log = [];
        const commands = commandsRunning(log);
        commands.locked = true;
        const event = keyEvent({key: "s", code: "KeyS", ctrlKey: true});
        new Shortcuts(commands).handle(event);
        assert.deepEqual(log, []);
        assert.equal(event.defaultPrevented, true);
    });

    it("labels a command by its keys, the Mac's way on a Mac", () => {
        const commands = commandsRunning([]);
        assert.equal(new Shortcuts(commands, ShortcutTable, false).labelOf("redo"), "Ctrl+Shift+Z");
        assert.equal(new Shortcuts(commands, ShortcutTable, true).labelOf("redo"), "⌘⇧Z");
        assert.equal(new Shortcuts(commands, ShortcutTable, false).labelOf("new"), "");
    });
});
