// Exploring the picture by hand: dragging with the left button turns the
// view (the worker's beginDrag, dragTo, endDrag, in whole picture pixels,
// a degree every four), and the wheel zooms about the point under the
// cursor. Each position is drawn as the mouse moves, one pass at a time
// (PassSender). The right button opens the picture's menu.

import {PassSender} from "./pass-sender.js";
import {notchDelta} from "./wheel-delta.js";

export class PictureExploration {
    constructor(view, link, {openMenu}) {
        this.view = view;
        this.sender = new PassSender((cmd, args) =>
            link.send(cmd, cmd === "zoom" ? {...args, delta: Math.round(args.delta)} : args));
        this.dragging = null;  // the pointer that drags, while one does
        this.locked = false;
        const canvas = view.canvas;
        canvas.addEventListener("pointerdown", event => this.press(event));
        canvas.addEventListener("pointermove", event => this.move(event));
        canvas.addEventListener("pointerup", event => this.release(event));
        canvas.addEventListener("pointercancel", () => this.endDrag());
        canvas.addEventListener("lostpointercapture", () => this.endDrag());
        // Not passive: the page itself must not scroll or zoom meanwhile.
        canvas.addEventListener("wheel", event => this.wheel(event), {passive: false});
        canvas.addEventListener("contextmenu", event => {
            event.preventDefault();
            if (!this.locked)
                openMenu(event.clientX, event.clientY);
        });
    }

    wholePixels(event) {
        const {x, y} = this.view.pictureAt(event.clientX, event.clientY);
        return {x: Math.floor(x), y: Math.floor(y)};
    }

    press(event) {
        if (event.button !== 0 || this.locked)
            return;
        event.preventDefault();
        // A press while dragging (the release went elsewhere) starts afresh.
        this.endDrag();
        this.view.canvas.setPointerCapture(event.pointerId);
        this.dragging = event.pointerId;
        this.view.canvas.classList.add("dragging");
        const {x, y} = this.wholePixels(event);
        this.sender.command("beginDrag", {x, y});
    }

    move(event) {
        if (event.pointerId !== this.dragging)
            return;
        const {x, y} = this.wholePixels(event);
        this.sender.dragTo(x, y);
    }

    // The release's position is drawn before the drag ends.
    release(event) {
        if (event.pointerId !== this.dragging)
            return;
        const {x, y} = this.wholePixels(event);
        this.sender.dragTo(x, y);
        this.endDrag();
    }

    endDrag() {
        if (this.dragging === null)
            return;
        const pointer = this.dragging;
        this.dragging = null;
        this.view.canvas.classList.remove("dragging");
        if (this.view.canvas.hasPointerCapture(pointer))
            this.view.canvas.releasePointerCapture(pointer);
        this.sender.command("endDrag");
    }

    wheel(event) {
        event.preventDefault();
        if (this.locked)
            return;
        const delta = notchDelta(event);
        if (delta === 0)
            return;
        const {x, y} = this.view.pictureAt(event.clientX, event.clientY);
        this.sender.zoom(x, y, delta);
    }

    // A pass locks the picture: a drag going on ends.
    lock() {
        this.locked = true;
        this.endDrag();
    }

    unlock() {
        this.locked = false;
    }
}
