#!/usr/bin/python3
"""Passes and readings with the real core: a drawing slow enough to become
long shows its progress, and Cancel or Esc stops it and leaves the picture
from before it; sin(r)^2 typed in x(r,s) shows how it is read and the
warning the desktop gives, in either language."""

from selenium.webdriver.common.keys import Keys

from site_test import SiteTest, main

# Whole powers near 1023 take the most rounded steps: thirty of them in each
# formula make a pass of some five seconds in the browser, where the default
# takes some 15 ms.
SLOW_TERMS = "+".join(f"(1+s/{1000 + i})^1023" for i in range(30))
SLOW = {"FormulaX": f"s*sin(r)+{SLOW_TERMS}", "FormulaY": f"s*cos(r)+{SLOW_TERMS}", "FormulaZ": f"r+{SLOW_TERMS}"}

PANEL_OPEN = """
return [...document.querySelectorAll('#Panel input, #Panel select')].filter(input => input.id !== 'Y2')
    .every(input => !input.disabled);
"""


class LongDrawingTest(SiteTest):
    def cancel_by_button(self):
        self.element("#PassProgressButton").click()

    def cancel_by_esc(self):
        self.press_keys(Keys.ESCAPE)

    def test_a_cancelled_long_drawing_leaves_the_picture_before_it(self):
        for how, cancel in (("Cancel", self.cancel_by_button), ("Esc", self.cancel_by_esc)):
            with self.subTest(how):
                self.open()
                before = self.canvas()
                for name, text in SLOW.items():
                    self.set_text(name, text)
                since = self.mark()
                self.press_keys(Keys.F5)
                self.wait_for("return !document.getElementById('PassProgress').hidden")
                self.assertRegex(self.element("#PassProgressText").text,
                                 r"^Drawing row \d+ of 81 \(Esc cancels\)$")
                self.assertEqual(self.element("#PassProgressButton").text, "Cancel")
                cancel()
                self.assertEqual(self.wait_for_pass(since, timeout=5), "cancelled")
                self.wait_for("return document.getElementById('PassProgress').hidden")
                self.assertEqual(self.canvas().rgb, before.rgb, "the picture from before the drawing")
                self.assertTrue(self.run_script(PANEL_OPEN))
                # The fields keep what was typed, for the next drawing.
                self.assertEqual({name: self.value(name) for name in SLOW}, SLOW)
                self.assertEqual(self.state()["running"], None)


class ReadingTest(SiteTest):
    # (the browser's language, the reading line, the warning)
    CASES = [
        ("en-US", "x(r,s) — Read as: sin(r^2)",
         "'sin(r)^2' at positions 1–8 is read as sin(r^2): the power goes to the argument; "
         "write (sin(r))^2 or sqr(sin(r))"),
        ("cs-CZ", "x(r,s) — Čte se jako: sin(r^2)",
         "'sin(r)^2' na pozicích 1–8 se čte jako sin(r^2): mocnina patří argumentu; "
         "pište (sin(r))^2 nebo sqr(sin(r))"),
    ]

    def test_sin_r_squared_shows_its_reading_and_the_desktops_warning(self):
        for language, line, warning in self.CASES:
            with self.subTest(language):
                self.run_script("localStorage.setItem('helicoid-language', arguments[0])", language[:2])
                self.open()
                field = self.field("FormulaX")
                field.send_keys(Keys.CONTROL, "a")
                field.send_keys("sin(r)^2")
                self.wait_for("return document.getElementById('ReadingLine').textContent.endsWith('sin(r^2)')")
                self.assertEqual(self.element("#ReadingLine").text, line)
                self.assertEqual(self.element("#FormulaXPlace .warning-icon").get_attribute("title"), warning)
                self.assertTrue(self.element("#FormulaXPlace .warning-icon").is_displayed())
                self.assertEqual(self.element("#ReadingWarnings").text, warning)


if __name__ == "__main__":
    main()
