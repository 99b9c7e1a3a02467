// Bytes as base64url (RFC 4648, section 5, without padding): the letters a
// URL carries as they are, for a setup in a link.

export function encodeBase64Url(bytes) {
    let binary = "";
    // In slices, so that no call gets more arguments than an engine takes.
    for (let at = 0; at < bytes.length; at += 0x8000)
        binary += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
    return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

// The bytes of a base64url text, or null for a text that is not one.
export function decodeBase64Url(text) {
    if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1)
        return null;
    const binary = atob(text.replace(/-/g, "+").replace(/_/g, "/"));
    return Uint8Array.from(binary, character => character.charCodeAt(0));
}
