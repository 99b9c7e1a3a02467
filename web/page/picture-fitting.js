// "Fit picture to window": the picture is drawn at the size of the picture
// area in pixels of the screen, never scaled, with y2 in its proportion;
// again whenever the area's size (or the screen's density) changes and
// rests. The choice is remembered in this browser, as the desktop keeps it.

const RefitMilliseconds = 150;
const RememberedKey = "helicoid-fit-picture";

export class PictureFitting {
    constructor({link, view, area, isRunning, storage}) {
        this.link = link;
        this.view = view;
        this.area = area;
        this.isRunning = isRunning;
        this.storage = storage;
        this.timer = null;
        this.on = false;
        new ResizeObserver(() => this.refitSoon()).observe(area);
        area.addEventListener("pixelratiochange", () => this.refitSoon());
    }

    // Whether the choice was on when the page was last left.
    get remembered() {
        try {
            return this.storage?.getItem(RememberedKey) === "1";
        } catch {
            return false;
        }
    }

    async set(on) {
        this.on = on;
        this.area.classList.toggle("fitting", on);
        try {
            this.storage?.setItem(RememberedKey, on ? "1" : "0");
        } catch {
            // Not remembered; the choice holds for this visit.
        }
        clearTimeout(this.timer);
        if (on)
            await this.refit();
        else
            await this.link.send("stopFitting");
    }

    refitSoon() {
        if (!this.on)
            return;
        clearTimeout(this.timer);
        this.timer = setTimeout(() => this.refit(), RefitMilliseconds);
    }

    // A pass in progress draws into the picture: it is fitted after.
    async refit() {
        if (!this.on)
            return;
        if (this.isRunning()) {
            this.refitSoon();
            return;
        }
        const size = this.view.areaScreenPixels();
        const fitted = this.link.state?.fitted;
        if (fitted?.width === size.width && fitted?.height === size.height)
            return;
        await this.link.send("fitTo", size);
    }
}
