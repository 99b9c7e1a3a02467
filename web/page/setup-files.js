// New, Open, Save and Save As for setup files (.helicoid), through the
// worker, which reads and writes them byte for byte as the desktop does.
// Open takes a file the user picks (or drops on the page, or a link holds);
// Save hands the worker's bytes to the browser as a download under the
// document's name. New, Open and opening a link first ask about changes not
// saved: Save, Discard or Cancel.

import {baseName} from "./document-title.js";
import {download} from "./downloads.js";

const DefaultName = "helicoid.helicoid";

// A name typed without an extension gets the setup file's.
export function withSetupExtension(name) {
    return /\.[^./]+$/.test(name) ? name : `${name}.helicoid`;
}

export class SetupFiles {
    constructor({link, dialogs, texts, fileInput}) {
        this.link = link;
        this.dialogs = dialogs;
        this.texts = texts;
        this.fileInput = fileInput;
        fileInput.addEventListener("change", () => {
            const file = fileInput.files[0];
            fileInput.value = "";
            if (file !== undefined)
                this.openFile(file);
        });
    }

    useTexts(texts) {
        this.texts = texts;
    }

    get document() {
        return this.link.state?.document ?? {name: "", modified: false};
    }

    text(source, ...args) {
        return this.texts.desktop("SetupCommands", source, ...args);
    }

    async newSetup() {
        if (await this.mayDiscardChanges())
            await this.link.send("new");
    }

    // Asked before the file is chosen, so that Cancel costs no dialog.
    async open() {
        if (await this.mayDiscardChanges())
            this.fileInput.click();
    }

    // A file dropped on the page, or handed to the installed app.
    async openDropped(file) {
        if (await this.mayDiscardChanges())
            await this.openFile(file);
    }

    async openFile(file) {
        return this.openBytes(await file.arrayBuffer(), file.name);
    }

    // Opens a setup file's bytes; says whether it was opened. A file that
    // cannot be read leaves the setup as it was, and says why.
    async openBytes(bytes, name) {
        const result = await this.link.send("open", {bytes, name}, [bytes]);
        const title = this.text("Open setup");
        if (!result.ok) {
            await this.dialogs.message(title, this.text("The setup could not be opened.\n\n%1", result.error));
            return false;
        }
        if (result.warnings?.length > 0)
            await this.dialogs.message(title, this.text("The setup was opened; some lines were skipped.\n\n%1",
                result.warnings.join("\n")));
        return true;
    }

    async save() {
        const name = baseName(this.document.name);
        return name === "" ? this.saveAs() : this.write(name);
    }

    async saveAs() {
        const suggested = baseName(this.document.name) || DefaultName;
        const answer = await this.dialogs.form({
            title: this.text("Save setup"),
            fields: [{label: this.texts.web("File name:"), value: suggested}],
        });
        const name = answer?.[0].trim() ?? "";
        return name === "" ? false : this.write(withSetupExtension(name));
    }

    async write(name) {
        const result = await this.link.send("save", {name});
        if (!result.ok) {
            await this.dialogs.message(this.text("Save setup"), this.text("The setup could not be saved.\n\n%1", result.error));
            return false;
        }
        download(new Blob([result.bytes], {type: "application/x-helicoid"}), name);
        return true;
    }

    // Whether the setup may be replaced: yes when it holds no unsaved
    // changes, or the user saves or discards them.
    async mayDiscardChanges() {
        if (!this.document.modified)
            return true;
        const name = baseName(this.document.name);
        const answer = await this.dialogs.ask({
            title: this.text("Unsaved changes"),
            message: name === "" ? this.text("The panel has changes that are not saved. Save them?")
                : this.text("The panel has changes that are not saved. Save them to %1?", name),
            buttons: [
                {text: this.texts.web("Save"), value: "save", main: true},
                {text: this.texts.web("Discard"), value: "discard"},
                {text: this.texts.web("Cancel"), value: "cancel"},
            ],
        });
        if (answer === "save")
            return this.save();
        return answer === "discard";
    }
}
