// The page's dialogs, in place of the desktop's message boxes and small
// input dialogs: one modal <dialog> at a time, answered through a promise.
// Keys typed in a dialog stay in it, so that no shortcut of the page runs
// behind it.

export class Dialogs {
    constructor(element, texts) {
        this.element = element;
        this.texts = texts;
        this.pending = null;  // the answer the dialog shown owes
        element.addEventListener("keydown", event => event.stopPropagation());
        // The close of a dialog replaced by another comes after the other
        // has opened; it is no answer then.
        element.addEventListener("close", () => {
            if (!element.open)
                this.settle(false);
        });
    }

    useTexts(texts) {
        this.texts = texts;
    }

    // A message with OK.
    message(title, message) {
        return this.ask({title, message, buttons: [{text: this.texts.web("OK"), value: "ok", main: true}]});
    }

    // A question: resolves to the value of the button chosen, or "cancel"
    // when the dialog is closed with Esc. Detail is a line to copy (a link),
    // shown selected; Html is markup of the page's own catalogue, shown in
    // place of the message.
    ask({title, message = "", detail, html, buttons}) {
        const form = this.open(title);
        const text = document.createElement("div");
        text.className = "message";
        if (html !== undefined)
            text.innerHTML = html;
        else
            text.textContent = message;
        form.append(text);
        let line = null;
        if (detail !== undefined) {
            line = document.createElement("input");
            line.className = "link";
            line.readOnly = true;
            line.value = detail;
            form.append(line);
        }
        form.append(this.buttonRow(buttons));
        const answer = this.answer(() => this.element.returnValue || "cancel", "cancel");
        line?.select();
        return answer;
    }

    // A small form of number or text fields: resolves to their values, in
    // order (numbers as numbers), or null when it is cancelled. A number
    // outside its field's range keeps the dialog open, as a spin box would
    // not let it in.
    form({title, fields}) {
        const form = this.open(title);
        const grid = document.createElement("div");
        grid.className = "form";
        const inputs = fields.map((field, index) => {
            const label = document.createElement("label");
            const input = document.createElement("input");
            input.id = `DialogField${index}`;
            label.htmlFor = input.id;
            label.textContent = field.label;
            input.type = field.type ?? "text";
            input.value = String(field.value ?? "");
            if (input.type === "number")
                Object.assign(input, {min: field.min, max: field.max, step: 1, required: true});
            grid.append(label, input);
            return input;
        });
        form.append(grid, this.buttonRow([
            {text: this.texts.web("OK"), value: "ok"},
            {text: this.texts.web("Cancel"), value: "cancel", skipsChecks: true},
        ]));
        inputs[0].autofocus = true;
        const answer = this.answer(() => this.element.returnValue !== "ok" ? null
            : inputs.map(input => input.type === "number" ? Number(input.value) : input.value), null);
        inputs[0].select();
        return answer;
    }

    open(title) {
        if (this.element.open) {
            this.settle(true);
            this.element.close();
        }
        this.element.returnValue = "";
        const form = document.createElement("form");
        form.method = "dialog";
        const heading = document.createElement("h2");
        heading.textContent = title;
        form.append(heading);
        this.element.replaceChildren(form);
        return form;
    }

    buttonRow(buttons) {
        const row = document.createElement("div");
        row.className = "buttons";
        for (const {text, value, main, skipsChecks} of buttons) {
            const button = document.createElement("button");
            button.value = value;
            button.textContent = text;
            if (skipsChecks)
                button.formNoValidate = true;
            if (main)
                button.autofocus = true;
            row.append(button);
        }
        return row;
    }

    // Shows the dialog built; resolves to Result() once it is closed, or to
    // Cancelled when another dialog takes its place.
    answer(result, cancelled) {
        const closed = new Promise(resolve => {
            this.pending = {resolve, result, cancelled};
        });
        this.element.showModal();
        return closed;
    }

    settle(replaced) {
        const pending = this.pending;
        this.pending = null;
        pending?.resolve(replaced ? pending.cancelled : pending.result());
    }
}
