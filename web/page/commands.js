// The page's commands by name: what the menus, the keyboard shortcuts and
// the picture's context menu run. While a pass runs the commands are locked,
// but for those a pass leaves available (the animation's speed, the
// language, showing the panel), as the desktop's windows lock their actions.

export class Commands {
    constructor() {
        this.table = new Map();
        this.locked = false;
    }

    // Command: {run, enabled?, checked?, radio?, duringPass?}. Enabled and
    // checked are asked each time a menu shows the command; checked is
    // undefined for a command that is not a choice.
    add(name, command) {
        if (this.table.has(name))
            throw new Error(`the command ${name} is there already`);
        this.table.set(name, command);
    }

    get(name) {
        const command = this.table.get(name);
        if (command === undefined)
            throw new Error(`no command ${name}`);
        return command;
    }

    has(name) {
        return this.table.has(name);
    }

    enabled(name) {
        const command = this.get(name);
        if (this.locked && !command.duringPass)
            return false;
        return command.enabled?.() ?? true;
    }

    // Runs the command if it is enabled; says whether it ran.
    run(name) {
        if (!this.enabled(name))
            return false;
        this.get(name).run();
        return true;
    }
}
