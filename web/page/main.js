// The page: makes its pieces, wires them to the worker and to each other,
// and opens a shared setup the address holds. All computing is the
// worker's; the page sends commands and shows what comes back.

import {Commands} from "./commands.js";
import {Dialogs} from "./dialogs.js";
import {baseName, titleOf} from "./document-title.js";
import {download} from "./downloads.js";
import {FieldReadings} from "./field-readings.js";
import {showFormulaMarks} from "./formula-marks.js";
import {Handout} from "./handout.js";
import {MenuBar, openMenuAt} from "./menu-bar.js";
import {MenuBarMenus, PictureMenu} from "./menus.js";
import {Notice} from "./notice.js";
import {startServiceWorker, watchInstallOffer, watchOfflineReady} from "./offline.js";
import {OptionsDialogs} from "./options-dialogs.js";
import {addPageCommands} from "./page-commands.js";
import {ControlPanel} from "./panel.js";
import {PictureExploration} from "./picture-exploration.js";
import {PictureFitting} from "./picture-fitting.js";
import {PictureView} from "./picture-view.js";
import {RunningPass} from "./running-pass.js";
import {SetupFiles} from "./setup-files.js";
import {setupOfFragment, shareLinkOf} from "./share-link.js";
import {Shortcuts} from "./shortcuts.js";
import {Texts, chooseLanguage, loadTexts, rememberLanguage, rememberedLanguage} from "./texts.js";
import {WorkerLink} from "./worker-link.js";

const byId = id => document.getElementById(id);

// The texts of a language; without its files the sources show (English).
function textsOf(language) {
    return loadTexts(language).catch(() => new Texts({language, texts: {}}, {}));
}

function showTexts(texts) {
    document.documentElement.lang = texts.language;
    texts.applyTo(document);
}

async function main() {
    if (await startServiceWorker())
        return;
    const language = chooseLanguage(navigator.languages, rememberedLanguage(localStorage));
    // The core loads while the texts do; its first picture is shown as
    // soon as it comes.
    const link = WorkerLink.start(language);
    const view = new PictureView(byId("Picture"), byId("PictureArea"));
    link.on("picture", message => view.show(message));
    const texts = await textsOf(language);
    showTexts(texts);
    const page = makePage(link, texts, view);
    page.panel.fitCaptions();
    const program = () => page.texts.desktop("PlatformActions", "Helicoid");

    link.on("state", ({state}) => page.showState(state));
    if (link.state !== null)
        page.showState(link.state);
    link.on("progress", message => page.running.showProgress(message));
    link.on("passEnded", () => page.running.end());
    link.on("fault", ({text}) => page.dialogs.message(program(), text));
    watchOfflineReady(localStorage, () => page.notice.show(page.texts.web("Helicoid now works offline too.")));

    // The worker could not be loaded (or stops later): nothing can be drawn.
    const failed = reason => page.dialogs.message(program(), page.texts.web("Helicoid could not start: %1", reason));
    try {
        await link.started;
    } catch (failure) {
        failed(failure.message);
        return;
    }
    link.on("failure", ({reason}) => failed(reason));
    if (page.fitting.remembered) {
        await page.fitting.set(true);
        await link.send("makeStartingPoint");
    }
    page.readings.readAll();
    await openSharedSetup(page, location.hash, false);
    window.addEventListener("hashchange", () => openSharedSetup(page, location.hash, true));
    acceptFiles(page);
}

// Every piece of the page, made and wired to the worker. Page.texts are
// the texts of the language shown.
function makePage(link, texts, view) {
    const page = {link, view, texts};
    page.dialogs = new Dialogs(byId("Dialog"), texts);
    page.notice = new Notice(byId("Notice"));
    page.commands = new Commands();
    page.panel = new ControlPanel(byId("Panel"), link, {startOrStop: () => page.commands.run("startOrStop")});
    page.shortcuts = new Shortcuts(page.commands);
    const menuContext = {texts, commands: page.commands, shortcuts: page.shortcuts};
    page.exploration = new PictureExploration(page.view, link, {
        openMenu: (x, y) => openMenuAt(PictureMenu, menuContext, x, y),
    });
    page.readings = new FieldReadings(page.panel, link, texts);
    page.running = new RunningPass({
        link, texts, panel: page.panel, exploration: page.exploration, commands: page.commands,
        progress: {line: byId("PassProgress"), text: byId("PassProgressText"), bar: byId("PassProgressBar"),
            button: byId("PassProgressButton")},
    });
    page.files = new SetupFiles({link, dialogs: page.dialogs, texts, fileInput: byId("OpenFileInput")});
    page.handout = new Handout({link, dialogs: page.dialogs, texts, view: page.view, page: byId("Handout")});
    page.options = new OptionsDialogs({link, dialogs: page.dialogs, texts});
    page.fitting = new PictureFitting({link, view: page.view, area: byId("PictureArea"),
        isRunning: () => page.running.running !== null, storage: localStorage});
    let installOffered = false;
    const install = watchInstallOffer(offered => {
        installOffered = offered;
    });

    addPageCommands(page.commands, {
        ...page,
        texts: () => page.texts,
        share: () => shareLink(page),
        savePicture: async () => download(await page.view.pngBlob(), pictureName(link.state)),
        copyPicture: () => navigator.clipboard?.write([new ClipboardItem({"image/png": page.view.pngBlob()})]),
        install,
        installOffered: () => installOffered,
        about: () => page.dialogs.ask({
            title: page.texts.desktop("AboutBox", "About Helicoid"),
            html: aboutText(page.texts, link.version),
            buttons: [{text: page.texts.web("OK"), value: "ok", main: true}],
        }),
        togglePanel: () => {
            page.panel.root.hidden = !page.panel.root.hidden;
        },
        panelShown: () => !page.panel.root.hidden,
        toggleFullScreen: () => document.fullscreenElement === null
            ? document.documentElement.requestFullscreen().catch(() => {}) : document.exitFullscreen(),
        switchLanguage: language => switchLanguage(page, language),
    });
    page.menuBar = new MenuBar(byId("MenuBar"), MenuBarMenus, menuContext);
    page.menuContext = menuContext;
    page.shortcuts.listen(document);
    page.showState = state => {
        page.panel.showState(state);
        // The tooltip of the fields a sheet does not use, the desktop panel's.
        page.panel.showWhatApplies(state.options.projection === "monge", page.texts.desktop("ControlPanel", "Not used on a Monge sheet:\nits front view and plan are seen from the front\nand from above, at the scale that fills the picture."));
        page.readings.showState(state);
        showFormulaMarks(page.panel, state.marks);
        page.running.showState(state);
        document.title = titleOf(state.document, page.texts);
    };
    // Leaving the page with changes not saved: the browser asks.
    window.addEventListener("beforeunload", event => {
        if (link.state?.document.modified) {
            event.preventDefault();
            event.returnValue = "";
        }
    });
    return page;
}

// The picture's file name: the setup's name with .png, else helicoid.png.
function pictureName(state) {
    const setupName = baseName(state?.document.name ?? "").replace(/\.helicoid$/i, "");
    return `${setupName || "helicoid"}.png`;
}

// The About box's text, by its source in the desktop's AboutBox.
const AboutSource = "<h3>Helicoid %1</h3><p>Draws helicoidal (screw) surfaces, and any parametric surface "
    + "x(r,s), y(r,s), z(r,s), in central perspective with flat shading.</p><p>Helicoid is free software "
    + "under the GNU General Public License, version 3 or (at your option) any later version "
    + "(GPL-3.0-or-later). It comes with no warranty.</p>";

function aboutText(texts, version) {
    return texts.desktop("AboutBox", AboutSource, version);
}

async function switchLanguage(page, language) {
    rememberLanguage(localStorage, language);
    const texts = await textsOf(language);
    page.texts = texts;
    showTexts(texts);
    page.panel.fitCaptions();
    page.menuContext.texts = texts;
    page.menuBar.texts = texts;
    for (const part of [page.dialogs, page.running, page.files, page.handout, page.options])
        part.useTexts(texts);
    // The worker's texts follow: the type list, the marks, the readings.
    await page.link.send("language", {language});
    page.readings.readAll(texts);
    if (page.link.state !== null)
        document.title = titleOf(page.link.state.document, texts);
}

// Shows the share link of the setup as it stands, to copy.
async function shareLink(page) {
    const texts = page.texts;
    const text = await page.link.send("setupText");
    const url = shareLinkOf(location.href, text, baseName(page.link.state?.document.name ?? ""));
    const answer = await page.dialogs.ask({
        title: texts.web("Share link"),
        message: texts.web("This link opens the setup as it stands now:"),
        detail: url,
        buttons: [
            {text: texts.web("Copy"), value: "copy", main: true},
            {text: texts.web("Close"), value: "close"},
        ],
    });
    if (answer !== "copy")
        return;
    try {
        await navigator.clipboard.writeText(url);
        page.notice.show(texts.web("The link is copied."));
    } catch {
        page.notice.show(texts.web("The link could not be copied; select it and copy it by hand."));
    }
}

// Opens the setup a share link holds. A link followed in the open page asks
// first about changes not saved.
async function openSharedSetup(page, hash, asking) {
    const shared = setupOfFragment(hash);
    if (shared === null)
        return;
    if (asking && !await page.files.mayDiscardChanges())
        return;
    const texts = page.texts;
    if (shared.bytes === null) {
        await page.dialogs.message(texts.desktop("SetupCommands", "Open setup"),
            texts.web("The link does not hold a setup that can be opened."));
        return;
    }
    await page.files.openBytes(shared.bytes.buffer, shared.name || "helicoid.helicoid");
}

// A setup file dropped on the page, or opened with the installed app.
function acceptFiles(page) {
    const locked = () => page.commands.locked;
    document.addEventListener("dragover", event => {
        if (event.dataTransfer.types.includes("Files"))
            event.preventDefault();
    });
    document.addEventListener("drop", event => {
        const file = event.dataTransfer.files[0];
        if (file === undefined)
            return;
        event.preventDefault();
        if (!locked())
            page.files.openDropped(file);
    });
    window.launchQueue?.setConsumer(async parameters => {
        const handle = parameters.files?.[0];
        if (handle !== undefined && !locked())
            page.files.openDropped(await handle.getFile());
    });
}

main();
