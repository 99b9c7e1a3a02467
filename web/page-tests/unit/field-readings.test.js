import assert from "node:assert/strict";
import {describe, it} from "node:test";

import {lineOf} from "../../page/field-readings.js";
import {Texts} from "../../page/texts.js";

const english = new Texts({language: "en", texts: {FieldReadings: {"Center distance": "Eye distance"}}}, {});
const czech = new Texts({language: "cs", texts: {FieldReadings: {
    "a number, read as typed": "číslo, čte se tak, jak je napsáno", "Read as written": "Čte se tak, jak je napsán"}}}, {});

describe("the reading line", () => {
    const cases = [
        ["FormulaX", {reading: "Read as: sin(r^2)", warnings: ["w"]}, english, "x(r,s) — Read as: sin(r^2)",
            "a formula with its reading, warnings or not"],
        ["FormulaZ", {reading: "", warnings: []}, czech, "z(r,s) — Čte se tak, jak je napsán",
            "a formula the worker could not read"],
        ["S2", {reading: "", warnings: []}, czech, "s2 — číslo, čte se tak, jak je napsáno", "a number read as typed"],
        ["EyeDistance", {reading: "", warnings: ["'4O' is read as 4"]}, english, "Eye distance",
            "a number read otherwise: the name alone, the reasons below it"],
    ];
    for (const [field, reading, texts, expected, why] of cases)
        it(why, () => assert.equal(lineOf(field, reading, texts), expected));
});
