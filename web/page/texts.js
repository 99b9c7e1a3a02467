// Every text the page shows, in the language chosen. The desktop's texts come
// from the catalogue made of its translations (texts-en.json, texts-cs.json),
// looked up by their context and source text as the desktop's code names them;
// the texts only the web page has come from web-texts.json, by their English
// text. The core's own texts (formula messages, readings, preset names, the
// handout's caption) come from the worker, in the same language.

export const Languages = ["cs", "en"];

const ChosenLanguageKey = "helicoid-language";

// The language a visitor gets: the one chosen before in this browser, else
// Czech for a browser that prefers any Czech (cs, cs-CZ), else English.
export function chooseLanguage(preferred, remembered) {
    if (Languages.includes(remembered))
        return remembered;
    const first = (preferred ?? []).find(code => typeof code === "string" && code !== "");
    return first !== undefined && first.toLowerCase().startsWith("cs") ? "cs" : "en";
}

export function rememberedLanguage(storage) {
    try {
        return storage?.getItem(ChosenLanguageKey) ?? null;
    } catch {
        return null;  // storage refused (private mode): nothing remembered
    }
}

export function rememberLanguage(storage, language) {
    try {
        storage?.setItem(ChosenLanguageKey, language);
    } catch {
        // Not remembered; the choice holds for this visit.
    }
}

// Puts the arguments into a pattern's %1, %2, ... as Qt's arg() does.
export function fillPattern(pattern, args) {
    return pattern.replace(/%(\d)/g, (whole, digit) => {
        const value = args[Number(digit) - 1];
        return value === undefined ? whole : String(value);
    });
}

export class Texts {
    // Catalogue: {language, texts: {context: {source: shown}}} of one
    // language; webTexts: {english: {cs: czech}} for both.
    constructor(catalogue, webTexts) {
        this.language = catalogue.language;
        this.catalogue = catalogue.texts;
        this.webTexts = webTexts;
    }

    // A desktop text: its context and source as in the .ts, without "&".
    // A text missing from the catalogue shows its source, as Qt does.
    desktop(context, source, ...args) {
        const shown = this.catalogue[context]?.[source] ?? source;
        return fillPattern(shown, args);
    }

    // A text of the web page only, named by its English text.
    web(english, ...args) {
        const shown = this.language === "en" ? english : this.webTexts[english]?.[this.language] ?? english;
        return fillPattern(shown, args);
    }

    // A text named by its context and text with a bar between: the
    // desktop's context and source, or Web and the English text.
    named(name, ...args) {
        const bar = name.indexOf("|");
        const context = name.slice(0, bar);
        const source = name.slice(bar + 1);
        return context === "Web" ? this.web(source, ...args) : this.desktop(context, source, ...args);
    }

    // Fills every element of Root that names its text: data-text for its
    // content, data-title for its tooltip, data-label for its aria-label.
    applyTo(root) {
        for (const element of root.querySelectorAll("[data-text]"))
            element.textContent = this.named(element.dataset.text);
        for (const element of root.querySelectorAll("[data-title]"))
            element.title = this.named(element.dataset.title);
        for (const element of root.querySelectorAll("[data-label]"))
            element.setAttribute("aria-label", this.named(element.dataset.label));
    }
}

// Loads the texts of Language from the site.
export async function loadTexts(language, fetchFile = fetch) {
    const [catalogue, webTexts] = await Promise.all([
        fetchFile(`texts-${language}.json`).then(response => readJson(response)),
        fetchFile("web-texts.json").then(response => readJson(response)),
    ]);
    return new Texts(catalogue, webTexts);
}

async function readJson(response) {
    if (!response.ok)
        throw new Error(`${response.url}: ${response.status} ${response.statusText}`);
    return response.json();
}
