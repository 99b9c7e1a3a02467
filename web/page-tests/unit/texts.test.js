import assert from "node:assert/strict";
import {describe, it} from "node:test";

import {Texts, chooseLanguage, fillPattern} from "../../page/texts.js";

describe("chooseLanguage", () => {
    const cases = [
        // [browser's languages, remembered, expected, why]
        [["cs-CZ", "en"], null, "cs", "a Czech browser gets Czech"],
        [["cs"], null, "cs", "plain cs is Czech"],
        [["CS-cz"], null, "cs", "the code's case does not matter"],
        [["en-US", "cs"], null, "en", "only the first choice counts"],
        [["sk-SK", "cs"], null, "en", "Slovak is not Czech"],
        [["de"], null, "en", "anything else is English"],
        [[], null, "en", "no preference is English"],
        [undefined, null, "en", "a browser that says nothing gets English"],
        [["en"], "cs", "cs", "a language chosen before wins"],
        [["cs"], "en", "en", "also over a Czech browser"],
        [["cs"], "de", "cs", "a remembered value that is no language of the page is ignored"],
    ];
    for (const [preferred, remembered, expected, why] of cases)
        it(why, () => assert.equal(chooseLanguage(preferred, remembered), expected));
});

describe("fillPattern", () => {
    const cases = [
        ["Frame %1 of %2 (Esc stops)", [3, 81], "Frame 3 of 81 (Esc stops)", "numbers in order"],
        ["%2 before %1", ["a", "b"], "b before a", "places in any order"],
        ["%1[*] - %2", ["%2.helicoid", "Helicoid"], "%2.helicoid[*] - Helicoid", "a text put in is not filled again"],
        ["%1 and %3", ["x"], "x and %3", "a place without an argument stays"],
        ["100%", [], "100%", "a percent sign alone stays"],
    ];
    for (const [pattern, args, expected, why] of cases)
        it(why, () => assert.equal(fillPattern(pattern, args), expected));
});

describe("Texts", () => {
    const webTexts = {"Share link…": {cs: "Odkaz ke sdílení…"}, "Helicoid could not start: %1": {cs: "Helicoid se nepodařilo spustit: %1"}};
    const czech = new Texts({language: "cs", texts: {PanelLayout: {Typ: "Typ", "Center Dist": "Distance"},
        RunningPass: {"Frame %1 of %2 (Esc stops)": "Snímek %1 z %2 (Esc zastaví)"}}}, webTexts);
    const english = new Texts({language: "en", texts: {PanelLayout: {Typ: "Type"}}}, webTexts);

    it("takes a desktop text by its context and source", () => {
        assert.equal(english.desktop("PanelLayout", "Typ"), "Type");
        assert.equal(czech.desktop("PanelLayout", "Center Dist"), "Distance");
    });
    it("fills a desktop text's places", () =>
        assert.equal(czech.desktop("RunningPass", "Frame %1 of %2 (Esc stops)", 2, 9), "Snímek 2 z 9 (Esc zastaví)"));
    it("shows the source of a text the catalogue lacks, as Qt does", () =>
        assert.equal(czech.desktop("Nowhere", "Redraw"), "Redraw"));
    it("takes a web text in Czech, and its English as it is", () => {
        assert.equal(czech.web("Share link…"), "Odkaz ke sdílení…");
        assert.equal(english.web("Share link…"), "Share link…");
    });
    it("shows a web text without a Czech one in English", () => assert.equal(czech.web("Not there"), "Not there"));
    it("names either kind as Context|text", () => {
        assert.equal(english.named("PanelLayout|Typ"), "Type");
        assert.equal(czech.named("Web|Helicoid could not start: %1", "x"), "Helicoid se nepodařilo spustit: x");
    });
    it("keeps a bar within the source", () =>
        assert.equal(english.named("Nowhere|a|b"), "a|b"));
});
