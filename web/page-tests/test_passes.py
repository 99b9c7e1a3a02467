"""Passes as the page shows them: a long drawing's progress and Cancel, the
animation's Stop, the inputs locked meanwhile, a fault, the formula tints."""

import unittest

from selenium.webdriver.common.keys import Keys

from page_test import PageTest

PANEL_LOCKED = """
return [...document.querySelectorAll('#Panel input, #Panel select')].every(input => input.disabled);
"""
PANEL_OPEN = """
return [...document.querySelectorAll('#Panel input, #Panel select')].filter(input => input.id !== 'Y2')
    .every(input => !input.disabled);
"""


class LongDrawingTest(PageTest):
    def start_long_drawing(self):
        self.open()
        self.set_stub(rowMilliseconds=100)
        self.element("#Picture").click()
        self.element("body").send_keys(Keys.F5)
        self.wait_for("return !document.getElementById('PassProgress').hidden")

    def test_a_long_drawing_shows_its_progress_and_locks_the_inputs(self):
        self.start_long_drawing()
        self.wait_for("return /^Drawing row \\d+ of 20 \\(Esc cancels\\)$/.test("
                      "document.getElementById('PassProgressText').textContent)")
        self.assertEqual(self.element("#PassProgressButton").text, "Cancel")
        self.assertTrue(self.run_script(PANEL_LOCKED))
        self.assertFalse(self.element("#StartButton").is_enabled())
        self.assertEqual(self.menu_entry("View", "Redraw").get_attribute("aria-disabled"), "true")
        self.close_menus()
        self.wait_for("return document.getElementById('PassProgress').hidden", 5)
        self.assertTrue(self.run_script(PANEL_OPEN))
        self.assertTrue(self.element("#StartButton").is_enabled())

    def test_cancel_stops_it(self):
        self.start_long_drawing()
        self.element("#PassProgressButton").click()
        self.wait_for("return document.getElementById('PassProgress').hidden", 1.5)
        self.assertTrue(self.run_script(PANEL_OPEN))
        self.assertEqual(self.run_script("return document.body.classList.contains('busy')"), False)

    def test_esc_stops_it(self):
        self.start_long_drawing()
        self.element("body").send_keys(Keys.ESCAPE)
        self.wait_for("return document.getElementById('PassProgress').hidden", 1.5)

    def test_a_fast_drawing_shows_no_progress(self):
        self.open()
        self.choose("View", "Redraw")
        self.wait_for_command("draw")
        self.run_script("return new Promise(resolve => setTimeout(resolve, 300))")
        self.assertTrue(self.run_script("return document.getElementById('PassProgress').hidden"))
        self.assertTrue(self.run_script(PANEL_OPEN))


class AnimationTest(PageTest):
    def start(self, frames=12):
        if self.run_script("return document.getElementById('Picture') === null"):
            self.open()
        self.set_stub(frames=frames)
        self.element("#StartButton").click()
        self.wait_for("return document.getElementById('StartButton').textContent === 'Stop'")

    def test_start_plays_it_and_reads_stop_meanwhile(self):
        self.start()
        self.assertEqual(self.wait_for_command("animate")[0].get("hold", True), True)
        self.assertTrue(self.run_script(PANEL_LOCKED))
        self.assertTrue(self.element("#StartButton").is_enabled())
        # The speed may change while it plays; a drawing may not start.
        self.assertEqual(self.menu_entry("View", "Animation speed", "25 frames a second").get_attribute("aria-disabled"),
                         "false")
        self.assertEqual(self.menu_entry("View", "Redraw").get_attribute("aria-disabled"), "true")
        self.close_menus()

    def test_stop_ends_it_during_the_hold(self):
        self.start()
        self.element("#StartButton").click()
        self.wait_for("return document.getElementById('StartButton').textContent === 'Start'", 1.5)
        self.assertTrue(self.run_script(PANEL_OPEN))

    def test_esc_ends_it(self):
        self.start()
        self.element("body").send_keys(Keys.ESCAPE)
        self.wait_for("return document.getElementById('StartButton').textContent === 'Start'", 1.5)

    def test_a_long_animation_shows_its_frames_and_stop(self):
        self.open()
        self.choose("View", "Animation speed", "5 frames a second")
        self.wait_for_command("setOption")
        self.start()
        self.wait_for("return !document.getElementById('PassProgress').hidden")
        self.assertRegex(self.element("#PassProgressText").text, r"^Frame \d+ of 12 \(Esc stops\)$")
        self.assertEqual(self.element("#PassProgressButton").text, "Stop")
        self.element("#PassProgressButton").click()
        self.wait_for("return document.getElementById('PassProgress').hidden", 1.5)

    def test_the_picture_is_not_dragged_meanwhile(self):
        self.start()
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.driver).move_to_element(self.element("#Picture")).click_and_hold() \
            .move_by_offset(40, 0).release().perform()
        self.assertEqual(self.sent("beginDrag"), [])


class WithoutSharedMemoryTest(PageTest):
    """A host without the isolation headers, and no service worker to add them."""

    isolation = False

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        (cls.site.path / "service-worker.js").unlink()

    def test_the_worker_gets_no_stop_flag(self):
        self.open()
        self.assertFalse(self.run_script("return crossOriginIsolated"))
        self.assertIsNone(self.sent("init")[0]["stop"])

    def test_a_long_drawing_shows_no_cancel(self):
        self.open()
        self.set_stub(rowMilliseconds=60)
        self.choose("View", "Redraw")
        self.wait_for("return !document.getElementById('PassProgress').hidden")
        self.assertFalse(self.element("#PassProgressButton").is_displayed())

    def test_the_animation_is_stopped_by_a_command(self):
        self.open()
        self.element("#StartButton").click()
        self.wait_for("return document.getElementById('StartButton').textContent === 'Stop'")
        self.element("#StartButton").click()
        self.wait_for_command("stop")
        self.wait_for("return document.getElementById('StartButton').textContent === 'Start'", 1.5)


class OutcomeTest(PageTest):
    def test_a_fault_is_shown_in_a_message(self):
        self.open()
        field = self.field("X2")
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys("-10")
        self.choose("View", "Redraw")
        dialog = self.wait_for_dialog()
        self.assertEqual((dialog["title"], dialog["message"]), ("Helicoid", "Floating-point fault: division by zero"))

    def test_a_formula_not_computed_everywhere_is_tinted_with_its_counts(self):
        self.open()
        self.field("FormulaZ").send_keys(Keys.END, "+ln(r)")
        self.choose("View", "Redraw")
        self.wait_for("return document.getElementById('FormulaZ').classList.contains('marked')")
        self.assertEqual(self.run_script("return getComputedStyle(document.getElementById('FormulaZ')).backgroundColor"),
                         "rgb(255, 214, 204)")
        self.assertEqual(self.field("FormulaZ").get_attribute("title"),
                         "Negative argument of logarithm: 1 134 of 6 804 points")
        self.assertFalse(self.run_script("return document.getElementById('FormulaX').classList.contains('marked')"))
        self.field("FormulaZ").send_keys(Keys.CONTROL, "a")
        self.field("FormulaZ").send_keys("r")
        self.choose("View", "Redraw")
        self.wait_for("return !document.getElementById('FormulaZ').classList.contains('marked')")
        self.assertEqual(self.field("FormulaZ").get_attribute("title"), "")


class StartFailureTest(PageTest):
    """A site whose core is missing."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        (cls.site.path / "worker.js").unlink()

    def test_the_page_says_it_could_not_start(self):
        self.driver.get(self.site.url)
        dialog = self.wait_for_dialog()
        self.assertEqual(dialog["title"], "Helicoid")
        self.assertTrue(dialog["message"].startswith("Helicoid could not start: "), dialog["message"])


class AboutTest(PageTest):
    def test_about_gives_the_version(self):
        self.open()
        self.choose("Help", "About Helicoid")
        dialog = self.wait_for_dialog()
        self.assertEqual(dialog["title"], "About Helicoid")
        self.assertTrue(dialog["message"].startswith("Helicoid stub"), dialog["message"])


if __name__ == "__main__":
    unittest.main()
