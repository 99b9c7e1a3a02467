// The service worker (service-worker.js): the site offline once visited,
// and cross-origin isolated on any static host. Where the host sends no
// isolation headers, the page is reloaded once when the worker first takes
// it over, so that the worker's headers apply; the reload is not repeated
// within the visit, so a browser that refuses isolation still gets the page,
// without cancelling.

const ReloadedKey = "helicoid-reloaded-for-isolation";
// How long the page waits for a new service worker before it starts
// without isolation.
const TakeOverMilliseconds = 4000;

// Registers the service worker; resolves to true when the page is about to
// reload (and should start nothing), else false.
export async function startServiceWorker() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext)
        return false;
    let registration;
    try {
        registration = navigator.serviceWorker.register("service-worker.js");
    } catch {
        return false;
    }
    registration.catch(() => {});
    if (window.crossOriginIsolated)
        return false;
    if (sessionStorage.getItem(ReloadedKey) !== null)
        return false;
    if (navigator.serviceWorker.controller === null && !await takenOver())
        return false;
    sessionStorage.setItem(ReloadedKey, "1");
    location.reload();
    return true;
}

// Resolves to whether the new worker took the page over in time.
function takenOver() {
    return new Promise(resolve => {
        const timer = setTimeout(() => resolve(false), TakeOverMilliseconds);
        navigator.serviceWorker.addEventListener("controllerchange", () => {
            clearTimeout(timer);
            resolve(true);
        }, {once: true});
    });
}

// The browser offers to install the site as an app: the Install command
// runs its prompt. OnOffer is told whether the offer stands.
export function watchInstallOffer(onOffer) {
    let offer = null;
    window.addEventListener("beforeinstallprompt", event => {
        event.preventDefault();
        offer = event;
        onOffer(true);
    });
    window.addEventListener("appinstalled", () => {
        offer = null;
        onOffer(false);
    });
    return async () => {
        if (offer === null)
            return;
        const shown = offer;
        offer = null;
        onOffer(false);
        await shown.prompt();
    };
}

const OfflineReadyKey = "helicoid-offline-ready";

// Tells OnFirstReady once, the first time the site is kept for offline use
// in this browser.
export function watchOfflineReady(storage, onFirstReady) {
    if (!("serviceWorker" in navigator) || !window.isSecureContext)
        return;
    navigator.serviceWorker.ready.then(() => {
        try {
            if (storage.getItem(OfflineReadyKey) !== null)
                return;
            storage.setItem(OfflineReadyKey, "1");
        } catch {
            return;
        }
        onFirstReady();
    });
}
