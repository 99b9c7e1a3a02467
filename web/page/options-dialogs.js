// The view options asked for in a dialog, as the desktop asks for them:
// the mesh line's spacing (1 to 1000), the mesh steps along r and s (1 to
// 1000 each), the picture's size in pixels (16 to 8000 each) and the
// marked points (R,S; R,S as the setup file writes them). Each is sent as
// the setup file writes it; a value the worker refuses is shown with its
// reason.

export const LineEveryRange = {min: 1, max: 1000};
export const MeshStepsRange = {min: 1, max: 1000};
export const PictureSideRange = {min: 16, max: 8000};

export class OptionsDialogs {
    constructor({link, dialogs, texts}) {
        this.link = link;
        this.dialogs = dialogs;
        this.texts = texts;
    }

    useTexts(texts) {
        this.texts = texts;
    }

    get options() {
        return this.link.state.options;
    }

    async lineEvery() {
        const text = source => this.texts.desktop("DrawingMenu", source);
        const answer = await this.dialogs.form({
            title: text("Line every"),
            fields: [{label: text("A mesh line along every K-th grid line, K:"), type: "number",
                ...LineEveryRange, value: this.options.lineEvery}],
        });
        if (answer !== null)
            await this.set("line-every", String(answer[0]), text("Line every"));
    }

    async meshSteps() {
        const text = source => this.texts.desktop("PictureViewCommands", source);
        const answer = await this.dialogs.form({
            title: text("Mesh steps"),
            fields: [
                {label: text("Cells along r:"), type: "number", ...MeshStepsRange, value: this.options.stepsR},
                {label: text("Cells along s:"), type: "number", ...MeshStepsRange, value: this.options.stepsS},
            ],
        });
        if (answer !== null)
            await this.set("mesh", `${answer[0]},${answer[1]}`, text("Mesh steps"));
    }

    // The points in one line, as the setup file's marks; an empty line for
    // none.
    async markedPoints() {
        const title = this.texts.desktop("MarkedPointsDialog", "Marked points");
        const present = this.options.marks === "none" ? "" : this.options.marks;
        const answer = await this.dialogs.form({
            title,
            fields: [{label: this.texts.web("Points as r,s, separated by semicolons (-3,2; 1.5,4):"),
                value: present}],
        });
        if (answer !== null)
            await this.set("marks", answer[0].trim() === "" ? "none" : answer[0], title);
    }

    // A size of its own ends fitting the picture to the page.
    async size(stopFitting) {
        const title = this.texts.web("Picture size");
        const answer = await this.dialogs.form({
            title,
            fields: [
                {label: this.texts.web("Width:"), type: "number", ...PictureSideRange, value: this.options.width},
                {label: this.texts.web("Height:"), type: "number", ...PictureSideRange, value: this.options.height},
            ],
        });
        if (answer === null)
            return;
        await stopFitting();
        await this.set("size", `${answer[0]}x${answer[1]}`, title);
    }

    async set(name, value, title) {
        const refused = await this.link.send("setOption", {name, value});
        if (refused)
            await this.dialogs.message(title, refused);
    }
}
