// The share link: the setup, as a setup file's text, in the page's URL
// fragment ("#setup=<base64url of its UTF-8 bytes>", and "&name=" with the
// file's name when it has one). The fragment never reaches a server, so
// the link works from any static host; opening it opens that setup.

import {decodeBase64Url, encodeBase64Url} from "./base64url.js";

// The link to the page at PageUrl that opens SetupText.
export function shareLinkOf(pageUrl, setupText, name = "") {
    const url = new URL(pageUrl);
    const fragment = new URLSearchParams();
    fragment.set("setup", encodeBase64Url(new TextEncoder().encode(setupText)));
    if (name !== "")
        fragment.set("name", name);
    url.hash = fragment.toString();
    return url.href;
}

// What a page's fragment holds: null when it holds no setup, else {bytes,
// name} (bytes null when the setup is not base64url).
export function setupOfFragment(hash) {
    const fragment = new URLSearchParams(hash.replace(/^#/, ""));
    const encoded = fragment.get("setup");
    if (encoded === null)
        return null;
    return {bytes: decodeBase64Url(encoded), name: fragment.get("name") ?? ""};
}
