import assert from "node:assert/strict";
import {describe, it} from "node:test";

import {decodeBase64Url, encodeBase64Url} from "../../page/base64url.js";
import {setupOfFragment, shareLinkOf} from "../../page/share-link.js";

const Setup = "helicoid-setup 1.0\npreset = cyclic-axial\nx = sin(r)*(4+2*cos(s))\ntitle = Šroubová plocha – úloha 7\n";

describe("base64url", () => {
    const cases = [
        [[], "", "nothing"],
        [[0xfb, 0xff], "-_8", "the two letters that differ from base64, and no padding"],
        [[1, 2, 3], "AQID", "three bytes, four letters"],
        [[104, 105], "aGk", "two bytes"],
    ];
    for (const [bytes, text, why] of cases) {
        it(`encodes ${why}`, () => assert.equal(encodeBase64Url(Uint8Array.from(bytes)), text));
        it(`decodes ${why}`, () => assert.deepEqual([...decodeBase64Url(text)], bytes));
    }
    it("carries every byte value through", () => {
        const bytes = Uint8Array.from({length: 256}, (_, index) => index);
        assert.deepEqual(decodeBase64Url(encodeBase64Url(bytes)), bytes);
    });
    it("carries more than one slice of 32 KiB", () => {
        const bytes = Uint8Array.from({length: 100000}, (_, index) => index * 7 % 256);
        assert.deepEqual(decodeBase64Url(encodeBase64Url(bytes)), bytes);
    });
    const refused = [["a+b/", "base64's own letters"], ["AQID=", "padding"], ["A", "a length no bytes give"], ["AQ ID", "a blank"]];
    for (const [text, why] of refused)
        it(`refuses ${why}`, () => assert.equal(decodeBase64Url(text), null));
});

describe("the share link", () => {
    it("opens the same setup, byte for byte, Czech letters included", () => {
        const link = shareLinkOf("http://127.0.0.1:8000/index.html", Setup);
        const opened = setupOfFragment(new URL(link).hash);
        assert.equal(new TextDecoder().decode(opened.bytes), Setup);
        assert.equal(opened.name, "");
    });
    it("keeps the page's address and replaces a fragment it had", () => {
        const link = shareLinkOf("https://school.example/helicoid/?x=1#setup=old", "a");
        assert.match(link, /^https:\/\/school\.example\/helicoid\/\?x=1#setup=YQ$/);
    });
    it("carries the file's name, blanks and all", () => {
        const link = shareLinkOf("http://127.0.0.1:8000/", Setup, "lekce 7.helicoid");
        assert.equal(setupOfFragment(new URL(link).hash).name, "lekce 7.helicoid");
    });
    it("holds only letters a URL carries as they are", () => {
        const link = shareLinkOf("http://127.0.0.1:8000/", Setup + "?&=#%+/");
        assert.match(new URL(link).hash, /^#setup=[A-Za-z0-9_-]+$/);
    });
    it("finds no setup in a fragment without one", () => {
        assert.equal(setupOfFragment(""), null);
        assert.equal(setupOfFragment("#top"), null);
    });
    it("finds a setup that is not base64url, to say so", () =>
        assert.deepEqual(setupOfFragment("#setup=a+b"), {bytes: null, name: ""}));
});
