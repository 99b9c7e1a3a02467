// The site's service worker. It keeps every file of the site, so that the
// page works offline once it has been visited, and it adds to every
// response it serves the two headers that make the page cross-origin
// isolated (Cross-Origin-Opener-Policy and -Embedder-Policy), which a
// SharedArrayBuffer needs (the flag that cancels a pass) and which a plain
// static host does not send.
//
// Files are taken from the network while there is one, so that a new
// version of the site is seen at once, and from the cache without it.

const CacheName = "helicoid";

// Every file of the site: the page's files, the catalogues the build makes
// of the desktop's translations, and the core the build compiles.
const SiteFiles = [
    "./",
    "index.html",
    "style.css",
    "panel.css",
    "menus.css",
    "handout.css",
    "main.js",
    "base64url.js",
    "commands.js",
    "dialogs.js",
    "document-title.js",
    "downloads.js",
    "field-readings.js",
    "formula-marks.js",
    "handout.js",
    "menu-bar.js",
    "menus.js",
    "notice.js",
    "offline.js",
    "options-dialogs.js",
    "page-commands.js",
    "panel.js",
    "pass-sender.js",
    "picture-exploration.js",
    "picture-fitting.js",
    "picture-view.js",
    "running-pass.js",
    "setup-files.js",
    "share-link.js",
    "shortcuts.js",
    "spin-value.js",
    "texts.js",
    "wheel-delta.js",
    "worker-link.js",
    "web-texts.json",
    "texts-en.json",
    "texts-cs.json",
    "manifest.webmanifest",
    "icon-192.png",
    "icon-512.png",
    "worker.js",
    "helicoid-core.js",
    "helicoid-core.wasm",
];

self.addEventListener("install", event => {
    // Each file on its own: one that is missing must not leave the others
    // out of the cache.
    event.waitUntil(caches.open(CacheName).then(cache =>
        Promise.allSettled(SiteFiles.map(file => cache.add(new Request(file, {cache: "reload"}))))));
    self.skipWaiting();
});

self.addEventListener("activate", event => {
    // The page that installed the worker is served by it from now on.
    event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", event => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith(serve(request));
});

async function serve(request) {
    const cache = await caches.open(CacheName);
    try {
        const response = await fetch(request);
        if (response.ok && !response.redirected)
            await cache.put(request, response.clone());
        return isolated(response);
    } catch (failure) {
        // Offline: the site as it was last seen. The fragment and the
        // query (a share link's, a benchmark's) do not name another file.
        const kept = await cache.match(request, {ignoreSearch: true})
            ?? (request.mode === "navigate" ? await cache.match("./") : undefined);
        if (kept === undefined)
            throw failure;
        return isolated(kept);
    }
}

// The response with the headers of cross-origin isolation.
function isolated(response) {
    if (response.status === 0)
        return response;  // opaque: nothing of it can be changed
    const headers = new Headers(response.headers);
    headers.set("Cross-Origin-Opener-Policy", "same-origin");
    headers.set("Cross-Origin-Embedder-Policy", "require-corp");
    return new Response(response.body, {status: response.status, statusText: response.statusText, headers});
}
