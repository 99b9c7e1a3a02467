// Printing a handout: one A4 page with the picture across the top and under
// it the caption of what drew it, as the desktop's handout has it (the
// formulas across the page, the limits, projection and style in one column,
// with the axis and the marked points where they are drawn, the view
// angles, eye distance and light in the other, the light alone on a Monge
// sheet, and the title). The
// worker words the caption from the setup the picture was drawn from, with
// the desktop's words in the page's language; the browser's print dialog
// prints it (handout.css lays it out for print only).

// The caption's words, as the desktop's handout passes them to the core.
export function captionWords(texts) {
    const word = source => texts.desktop("ViewHandout", source);
    return {
        limits: word("from %1 to %2"),
        projection: word("Projection"),
        style: word("Style"),
        viewAngles: word("View angles"),
        angles: word("horizontal %1°, vertical %2°"),
        eyeDistance: word("Eye distance"),
        light: word("Light"),
        central: word("central"),
        parallel: word("parallel"),
        monge: word("Monge sheet"),
        shaded: word("shaded"),
        shadedLines: word("shaded, with mesh lines"),
        lines: word("mesh lines"),
        axis: word("Axis"),
        axisLine: word("dash-dot line"),
        axisNone: word("not drawn"),
        mongeSide: word("Monge sheet with side view"),
        points: word("Points (r, s)"),
        point: word("%1 (%2, %3)"),
    };
}

export class Handout {
    constructor({link, dialogs, texts, view, page}) {
        this.link = link;
        this.dialogs = dialogs;
        this.texts = texts;
        this.view = view;
        this.page = page;   // the #Handout element
        this.title = "";
        // Printed from the browser's own menu: the picture alone, as no
        // caption can be asked for in time.
        window.addEventListener("beforeprint", () => {
            if (this.page.childElementCount === 0)
                this.fill(this.view.canvas.toDataURL("image/png"), null);
        });
        window.addEventListener("afterprint", () => this.clear());
    }

    useTexts(texts) {
        this.texts = texts;
    }

    // Asks for the title, lays out the page and opens the print dialog.
    async print() {
        const answer = await this.dialogs.form({
            title: this.texts.desktop("ViewHandout", "Handout"),
            fields: [{label: this.texts.desktop("HandoutDialog", "Title:"), value: this.title}],
        });
        if (answer === null)
            return;
        this.title = answer[0];
        const caption = await this.link.send("caption", {title: this.title, words: captionWords(this.texts)});
        const url = URL.createObjectURL(await this.view.pngBlob());
        const image = this.fill(url, caption);
        await image.decode().catch(() => {});
        window.print();
        URL.revokeObjectURL(url);
    }

    // The page: the picture, then the caption (none for null). Returns the
    // picture's element.
    fill(source, caption) {
        const sheet = element("div", "handout-sheet");
        const frame = element("div", "handout-picture");
        const image = element("img");
        image.src = source;
        image.alt = "";
        frame.append(image);
        sheet.append(frame);
        if (caption !== null)
            sheet.append(captionElement(caption));
        this.page.replaceChildren(sheet);
        return image;
    }

    clear() {
        this.page.replaceChildren();
    }
}

// The caption: {title, formulas, left, right}, each entry [label, text].
function captionElement({title, formulas, left, right}) {
    const caption = element("div", "handout-caption");
    if (title)
        caption.append(element("h1", "handout-title", title));
    const table = element("table");
    for (const [label, text] of formulas) {
        const row = table.insertRow();
        row.append(element("th", "", label), element("td", "formula", text));
        row.cells[1].colSpan = 3;
    }
    for (let index = 0; index < Math.max(left.length, right.length); ++index) {
        const row = table.insertRow();
        for (const entry of [left[index], right[index]])
            row.append(element("th", "", entry?.[0] ?? ""), element("td", "", entry?.[1] ?? ""));
    }
    caption.append(table);
    return caption;
}

function element(tag, className = "", text = "") {
    const made = document.createElement(tag);
    if (className)
        made.className = className;
    if (text)
        made.textContent = text;
    return made;
}
