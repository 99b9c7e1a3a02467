#!/usr/bin/env python3
"""Makes the web page's text catalogues from the desktop's translations.

translations/helicoid_en.ts and helicoid_cs.ts (Qt Linguist) hold every
caption, menu entry and dialog text of the desktop program. The page shows
the same texts, so each .ts becomes one JSON file the page loads:

    {"language": "cs", "texts": {"<context>": {"<source>": "<translation>"}}}

Keyed by the context and the source text as the C++ code writes them, so a
text is found in the page by the same pair as in the .ts. Qt's mnemonic marks
are dropped from both ("&Open…" becomes "Open…", "&&" stays one "&"): a page
has no mnemonics, and the page's code then names a text as the user reads it.

Usage: make-texts.py TRANSLATIONS_DIR OUTPUT_DIR
writes OUTPUT_DIR/texts-en.json and OUTPUT_DIR/texts-cs.json.
"""

import json
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

LANGUAGES = ("en", "cs")

# A single & marks the next letter as the mnemonic; && is a literal &.
MNEMONIC = re.compile(r"&(&?)")


def without_mnemonic(text):
    return MNEMONIC.sub(lambda match: match.group(1), text)


def translation_of(message):
    """The shown text of a <message>, or None for one that is not shown."""
    translation = message.find("translation")
    if translation is None or translation.get("type") in ("vanished", "obsolete"):
        return None
    if translation.get("type") == "unfinished" or not translation.text:
        # An unfinished entry shows its source, as Qt does.
        return message.findtext("source")
    return translation.text


def read_catalogue(ts_path):
    """{context: {source: translation}} of one .ts file.

    Raises ValueError when two sources of a context become one key once the
    mnemonics are dropped: the page could not tell them apart."""
    texts = {}
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        entries = texts.setdefault(name, {})
        for message in context.iter("message"):
            shown = translation_of(message)
            if shown is None:
                continue
            key = without_mnemonic(message.findtext("source"))
            value = without_mnemonic(shown)
            if key in entries and entries[key] != value:
                raise ValueError(f"{ts_path}: {name}: two texts are '{key}' without their mnemonics")
            entries[key] = value
    return texts


def write_catalogues(translations_dir, output_dir):
    output_dir.mkdir(parents=True, exist_ok=True)
    for language in LANGUAGES:
        texts = read_catalogue(translations_dir / f"helicoid_{language}.ts")
        catalogue = {"language": language, "texts": texts}
        target = output_dir / f"texts-{language}.json"
        target.write_text(json.dumps(catalogue, ensure_ascii=False, indent=1, sort_keys=True) + "\n",
                          encoding="utf-8")


def main(arguments):
    if len(arguments) != 2:
        sys.stderr.write("usage: make-texts.py TRANSLATIONS_DIR OUTPUT_DIR\n")
        return 2
    try:
        write_catalogues(Path(arguments[0]), Path(arguments[1]))
    except (OSError, ValueError, ElementTree.ParseError) as error:
        sys.stderr.write(f"make-texts.py: {error}\n")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
