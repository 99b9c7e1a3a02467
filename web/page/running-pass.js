// A pass as the page shows it while it runs. The animation locks the
// panel, the picture and the commands at once, and Start reads Stop; a
// drawing that has gone on for long (the worker sends its progress after
// 0.3 s) locks them too. A long pass shows a progress line along the bottom
// of the picture with Cancel (a drawing) or Stop (the animation), and the
// busy cursor; Esc does the same as the button. When the page cannot cancel
// a drawing (no SharedArrayBuffer), the line shows no Cancel.

export class RunningPass {
    constructor({link, texts, panel, exploration, commands, progress}) {
        this.link = link;
        this.texts = texts;
        this.panel = panel;
        this.exploration = exploration;
        this.commands = commands;
        this.progress = progress;  // {line, text, bar, button}
        this.kind = null;          // the pass running, as the state says
        this.lockedFor = null;
        this.long = false;
        progress.button.addEventListener("click", () => this.stop());
    }

    get running() {
        return this.kind;
    }

    stop() {
        if (this.kind !== null)
            this.link.requestStop();
    }

    showState(state) {
        this.kind = state.running ?? null;
        if (this.kind === "animation" && this.lockedFor === null)
            this.lock("animation");
        if (this.kind === null)
            this.end();
    }

    // A progress message: {pass, done, total}.
    showProgress({pass, done, total}) {
        this.kind = pass;
        if (!this.long)
            this.becomeLong(pass);
        const pattern = pass === "animation" ? "Frame %1 of %2 (Esc stops)" : "Drawing row %1 of %2 (Esc cancels)";
        this.progress.text.textContent = this.texts.desktop("RunningPass", pattern, done, total);
        this.progress.bar.max = total;
        this.progress.bar.value = done;
    }

    becomeLong(pass) {
        this.long = true;
        if (this.lockedFor === null)
            this.lock(pass);
        const button = this.progress.button;
        button.textContent = this.texts.desktop("RunningPass", pass === "animation" ? "Stop" : "Cancel");
        // The animation stops between frames even without the stop flag.
        button.hidden = pass !== "animation" && !this.link.canCancel;
        this.progress.line.hidden = false;
        document.body.classList.add("busy");
    }

    lock(pass) {
        this.lockedFor = pass;
        this.commands.locked = true;
        this.panel.lock(pass);
        this.exploration.lock();
        if (pass === "animation")
            this.panel.startButton.textContent = this.texts.desktop("ControlPanel", "Stop");
    }

    // The pass has ended (passEnded, or a state with nothing running).
    end() {
        this.kind = null;
        this.long = false;
        this.progress.line.hidden = true;
        document.body.classList.remove("busy");
        if (this.lockedFor === null)
            return;
        this.lockedFor = null;
        this.commands.locked = false;
        this.panel.unlock();
        this.exploration.unlock();
        this.panel.startButton.textContent = this.texts.desktop("ControlPanel", "Start");
    }

    useTexts(texts) {
        this.texts = texts;
        const start = this.lockedFor === "animation" ? "Stop" : "Start";
        this.panel.startButton.textContent = texts.desktop("ControlPanel", start);
    }
}
