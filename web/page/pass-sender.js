// Sends the picture's commands one at a time, so that a drag or the wheel
// never queues passes behind each other: while one is out, a newer drag
// position replaces the one waiting to go, and wheel notches add up; what
// is sent is drawn as the mouse moves, and the last position always is.
// Other commands (the start and end of a drag) wait their turn in order.

export class PassSender {
    // Send(cmd, args) posts a command and resolves when it is answered.
    constructor(send) {
        this.send = send;
        this.queue = [];
        this.busy = false;
    }

    dragTo(x, y) {
        const last = this.waitingLast();
        if (last?.cmd === "dragTo")
            last.args = {x, y};
        else
            this.push("dragTo", {x, y});
    }

    // Notches waiting are added to; the zoom goes about the latest point.
    zoom(x, y, delta) {
        const last = this.waitingLast();
        if (last?.cmd === "zoom")
            last.args = {x, y, delta: last.args.delta + delta};
        else
            this.push("zoom", {x, y, delta});
    }

    command(cmd, args = {}) {
        this.push(cmd, args);
    }

    // Resolves when everything given has been answered.
    idle() {
        return new Promise(resolve => {
            if (!this.busy && this.queue.length === 0)
                resolve();
            else
                this.push(null, resolve);
        });
    }

    waitingLast() {
        return this.queue.at(-1);
    }

    push(cmd, args) {
        this.queue.push({cmd, args});
        this.pump();
    }

    pump() {
        if (this.busy || this.queue.length === 0)
            return;
        const {cmd, args} = this.queue.shift();
        if (cmd === null) {
            args();
            this.pump();
            return;
        }
        this.busy = true;
        Promise.resolve(this.send(cmd, args)).catch(() => {}).finally(() => {
            this.busy = false;
            this.pump();
        });
    }
}
