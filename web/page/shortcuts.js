// The keyboard shortcuts: the desktop's keys for the same commands, where a
// browser lets a page have them (Ctrl+N and F11 stay the browser's). In a
// text field, Ctrl+Z and Ctrl+Shift+Z undo the typing in that field, as in
// the desktop's panel, and Ctrl+C copies its text; everywhere else they undo
// and redo the setup and copy the picture (unless text is selected).

export const ShortcutTable = [
    {keys: "F5", command: "redraw"},
    {keys: "Ctrl+0", command: "resetView"},
    {keys: "F4", command: "togglePanel"},
    {keys: "Escape", command: "stopPass"},
    {keys: "Ctrl+Z", command: "undo", fieldKeepsIt: true},
    {keys: "Ctrl+Shift+Z", command: "redo", fieldKeepsIt: true},
    {keys: "Ctrl+O", command: "open"},
    {keys: "Ctrl+S", command: "save"},
    {keys: "Ctrl+Shift+S", command: "saveAs"},
    {keys: "Ctrl+E", command: "savePicture"},
    {keys: "Ctrl+C", command: "copyPicture", fieldKeepsIt: true, selectionKeepsIt: true},
    {keys: "Ctrl+P", command: "print"},
];

// The keys of a keydown event as the table writes them: "Ctrl+Shift+Z",
// "F5". On a Mac, Command stands for Ctrl. Letters and digits are taken by
// their place on the keyboard where the layout writes something else there
// (the Czech layout's top row gives "é" for 0, a Cyrillic one "я" for Z).
export function keysOf(event, isMac = false) {
    const parts = [];
    if (isMac ? event.metaKey : event.ctrlKey)
        parts.push("Ctrl");
    if (event.altKey)
        parts.push("Alt");
    if (event.shiftKey)
        parts.push("Shift");
    parts.push(keyName(event));
    return parts.join("+");
}

function keyName(event) {
    const key = event.key ?? "";
    if (/^[a-z]$/i.test(key))
        return key.toUpperCase();
    const code = event.code ?? "";
    if (/^Digit\d$/.test(code))
        return code.slice(5);
    if (/^Key[A-Z]$/.test(code) && key.length === 1)
        return code.slice(3);
    return key;
}

// Whether Element takes typed text, where the field's own undo comes first.
function isTextField(element) {
    return element?.tagName === "INPUT" || element?.tagName === "TEXTAREA";
}

export class Shortcuts {
    constructor(commands, table = ShortcutTable, isMac = /Mac|iPhone|iPad/.test(globalThis.navigator?.platform ?? "")) {
        this.commands = commands;
        this.table = table;
        this.isMac = isMac;
    }

    // What a menu shows beside a command: its keys, or nothing.
    labelOf(command) {
        const entry = this.table.find(row => row.command === command);
        if (entry === undefined)
            return "";
        return this.isMac ? entry.keys.replace("Ctrl+", "⌘").replace("Shift+", "⇧") : entry.keys;
    }

    // The table's entry for a key event, if any.
    entryFor(event) {
        const keys = keysOf(event, this.isMac);
        return this.table.find(row => row.keys === keys && this.commands.has(row.command));
    }

    // Runs the command of a keydown, and keeps the browser from taking the
    // key for its own. A key in a text field that the field keeps is left
    // to it; Escape is left to the browser when there is nothing to stop.
    handle(event) {
        const entry = this.entryFor(event);
        if (entry === undefined)
            return;
        if (entry.fieldKeepsIt && isTextField(event.target))
            return;
        if (entry.selectionKeepsIt && String(globalThis.getSelection?.() ?? "") !== "")
            return;
        if (entry.keys === "Escape" && !this.commands.enabled(entry.command))
            return;
        event.preventDefault();
        this.commands.run(entry.command);
    }

    listen(target) {
        target.addEventListener("keydown", event => {
            if (!event.defaultPrevented && !event.isComposing)
                this.handle(event);
        });
    }
}
