import assert from "node:assert/strict";
import {describe, it} from "node:test";

import {titleOf} from "../../page/document-title.js";
import {withSetupExtension} from "../../page/setup-files.js";
import {Texts} from "../../page/texts.js";

const english = new Texts({language: "en", texts: {}}, {});
const czech = new Texts({language: "cs", texts: {ViewWindow: {"%1[*] - %2": "%1[*] – %2"}}}, {});

describe("titleOf", () => {
    const cases = [
        [{name: "", modified: false}, english, "Helicoid", "an untitled setup"],
        [{name: "", modified: true}, english, "Helicoid*", "with changes"],
        [{name: "lesson.helicoid", modified: false}, english, "lesson.helicoid - Helicoid", "a file"],
        [{name: "lesson.helicoid", modified: true}, english, "lesson.helicoid* - Helicoid", "a file with changes"],
        [{name: "/work/lesson.helicoid", modified: false}, english, "lesson.helicoid - Helicoid", "the name without its folders"],
        [{name: "lekce.helicoid", modified: true}, czech, "lekce.helicoid* – Helicoid", "the language's dash"],
        [undefined, english, "Helicoid", "before the first state"],
    ];
    for (const [document, texts, expected, why] of cases)
        it(why, () => assert.equal(titleOf(document, texts), expected));
});

describe("withSetupExtension", () => {
    const cases = [
        ["lesson", "lesson.helicoid", "a name without an extension gets the setup file's"],
        ["lesson.helicoid", "lesson.helicoid", "one with it keeps it"],
        ["lesson.txt", "lesson.txt", "one with another keeps that, as the desktop's dialog does"],
        ["lesson 7.", "lesson 7..helicoid", "a dot at the end is no extension"],
        ["v1.2/lesson", "v1.2/lesson.helicoid", "a dot in a folder is no extension"],
    ];
    for (const [name, expected, why] of cases)
        it(why, () => assert.equal(withSetupExtension(name), expected));
});
