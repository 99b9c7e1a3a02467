#!/usr/bin/python3
"""Takes screenshots of the page in the states a reviewer looks at, with the
stub worker: the page as it opens in English and in Czech, a menu, a dialog,
the reading aid with a warning, a long drawing's progress line, and the
printed handout (as PDF and PNG). Not a test: it shows, it checks nothing.

Usage: screenshots.py FOLDER
"""

import base64
import subprocess
import sys
import time
from pathlib import Path

from selenium.webdriver.common.keys import Keys

from page_test import PageTest


class Shots(PageTest):
    folder = None

    def shot(self, name):
        self.browser.screenshot(self.folder / f"{name}.png")

    def test_english(self):
        self.open()
        self.shot("page-en")
        self.choose("View")
        self.menu_entry("View", "Style", "Shaded with lines")
        self.shot("menu-view")
        self.close_menus()
        self.field("FormulaX").send_keys(Keys.CONTROL, "a")
        self.field("FormulaX").send_keys("sin(r)^2")
        self.field("EyeDistance").send_keys(Keys.CONTROL, "a")
        self.field("EyeDistance").send_keys("4O")
        self.field("FormulaX").click()
        time.sleep(0.6)
        self.shot("reading-warning")
        self.choose("View", "Mesh steps…")
        self.wait_for_dialog()
        self.shot("dialog-mesh-steps")
        self.press_dialog_button("Cancel")
        self.set_stub(rowMilliseconds=150)
        self.choose("View", "Redraw")
        self.wait_for("return !document.getElementById('PassProgress').hidden")
        time.sleep(0.5)
        self.shot("progress")
        self.element("#PassProgressButton").click()
        self.wait_for("return document.getElementById('PassProgress').hidden")
        self.choose("File", "Share link…")
        self.wait_for_dialog()
        self.shot("share-link")
        self.press_dialog_button("Close")
        self.run_script("window.print = () => { window.printed = true; }")
        self.choose("File", "Print…")
        self.wait_for_dialog()
        self.fill_dialog("Šroubová plocha – úloha 7")
        self.press_dialog_button("OK")
        self.wait_for("return window.printed === true")
        pdf = self.driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})
        (self.folder / "handout.pdf").write_bytes(base64.b64decode(pdf["data"]))
        subprocess.run(["pdftoppm", "-png", "-r", "60", "-singlefile", str(self.folder / "handout.pdf"),
                        str(self.folder / "handout")], check=False)


class CzechShots(Shots):
    language = "cs-CZ"

    def test_english(self):
        pass

    def test_czech(self):
        self.open()
        self.shot("page-cs")
        self.menu_entry("Soubor", "Nový")
        self.shot("menu-file-cs")


class NarrowShots(Shots):
    window = (600, 1000)

    def test_english(self):
        self.open()
        self.shot("page-narrow")


if __name__ == "__main__":
    import unittest
    Shots.folder = Path(sys.argv[1])
    Shots.folder.mkdir(parents=True, exist_ok=True)
    unittest.main(argv=[sys.argv[0]])
