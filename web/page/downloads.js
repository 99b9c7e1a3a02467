// Hands a file the page made to the user: the browser saves it as a
// download under the name given.

export function download(blob, name) {
    const url = URL.createObjectURL(blob);
    const anchor = document.createElement("a");
    anchor.href = url;
    anchor.download = name;
    anchor.hidden = true;
    document.body.append(anchor);
    anchor.click();
    anchor.remove();
    // The download has taken the bytes by then.
    setTimeout(() => URL.revokeObjectURL(url), 60000);
}
