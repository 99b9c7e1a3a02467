"""The control panel: its fields show the setup, and every change goes to
the worker as the desktop's panel hands it to the workbench."""

import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from page_test import PageTest

START_TEXTS = {
    "X1": "-10", "X2": "10", "Y1": "-12", "Y2": "10", "R1": "-7", "R2": "7", "S1": "0", "S2": "6.28",
    "FormulaX": "s*sin(r)", "FormulaY": "s*cos(r)", "FormulaZ": "r", "Alpha": "30", "Beta": "25",
    "LightAlpha": "60", "LightBeta": "30", "EyeDistance": "40",
}


class PanelShowsTheSetupTest(PageTest):
    def test_every_field_shows_the_worker_text(self):
        self.open()
        shown = {name: self.value(name) for name in START_TEXTS}
        self.assertEqual(shown, START_TEXTS)

    def test_y2_is_not_typed(self):
        self.open()
        self.assertFalse(self.field("Y2").is_enabled())

    def test_a_monge_sheet_disables_what_it_does_not_use_and_says_why(self):
        unused = ["Alpha", "Beta", "EyeDistance", "X1", "X2", "Y1"]
        self.open()
        self.choose("View", "Projection", "Monge (front view and plan)")
        self.wait_for_command("setOption")
        self.wait_for("return document.getElementById('X1').disabled")
        for name in unused:
            with self.subTest(name):
                self.assertFalse(self.field(name).is_enabled())
                self.assertIn("Monge sheet", self.field(name).get_attribute("title"))
        self.assertTrue(self.field("LightAlpha").is_enabled())
        self.choose("View", "Projection", "Central")
        self.wait_for("return !document.getElementById('X1').disabled")
        for name in unused:
            with self.subTest(name):
                self.assertTrue(self.field(name).is_enabled())
                self.assertEqual(self.field(name).get_attribute("title"), "")
        self.assertFalse(self.field("Y2").is_enabled())

    def test_the_type_list_holds_the_presets_and_shows_the_chosen_one(self):
        self.open()
        presets = Select(self.field("PresetList"))
        self.assertEqual([option.text for option in presets.options], [
            "", "right closed helicoid", "oblique closed helicoid", "right open helicoid", "oblique open helicoid",
            "cylindrical helicoid", "axial cyclic helicoid", "normal cyclic helicoid"])
        self.assertEqual(presets.first_selected_option.get_attribute("value"), "right-closed")

    def test_the_fields_are_tabbed_through_in_the_panel_order(self):
        self.open()
        self.field("Alpha").click()
        order = []
        for _ in range(16):
            order.append(self.run_script("return document.activeElement.id"))
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(order, ["Alpha", "Beta", "EyeDistance", "LightAlpha", "LightBeta", "X1", "X2", "Y1",
                                 "PresetList", "FormulaX", "FormulaY", "FormulaZ", "R1", "R2", "S1", "S2"])


class TypingTest(PageTest):
    def test_each_keystroke_is_sent_with_the_text_so_far(self):
        self.open()
        field = self.field("FormulaZ")
        field.send_keys(Keys.END, "+s")
        typed = [(message["field"], message["text"]) for message in self.wait_for_command("type", 2)]
        self.assertEqual(typed, [("FormulaZ", "r+"), ("FormulaZ", "r+s")])

    def test_typing_ahead_of_the_worker_loses_nothing(self):
        # The states that answer the first keystrokes come back while later
        # ones are typed: they must not put older texts into the field.
        self.open()
        self.set_stub(typeDelay=80)
        self.field("FormulaX").send_keys(Keys.END, "+r*r")
        shown = self.browser.run_async("""
            const field = document.getElementById("FormulaX");
            const seen = new Set();
            const end = performance.now() + 800;
            const look = () => {
                seen.add(field.value);
                if (performance.now() < end)
                    requestAnimationFrame(look);
                else
                    done([...seen]);
            };
            look();
        """)
        self.assertEqual(shown, ["s*sin(r)+r*r"])
        self.assertEqual(len(self.sent("type")), 4)

    def test_leaving_x1_gives_y2_the_picture_proportion(self):
        self.open()
        field = self.field("X1")
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys("-20", Keys.TAB)
        self.wait_for_command("leaveField")
        self.assertEqual(self.sent("leaveField")[-1]["field"], "X1")
        self.wait_for_value("Y2", "24")

    def test_a_field_left_for_another_window_is_not_left(self):
        self.open()
        self.field("X1").click()
        self.run_script("document.getElementById('X1').dispatchEvent(new FocusEvent('blur'))")
        self.run_script("return new Promise(resolve => setTimeout(resolve, 50))")
        self.assertEqual(self.sent("leaveField"), [])

    def test_choosing_a_preset_sends_its_key_and_the_formulas_follow(self):
        self.open()
        Select(self.field("PresetList")).select_by_visible_text("axial cyclic helicoid")
        self.assertEqual(self.wait_for_command("choosePreset")[-1]["key"], "cyclic-axial")
        self.wait_for_value("FormulaX", "sin(r)*(4+2*cos(s))")


class SpinFieldTest(PageTest):
    def arrow(self, name, which):
        self.element(f"#{name}Place .{which}").click()

    def test_arrows_and_keys_step_by_five_each_a_step_of_its_own(self):
        self.open()
        self.arrow("Alpha", "up")
        self.wait_for_value("Alpha", "35")
        self.field("Beta").send_keys(Keys.ARROW_DOWN)
        self.wait_for_value("Beta", "20")
        steps = [(message["field"], message["text"]) for message in self.wait_for_command("setField", 2)]
        self.assertEqual(steps, [("Alpha", "35"), ("Beta", "20")])
        self.assertEqual(self.sent("type"), [])

    def test_an_arrow_at_the_limit_sends_nothing(self):
        self.open()
        field = self.field("Beta")
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys("90")
        self.wait_for_command("type", 2)
        self.arrow("Beta", "up")
        self.arrow("Beta", "up")
        self.assertEqual(self.sent("setField"), [])
        self.assertEqual(self.value("Beta"), "90")

    def test_only_what_a_number_holds_can_be_typed(self):
        self.open()
        field = self.field("Alpha")
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys("4x5 ")
        self.assertEqual(self.value("Alpha"), "45")

    def test_leaving_an_angle_beyond_the_range_pulls_it_back(self):
        self.open()
        field = self.field("Alpha")
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys("120", Keys.TAB)
        self.wait_for_command("leaveField")
        typed = [message["text"] for message in self.sent("type")]
        self.assertEqual(typed, ["1", "12", "120", "90"])
        self.assertEqual(self.value("Alpha"), "90")


if __name__ == "__main__":
    unittest.main()
