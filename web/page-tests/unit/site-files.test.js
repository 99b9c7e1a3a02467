// The site's files as the service worker keeps them and as the page names
// its texts: a file left out of the cache would be missing offline, and a
// text named wrongly would show its English source in Czech.

import assert from "node:assert/strict";
import {spawnSync} from "node:child_process";
import {mkdtempSync, readFileSync, readdirSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {dirname, join} from "node:path";
import {after, before, describe, it} from "node:test";
import {fileURLToPath} from "node:url";

import {Commands} from "../../page/commands.js";
import {MenuBarMenus, PictureMenu, commandsOf} from "../../page/menus.js";
import {addPageCommands} from "../../page/page-commands.js";

const web = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const page = join(web, "page");
// What the build adds to the page's files.
const BuildFiles = ["texts-en.json", "texts-cs.json", "worker.js", "helicoid-core.js", "helicoid-core.wasm"];
// The page's files that are no part of the site a visitor uses.
const NotKept = ["bench.html", "bench.js"];

function cachedFiles() {
    const source = readFileSync(join(page, "service-worker.js"), "utf8");
    const list = /const SiteFiles = \[([^\]]*)\]/.exec(source)[1];
    return [...list.matchAll(/"([^"]+)"/g)].map(match => match[1]);
}

describe("the service worker's files", () => {
    it("are every file of the page and of the build, and nothing else", () => {
        const expected = [...readdirSync(page).filter(file => !NotKept.includes(file) && file !== "service-worker.js"),
            ...BuildFiles, "./"].sort();
        assert.deepEqual([...cachedFiles()].sort(), expected);
    });
});

describe("the texts the page names", () => {
    let folder;
    const catalogues = {};
    const webTexts = JSON.parse(readFileSync(join(page, "web-texts.json"), "utf8"));

    before(() => {
        folder = mkdtempSync(join(tmpdir(), "helicoid-texts-"));
        const made = spawnSync("python3", [join(web, "make-texts.py"), join(web, "..", "translations"), folder]);
        assert.equal(made.status, 0, String(made.stderr));
        for (const language of ["en", "cs"])
            catalogues[language] = JSON.parse(readFileSync(join(folder, `texts-${language}.json`), "utf8")).texts;
    });
    after(() => rmSync(folder, {recursive: true, force: true}));

    // Every name "Context|text" and every texts.desktop / texts.web call
    // with literal texts in the page's files.
    function namedTexts() {
        const names = new Set();
        for (const file of readdirSync(page).filter(name => /\.(js|html)$/.test(name))) {
            const source = readFileSync(join(page, file), "utf8");
            for (const match of source.matchAll(/"((?:Web|[A-Z][A-Za-z]+)\|[^"]+)"/g))
                names.add(match[1]);
            for (const match of source.matchAll(/desktop\("([A-Za-z]+)", "((?:[^"\\]|\\.)*)"/g))
                names.add(`${match[1]}|${JSON.parse(`"${match[2]}"`)}`);
            for (const match of source.matchAll(/\.web\("((?:[^"\\]|\\.)*)"/g))
                names.add(`Web|${JSON.parse(`"${match[1]}"`)}`);
        }
        for (const match of readFileSync(join(page, "field-readings.js"), "utf8").matchAll(/\["\w+", "([^"]+)"\]/g))
            names.add(`FieldReadings|${match[1]}`);
        return [...names];
    }

    it("finds the texts it checks", () => assert.ok(namedTexts().length > 60, namedTexts().length));

    it("are each in both catalogues, or in the web texts with a Czech one", () => {
        const missing = [];
        for (const name of namedTexts()) {
            const bar = name.indexOf("|");
            const [context, text] = [name.slice(0, bar), name.slice(bar + 1)];
            if (context === "Web") {
                if (webTexts[text]?.cs === undefined)
                    missing.push(name);
            } else {
                for (const language of ["en", "cs"])
                    if (catalogues[language][context]?.[text] === undefined)
                        missing.push(`${language}: ${name}`);
            }
        }
        assert.deepEqual(missing, []);
    });

    it("leave no web text unused", () => {
        const used = new Set(namedTexts().filter(name => name.startsWith("Web|")).map(name => name.slice(4)));
        assert.deepEqual(Object.keys(webTexts).filter(text => !used.has(text)), []);
    });
});

describe("the menus", () => {
    it("name only commands the page has", () => {
        const commands = new Commands();
        addPageCommands(commands, {});
        const unknown = [...commandsOf(MenuBarMenus), ...commandsOf(PictureMenu)].filter(name => !commands.has(name));
        assert.deepEqual(unknown, []);
    });
});
