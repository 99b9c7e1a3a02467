// A short line at the bottom of the page that goes by itself: a link
// copied, the site ready offline.

const ShownMilliseconds = 4000;

export class Notice {
    constructor(element) {
        this.element = element;
        this.timer = null;
    }

    show(text) {
        clearTimeout(this.timer);
        this.element.textContent = text;
        this.element.hidden = false;
        this.timer = setTimeout(() => {
            this.element.hidden = true;
        }, ShownMilliseconds);
    }
}
