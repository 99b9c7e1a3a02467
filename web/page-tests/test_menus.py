"""The menus and the keyboard: each entry and shortcut sends the worker the
command the desktop's does, and shows the setup's choices."""

import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from page_test import PageTest


class MenuCommandTest(PageTest):
    # (menu path, command, its arguments): the View menu's choices are the
    # setup file's values.
    CASES = [
        (("View", "Projection", "Parallel (axonometry)"), "setOption", {"name": "projection", "value": "parallel"}),
        (("View", "Projection", "Monge (front view and plan)"), "setOption", {"name": "projection", "value": "monge"}),
        (("View", "Style", "Shaded with lines"), "setOption", {"name": "style", "value": "shaded-lines"}),
        (("View", "Style", "Lines"), "setOption", {"name": "style", "value": "lines"}),
        (("View", "Axis", "Dash-dot line"), "setOption", {"name": "axis", "value": "line"}),
        (("View", "Axis", "None"), "setOption", {"name": "axis", "value": "none"}),
        (("View", "Side view (Monge sheet)"), "setOption", {"name": "side-view", "value": "yes"}),
        (("View", "Animation speed", "As fast as possible"), "setOption", {"name": "speed", "value": "0"}),
        (("View", "Animation speed", "10 frames a second"), "setOption", {"name": "speed", "value": "10"}),
        (("View", "Redraw"), "draw", {}),
        (("View", "Reset view"), "resetView", {}),
        (("File", "New"), "new", {}),
    ]

    def test_each_entry_sends_its_command(self):
        for path, cmd, arguments in self.CASES:
            with self.subTest(" → ".join(path)):
                self.open()
                self.choose(*path)
                sent = self.wait_for_command(cmd)[-1]
                self.assertEqual({key: sent[key] for key in arguments}, arguments)

    def test_the_choices_show_the_setup(self):
        self.open()
        self.choose("View", "Style", "Lines")
        self.wait_for_command("setOption")
        self.driver.find_element("css selector", "body").send_keys(Keys.ESCAPE)
        entry = self.menu_entry("View", "Style", "Lines")
        self.assertEqual(entry.get_attribute("aria-checked"), "true")
        shaded = self.menu_entry("View", "Style", "Shaded")
        self.assertEqual(shaded.get_attribute("aria-checked"), "false")

    def test_undo_is_there_only_with_something_to_undo(self):
        self.open()
        self.assertEqual(self.menu_entry("Edit", "Undo").get_attribute("aria-disabled"), "true")
        self.element("body").send_keys(Keys.ESCAPE)
        self.choose("View", "Projection", "Parallel (axonometry)")
        self.wait_for_command("setOption")
        entry = self.menu_entry("Edit", "Undo")
        self.assertEqual(entry.get_attribute("aria-disabled"), "false")
        entry.click()
        self.wait_for_command("undo")

    def test_the_keyboard_moves_through_the_menus(self):
        self.open()
        self.element("#MenuBar > .menu-title").send_keys(Keys.ENTER)
        focused = lambda: self.run_script("return document.activeElement.querySelector('.text')?.textContent")
        self.assertEqual(focused(), "New")
        self.driver.switch_to.active_element.send_keys(Keys.ARROW_DOWN)
        self.assertEqual(focused(), "Open…")
        # Undo and Redo have nothing to do: the arrows pass over them.
        self.driver.switch_to.active_element.send_keys(Keys.ARROW_RIGHT)
        self.assertEqual(focused(), "Copy picture")
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertEqual(self.run_script("return document.querySelectorAll('.menu').length"), 0)


class OptionDialogTest(PageTest):
    CASES = [
        # (menu path, dialog title, values typed, the option sent)
        (("View", "Line every…"), "Line every", [3], {"name": "line-every", "value": "3"}),
        (("View", "Mesh steps…"), "Mesh steps", [100, 30], {"name": "mesh", "value": "100,30"}),
        (("View", "Picture size…"), "Picture size", [640, 480], {"name": "size", "value": "640x480"}),
        (("View", "Marked points…"), "Marked points", ["-3,2; 1.5,4"], {"name": "marks", "value": "-3,2; 1.5,4"}),
        (("View", "Marked points…"), "Marked points", [""], {"name": "marks", "value": "none"}),
    ]

    def test_each_dialog_sends_its_option(self):
        for path, title, values, option in self.CASES:
            with self.subTest(title):
                self.open()
                self.choose(*path)
                self.assertEqual(self.wait_for_dialog()["title"], title)
                self.fill_dialog(*values)
                self.press_dialog_button("OK")
                sent = self.wait_for_command("setOption")[-1]
                self.assertEqual({"name": sent["name"], "value": sent["value"]}, option)

    def test_the_side_view_and_the_axis_show_the_setup(self):
        self.open()
        self.choose("View", "Side view (Monge sheet)")
        self.wait_for_command("setOption")
        self.element("body").send_keys(Keys.ESCAPE)
        self.assertEqual(self.menu_entry("View", "Side view (Monge sheet)").get_attribute("aria-checked"), "true")
        self.element("body").send_keys(Keys.ESCAPE)
        self.assertEqual(self.menu_entry("View", "Axis", "Strip").get_attribute("aria-checked"), "true")

    def test_the_dialogs_start_from_the_setup(self):
        self.open()
        self.choose("View", "Mesh steps…")
        self.wait_for_dialog()
        self.assertEqual(self.run_script("return [...document.querySelectorAll('#Dialog input')].map(i => i.value)"),
                         ["80", "20"])

    def test_a_number_outside_its_range_keeps_the_dialog_open(self):
        self.open()
        self.choose("View", "Mesh steps…")
        self.wait_for_dialog()
        self.fill_dialog(1001, 20)
        self.element("#Dialog .buttons button").click()
        self.assertTrue(self.run_script("return document.getElementById('Dialog').open"))
        self.assertEqual(self.sent("setOption"), [])

    def test_cancel_sends_nothing(self):
        self.open()
        self.choose("View", "Line every…")
        self.wait_for_dialog()
        self.press_dialog_button("Cancel")
        self.assertEqual(self.sent("setOption"), [])

    def test_a_size_of_its_own_ends_fitting(self):
        self.open()
        self.choose("View", "Fit picture to window")
        self.wait_for_command("fitTo")
        self.choose("View", "Picture size…")
        self.wait_for_dialog()
        self.fill_dialog(300, 200)
        self.press_dialog_button("OK")
        self.wait_for_command("setOption")
        commands = [m["cmd"] for m in self.sent() if m.get("cmd") in ("stopFitting", "setOption")]
        self.assertEqual(commands, ["stopFitting", "setOption"])
        self.assertEqual(self.menu_entry("View", "Fit picture to window").get_attribute("aria-checked"), "false")


class ShortcutTest(PageTest):
    # (keys, where they are pressed, the command sent or None); there is
    # a step to undo and one to redo.
    CASES = [
        ((Keys.F5,), "#Picture", "draw"),
        ((Keys.F5,), "#FormulaX", "draw"),
        ((Keys.CONTROL, "0"), "#Picture", "resetView"),
        ((Keys.CONTROL, "z"), "#Picture", "undo"),
        ((Keys.CONTROL, Keys.SHIFT, "z"), "#Picture", "redo"),
        ((Keys.CONTROL, "z"), "#FormulaX", None),
        ((Keys.CONTROL, Keys.SHIFT, "z"), "#FormulaX", None),
    ]

    def test_the_desktop_keys(self):
        for keys, where, cmd in self.CASES:
            with self.subTest(keys=keys, where=where):
                self.open()
                self.choose("View", "Style", "Lines")
                self.choose("View", "Style", "Shaded")
                self.wait_for_command("setOption", 2)
                self.choose("Edit", "Undo")
                self.wait_for_command("undo")
                target = self.element(where)
                if where == "#Picture":
                    self.run_script("document.getElementById('Picture').tabIndex = -1; document.getElementById('Picture').focus()")
                else:
                    target.click()
                chain = ActionChains(self.driver)
                for key in keys[:-1]:
                    chain.key_down(key)
                chain.send_keys(keys[-1])
                for key in reversed(keys[:-1]):
                    chain.key_up(key)
                chain.perform()
                if cmd is None:
                    self.run_script("return new Promise(resolve => setTimeout(resolve, 200))")
                    self.assertEqual([m["cmd"] for m in self.sent() if m.get("cmd") in ("undo", "redo")], ["undo"])
                else:
                    self.wait_for_command(cmd, 2 if cmd == "undo" else 1)

    def test_a_key_shows_beside_its_entry(self):
        self.open()
        entry = self.menu_entry("Edit", "Redo")
        self.assertEqual(entry.find_element("css selector", ".shortcut").text, "Ctrl+Shift+Z")


if __name__ == "__main__":
    unittest.main()
