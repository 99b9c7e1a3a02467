"""make-texts.py: the page's catalogues made of the desktop's .ts files."""

import json
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path
from xml.sax.saxutils import escape

from page_site import REPOSITORY, WEB, load_module

make_texts = load_module(WEB / "make-texts.py")


def ts_file(folder, messages, language="cs"):
    """A .ts of one context, Messages: (source, translation, type) each."""
    def entry(source, translation, kind):
        attribute = f' type="{kind}"' if kind else ""
        return (f"<message><source>{escape(source)}</source>"
                f"<translation{attribute}>{escape(translation)}</translation></message>")

    entries = "".join(entry(*message) for message in messages)
    path = Path(folder) / f"helicoid_{language}.ts"
    path.write_text(textwrap.dedent(f"""\
        <?xml version="1.0" encoding="utf-8"?>
        <!DOCTYPE TS>
        <TS version="2.1" language="{language}"><context><name>Menu</name>{entries}</context></TS>
        """), encoding="utf-8")
    return path


class MnemonicTest(unittest.TestCase):
    def test_marks_are_dropped(self):
        cases = [
            ("&Open…", "Open…", "a mnemonic letter"),
            ("Li&nes", "Lines", "within a word"),
            ("Save &As…", "Save As…", "before a later word"),
            ("Drag && drop", "Drag & drop", "a doubled & is one"),
            ("&&&File", "&File", "a literal & before a mnemonic"),
            ("no mark", "no mark", "nothing to drop"),
        ]
        for text, expected, reason in cases:
            with self.subTest(reason):
                self.assertEqual(make_texts.without_mnemonic(text), expected)


class CatalogueTest(unittest.TestCase):
    def read(self, messages):
        with tempfile.TemporaryDirectory() as folder:
            return make_texts.read_catalogue(ts_file(folder, messages))

    def test_translations_by_context_and_source(self):
        texts = self.read([("&Undo", "&Zpět", None), ("Stop", "Stop", None)])
        self.assertEqual(texts, {"Menu": {"Undo": "Zpět", "Stop": "Stop"}})

    def test_an_unfinished_entry_shows_its_source(self):
        texts = self.read([("&Redo", "", "unfinished"), ("Exit", "Kon", "unfinished")])
        self.assertEqual(texts["Menu"], {"Redo": "Redo", "Exit": "Exit"})

    def test_vanished_and_obsolete_entries_are_left_out(self):
        texts = self.read([("Old", "Staré", "vanished"), ("Older", "Starší", "obsolete")])
        self.assertEqual(texts["Menu"], {})

    def test_two_sources_that_become_one_with_two_texts_are_refused(self):
        with self.assertRaisesRegex(ValueError, "'Style'"):
            self.read([("&Style", "&Styl", None), ("St&yle", "Způsob", None)])

    def test_two_sources_that_show_the_same_text_are_one(self):
        texts = self.read([("&Style", "&Styl", None), ("St&yle", "Sty&l", None)])
        self.assertEqual(texts["Menu"], {"Style": "Styl"})


class ProgramTest(unittest.TestCase):
    def test_the_desktops_translations_become_two_catalogues(self):
        with tempfile.TemporaryDirectory() as folder:
            done = subprocess.run([sys.executable, str(WEB / "make-texts.py"), str(REPOSITORY / "translations"), folder],
                                  capture_output=True, text=True)
            self.assertEqual(done.returncode, 0, done.stderr)
            english = json.loads((Path(folder) / "texts-en.json").read_text(encoding="utf-8"))
            czech = json.loads((Path(folder) / "texts-cs.json").read_text(encoding="utf-8"))
        self.assertEqual((english["language"], czech["language"]), ("en", "cs"))
        # The English .ts, not the sources: the shown English differs.
        self.assertEqual(english["texts"]["PanelLayout"]["Typ"], "Type")
        self.assertEqual(english["texts"]["PanelLayout"]["Center Dist"], "Eye distance")
        self.assertEqual(czech["texts"]["SetupCommands"]["Open…"], "Otevřít…")
        self.assertEqual(czech["texts"]["DrawingMenu"]["Lines"], "Čáry")
        self.assertEqual(english["texts"].keys(), czech["texts"].keys())

    def test_a_missing_folder_is_an_error(self):
        with tempfile.TemporaryDirectory() as folder:
            done = subprocess.run([sys.executable, str(WEB / "make-texts.py"), str(Path(folder) / "none"), folder],
                                  capture_output=True, text=True)
        self.assertEqual(done.returncode, 1)
        self.assertIn("helicoid_en.ts", done.stderr)

    def test_usage(self):
        done = subprocess.run([sys.executable, str(WEB / "make-texts.py")], capture_output=True, text=True)
        self.assertEqual(done.returncode, 2)
        self.assertIn("usage", done.stderr)


if __name__ == "__main__":
    unittest.main()
