// The picture on a canvas at its exact pixels: the canvas holds the
// picture's pixels as the worker sends them (RGBA, row 0 at the top), and
// is shown one picture pixel on one pixel of the screen, however dense the
// screen (its CSS size is the picture's pixels over devicePixelRatio), with
// no smoothing should the browser scale it all the same.

export const FirstPictureMark = "helicoid-first-picture";

export class PictureView {
    constructor(canvas, area) {
        this.canvas = canvas;
        this.area = area;
        this.context = canvas.getContext("2d", {alpha: false});
        this.shownOnce = false;
        this.fitToScreenPixels();
        this.watchPixelRatio();
    }

    get width() {
        return this.canvas.width;
    }

    get height() {
        return this.canvas.height;
    }

    // A picture message of the worker: {width, height, pixels}.
    show({width, height, pixels}) {
        if (this.canvas.width !== width || this.canvas.height !== height) {
            this.canvas.width = width;
            this.canvas.height = height;
            this.fitToScreenPixels();
        }
        this.context.putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
        if (!this.shownOnce) {
            this.shownOnce = true;
            performance.mark(FirstPictureMark);
        }
    }

    // The canvas's size in CSS pixels: the picture's pixels over the
    // density. The browser puts its corners on whole screen pixels.
    fitToScreenPixels() {
        const ratio = window.devicePixelRatio || 1;
        this.canvas.style.width = `${this.canvas.width / ratio}px`;
        this.canvas.style.height = `${this.canvas.height / ratio}px`;
    }

    // The screen's density changes as the window goes to another screen or
    // the page is zoomed: the picture is sized again for it.
    watchPixelRatio() {
        const query = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
        query.addEventListener("change", () => {
            this.fitToScreenPixels();
            this.watchPixelRatio();
            this.area.dispatchEvent(new Event("pixelratiochange"));
        }, {once: true});
    }

    // The picture area's size in pixels of the screen: the size a fitted
    // picture is drawn at.
    areaScreenPixels() {
        const ratio = window.devicePixelRatio || 1;
        return {
            width: Math.floor(this.area.clientWidth * ratio),
            height: Math.floor(this.area.clientHeight * ratio),
        };
    }

    // A point of the window (a mouse's) in picture pixels, X from the left
    // and Y from the top.
    pictureAt(clientX, clientY) {
        const bounds = this.canvas.getBoundingClientRect();
        return {
            x: (clientX - bounds.left) * this.canvas.width / bounds.width,
            y: (clientY - bounds.top) * this.canvas.height / bounds.height,
        };
    }

    // The picture's exact pixels as a PNG file.
    pngBlob() {
        return new Promise((resolve, reject) =>
            this.canvas.toBlob(blob => blob === null ? reject(new Error("PNG")) : resolve(blob), "image/png"));
    }
}
