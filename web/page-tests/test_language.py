"""The two languages: chosen by the browser's, switchable, remembered; the
page's texts are the desktop's, and the worker speaks the same language."""

import unittest

from selenium.webdriver.support.ui import Select

from page_test import PageTest


def captions(test):
    return test.run_script("""
        return Object.fromEntries([...document.querySelectorAll('#Panel .caption')].map(c => [c.id, c.textContent]));
    """)


class CzechBrowserTest(PageTest):
    language = "cs-CZ"

    def test_a_czech_browser_gets_the_desktops_czech_texts(self):
        self.open()
        shown = captions(self)
        self.assertEqual((shown["AlphaCaption"], shown["EyeDistanceCaption"], shown["PresetCaption"],
                          shown["LimitsCaption"], shown["ScaleCaption"]),
                         ("Vodorovný úhel", "Distance", "Typ", "Meze parametrů", "Výřez"))
        self.assertEqual(self.run_script("return document.documentElement.lang"), "cs")
        titles = self.run_script("return [...document.querySelectorAll('#MenuBar > .menu-title')].map(t => t.textContent)")
        self.assertEqual(titles, ["Soubor", "Úpravy", "Zobrazení", "Nápověda"])
        self.assertEqual(self.sent("init")[0]["language"], "cs")
        self.assertEqual(Select(self.field("PresetList")).first_selected_option.text, "pravoúhlá uzavřená")
        self.assertEqual(self.element("#ReadingLine").text, "x(r,s) — Čte se jako: s*sin(r)")

    def test_the_menus_and_dialogs_are_czech(self):
        self.open()
        self.assertEqual(self.menu_entry("Zobrazení", "Styl", "Stínované s čarami").get_attribute("role"),
                         "menuitemradio")
        self.close_menus()
        self.choose("Zobrazení", "Hustota sítě…")
        dialog = self.wait_for_dialog()
        self.assertEqual((dialog["title"], dialog["labels"], dialog["buttons"]),
                         ("Hustota sítě", ["Buněk podél r:", "Buněk podél s:"], ["OK", "Zrušit"]))

    def test_the_captions_fit_their_places(self):
        self.open()
        overflowing = self.run_script("""
            const range = document.createRange();
            return [...document.querySelectorAll('#Panel .caption')].filter(caption => {
                range.selectNodeContents(caption);
                return range.getBoundingClientRect().width > caption.getBoundingClientRect().width + 0.5;
            }).map(caption => caption.id);
        """)
        self.assertEqual(overflowing, [])


class SwitchTest(PageTest):
    def test_switching_changes_every_text_and_is_remembered(self):
        self.open()
        self.assertEqual(captions(self)["PresetCaption"], "Type")
        self.choose("View", "Language", "Čeština")
        self.wait_for("return document.getElementById('PresetCaption').textContent === 'Typ'")
        self.assertEqual(self.wait_for_command("language")[0]["language"], "cs")
        self.wait_for("return document.getElementById('ReadingLine').textContent.includes('Čte se jako')")
        self.wait_for("return document.querySelector('#PresetList option:checked').textContent === 'pravoúhlá uzavřená'")
        self.assertEqual(self.element("#StartButton").text, "Start")
        self.open()
        self.assertEqual(captions(self)["PresetCaption"], "Typ")
        self.assertEqual(self.sent("init")[0]["language"], "cs")

    def test_stop_stays_stop_across_a_switch(self):
        self.open()
        self.element("#StartButton").click()
        self.wait_for("return document.getElementById('StartButton').textContent === 'Stop'")
        self.choose("View", "Language", "Čeština")
        self.wait_for("return document.getElementById('PresetCaption').textContent === 'Typ'")
        self.assertEqual(self.element("#StartButton").text, "Stop")
        self.element("#StartButton").click()
        self.wait_for("return document.getElementById('StartButton').textContent === 'Start'")


if __name__ == "__main__":
    unittest.main()
