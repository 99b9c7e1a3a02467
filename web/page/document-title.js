// The page's title, as the desktop's view window has it: the file's name
// and the program's, with "*" while the setup holds changes not saved.

export function titleOf(document, texts) {
    const program = texts.desktop("PlatformActions", "Helicoid");
    const name = baseName(document?.name ?? "");
    const pattern = name === "" ? texts.desktop("ViewWindow", "%1[*]", program)
        : texts.desktop("ViewWindow", "%1[*] - %2", name, program);
    return pattern.replace("[*]", document?.modified ? "*" : "");
}

// A file's name without the folders before it.
export function baseName(path) {
    return path.slice(path.lastIndexOf("/") + 1);
}
