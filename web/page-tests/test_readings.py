"""The reading aid: the line below the formulas says how the field typed in
is read, and a field read otherwise than it may seem gets a warning mark."""

import time
import unittest

from selenium.webdriver.common.keys import Keys

from page_test import PageTest

WARNING = ("'sin(r)^2' at positions 1-8 is read as sin(r^2): "
           "a function followed by ^ gives the power to its argument")


class ReadingTest(PageTest):
    def line(self):
        return self.run_script("return document.getElementById('ReadingLine').textContent")

    def mark(self, name):
        return self.run_script(f"""
            const mark = document.querySelector('#{name}Place .warning-icon');
            return mark === null || mark.hidden ? null : mark.title;
        """)

    def retype(self, name, text):
        field = self.field(name)
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(text)

    def test_the_start_shows_the_first_formula(self):
        self.open()
        self.assertEqual(self.line(), "x(r,s) — Read as: s*sin(r)")
        self.assertEqual([self.mark(name) for name in ("FormulaX", "X1", "Alpha")], [None, None, None])

    def test_sin_r_squared_shows_its_reading_and_a_warning(self):
        self.open()
        self.retype("FormulaX", "sin(r)^2")
        self.wait_for("return document.getElementById('ReadingLine').textContent.endsWith('sin(r^2)')")
        self.assertEqual(self.line(), "x(r,s) — Read as: sin(r^2)")
        self.assertEqual(self.mark("FormulaX"), WARNING)
        self.assertEqual(self.element("#ReadingWarnings").text, WARNING)
        self.assertTrue(self.element("#ReadingWarningIcon").is_displayed())

    def test_a_field_is_read_once_its_typing_rests(self):
        self.open()
        before = len(self.sent("reading"))
        self.field("FormulaY").send_keys(Keys.END, "+r+s")
        time.sleep(0.6)
        readings = self.sent("reading")[before:]
        self.assertEqual([message["field"] for message in readings], ["FormulaY"])
        # It comes after the last keystroke, so the worker reads it all.
        log = [message.get("cmd") for message in self.sent()]
        self.assertGreater(len(log) - 1 - log[::-1].index("reading"), len(log) - 1 - log[::-1].index("type"))

    def test_a_number_read_otherwise_is_marked_in_its_corner(self):
        self.open()
        self.retype("EyeDistance", "4O")
        self.wait_for("return document.querySelector('#EyeDistancePlace .warning-icon:not([hidden])') !== null")
        self.assertEqual(self.mark("EyeDistance"), "'4O' is read as 4")
        self.assertEqual(self.line(), "Eye distance")
        width = self.run_script("return getComputedStyle(document.querySelector('#EyeDistancePlace .warning-icon')).width")
        self.assertAlmostEqual(float(width.removesuffix("px")), 8, delta=0.05)

    def test_entering_a_field_shows_its_reading(self):
        self.open()
        self.field("S2").click()
        self.wait_for("return document.getElementById('ReadingLine').textContent.startsWith('s2')")
        self.assertEqual(self.line(), "s2 — a number, read as typed")

    def test_a_change_from_elsewhere_is_read_again(self):
        self.open()
        self.retype("FormulaX", "sin(r)^2")
        self.wait_for("return document.querySelector('#FormulaXPlace .warning-icon:not([hidden])') !== null")
        self.choose("View", "Redraw")
        self.choose("Edit", "Undo")
        self.wait_for_value("FormulaX", "s*sin(r)")
        self.wait_for("return document.querySelector('#FormulaXPlace .warning-icon:not([hidden])') === null")


class CzechReadingTest(PageTest):
    language = "cs-CZ"

    def test_the_reading_line_has_room_for_the_accents_of_capitals(self):
        # "Čte se jako": the caron of Č rises above the font's ascent, which
        # a line as tall as the font (the panel's line-height of 1) cuts off.
        self.open()
        self.assertIn("Čte se jako", self.element("#ReadingLine").text)
        text, box = self.run_script("""
            const line = document.getElementById('ReadingLine');
            const range = document.createRange();
            range.selectNodeContents(line);
            const text = range.getBoundingClientRect();
            const box = line.getBoundingClientRect();
            return [[text.top, text.bottom], [box.top, box.bottom]];
        """)
        self.assertGreaterEqual(text[0], box[0] + 1, "room above the text")
        self.assertLessEqual(text[1], box[1], "room below the text")


if __name__ == "__main__":
    unittest.main()
