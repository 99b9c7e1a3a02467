// The page's commands: what each menu entry and shortcut does, mostly one
// command to the worker. Parts holds the page's pieces (see main.js).

export function addPageCommands(commands, parts) {
    const {link, files, handout, options, fitting, running, share} = parts;
    const send = cmd => () => link.send(cmd);
    const state = () => link.state;

    commands.add("new", {run: () => files.newSetup()});
    commands.add("open", {run: () => files.open()});
    commands.add("save", {run: () => files.save()});
    commands.add("saveAs", {run: () => files.saveAs()});
    commands.add("savePicture", {run: () => parts.savePicture()});
    commands.add("copyPicture", {run: () => parts.copyPicture()});
    commands.add("print", {run: () => handout.print()});
    commands.add("shareLink", {run: () => share()});
    commands.add("install", {run: () => parts.install(), enabled: () => parts.installOffered()});
    commands.add("about", {run: () => parts.about(), duringPass: true});

    commands.add("undo", {run: send("undo"), enabled: () => state()?.document.canUndo ?? false});
    commands.add("redo", {run: send("redo"), enabled: () => state()?.document.canRedo ?? false});
    commands.add("redraw", {run: send("draw")});
    commands.add("resetView", {run: send("resetView")});
    commands.add("startOrStop", {
        run: () => running.running === "animation" ? running.stop() : link.send("animate"),
        duringPass: true,
    });
    commands.add("stopPass", {run: () => running.stop(), enabled: () => running.running !== null, duringPass: true});

    // Showing the panel changes nothing a pass depends on.
    commands.add("togglePanel", {run: () => parts.togglePanel(), checked: () => parts.panelShown(), duringPass: true});
    commands.add("fullScreen", {run: () => parts.toggleFullScreen(), checked: () => document.fullscreenElement !== null});
    commands.add("fitPicture", {run: () => fitting.set(!fitting.on), checked: () => fitting.on});
    commands.add("pictureSize", {run: () => options.size(() => fitting.set(false))});
    commands.add("lineEvery", {run: () => options.lineEvery()});
    commands.add("meshSteps", {run: () => options.meshSteps()});
    commands.add("markedPoints", {run: () => options.markedPoints()});
    commands.add("sideView", {
        run: () => link.send("setOption", {name: "side-view", value: state()?.options.sideView ? "no" : "yes"}),
        checked: () => state()?.options.sideView ?? false,
    });

    const choice = (name, option, value, extra = {}) => commands.add(`${name}-${value}`, {
        run: () => link.send("setOption", {name, value: String(value)}),
        checked: () => String(state()?.options[option]) === String(value),
        radio: true,
        ...extra,
    });
    for (const projection of ["central", "parallel", "monge"])
        choice("projection", "projection", projection);
    for (const style of ["shaded", "shaded-lines", "lines"])
        choice("style", "style", style);
    for (const axis of ["strip", "line", "none"])
        choice("axis", "axis", axis);
    // The speed may change while the animation plays.
    for (const speed of [0, 25, 10, 5])
        choice("speed", "speed", speed, {duringPass: true});
    for (const language of ["cs", "en"])
        commands.add(`language-${language}`, {
            run: () => parts.switchLanguage(language),
            checked: () => parts.texts().language === language,
            radio: true,
            duringPass: true,
        });
}
