"""The picture: shown at its exact pixels, one on each pixel of the screen,
turned by dragging and zoomed by the wheel, fitted to the page."""

import base64
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
from selenium.webdriver.common.by import By

from page_test import PageTest, fnv_hash
from png_reader import read_png, region


class ExactPixelsTest(PageTest):
    def test_the_canvas_holds_the_worker_picture_byte_for_byte(self):
        self.open()
        last = self.stub()["pictures"][-1]
        size = self.run_script("const c = document.getElementById('Picture'); return [c.width, c.height]")
        self.assertEqual(size, [last["width"], last["height"]])
        self.assertEqual(self.canvas_hash(), last["hash"])

    def test_the_picture_is_never_smoothed(self):
        self.open()
        self.assertEqual(self.run_script("return getComputedStyle(document.getElementById('Picture')).imageRendering"),
                         "pixelated")

    def test_a_new_size_is_drawn_at_that_size(self):
        self.open()
        self.choose("View", "Picture size…")
        self.fill_dialog(320, 200)
        self.press_dialog_button("OK")
        self.assertEqual(self.wait_for_command("setOption")[-1], {"id": self.sent("setOption")[-1]["id"],
                         "cmd": "setOption", "name": "size", "value": "320x200"})
        self.wait_for("return document.getElementById('Picture').width === 320")
        self.assertEqual(self.canvas_hash(), self.stub()["pictures"][-1]["hash"])


class ScreenDensityTest(PageTest):
    def at_density(self, ratio):
        self.browser.close()
        self.start_browser(ratio)
        self.setUp()
        self.open()

    def screen_pixels(self):
        return self.run_script("""
            const canvas = document.getElementById("Picture");
            const bounds = canvas.getBoundingClientRect();
            return [bounds.width * devicePixelRatio, bounds.height * devicePixelRatio];
        """)

    def screen_shows_the_picture(self):
        """Whether the screen's pixels where the canvas is are the picture's."""
        shot = self.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
        width, _, pixels = read_png(base64.b64decode(shot["data"]))
        left, top = self.run_script("""
            const bounds = document.getElementById("Picture").getBoundingClientRect();
            return [Math.round(bounds.left * devicePixelRatio), Math.round(bounds.top * devicePixelRatio)];
        """)
        return fnv_hash(region(width, pixels, left, top, 500, 600)) == self.canvas_hash()

    def test_one_picture_pixel_on_one_screen_pixel(self):
        for ratio in (1, 1.25, 1.5, 2, 2.5, 3):
            with self.subTest(ratio=ratio):
                self.at_density(ratio)
                width, height = self.screen_pixels()
                self.assertAlmostEqual(width, 500, delta=0.05)
                self.assertAlmostEqual(height, 600, delta=0.05)
                self.assertTrue(self.screen_shows_the_picture())

    def test_a_drag_is_counted_in_picture_pixels(self):
        # On a screen of density 2, 20 pixels of the page are 40 of the
        # picture: ten degrees.
        self.at_density(2)
        canvas = self.field("Picture")
        ActionChains(self.driver).move_to_element(canvas).click_and_hold().move_by_offset(20, 0).release().perform()
        self.wait_for_command("endDrag")
        self.wait_for_value("Alpha", "20")


class DragTest(PageTest):
    def test_a_drag_turns_the_view_and_is_drawn_as_it_goes(self):
        self.open()
        canvas = self.field("Picture")
        ActionChains(self.driver).move_to_element(canvas).click_and_hold() \
            .move_by_offset(20, 0).move_by_offset(20, 0).move_by_offset(0, -16).release().perform()
        self.wait_for_command("endDrag")
        commands = [message["cmd"] for message in self.sent() if message.get("cmd") in ("beginDrag", "dragTo", "endDrag")]
        self.assertEqual(commands[0], "beginDrag")
        self.assertEqual(commands[-1], "endDrag")
        self.assertGreaterEqual(commands.count("dragTo"), 2)
        begin = self.sent("beginDrag")[0]
        last = self.sent("dragTo")[-1]
        self.assertEqual((last["x"] - begin["x"], last["y"] - begin["y"]), (40, -16))
        self.wait_for_value("Alpha", "20")
        self.wait_for_value("Beta", "21")
        self.assertEqual(self.canvas_hash(), self.stub()["pictures"][-1]["hash"])

    def test_a_slow_worker_gets_no_queue_of_drag_passes(self):
        # Each dragTo takes the worker 150 ms: the mouse's 20 moves meanwhile
        # become the few the worker can draw, and the last one is drawn.
        self.open()
        self.set_stub(dragDelay=150)
        canvas = self.field("Picture")
        chain = ActionChains(self.driver, duration=10).move_to_element(canvas).click_and_hold()
        for _ in range(20):
            chain.move_by_offset(4, 0)
        chain.release().perform()
        self.wait_for_command("endDrag", timeout=10)
        drags = self.sent("dragTo")
        self.assertLess(len(drags), 10)
        self.assertEqual(drags[-1]["x"] - self.sent("beginDrag")[0]["x"], 80)
        self.wait_for_value("Alpha", "10")

    def test_only_the_left_button_drags(self):
        self.open()
        canvas = self.field("Picture")
        ActionChains(self.driver).move_to_element(canvas).context_click().perform()
        self.assertEqual(self.sent("beginDrag"), [])
        self.driver.find_element(By.TAG_NAME, "body").click()


class WheelTest(PageTest):
    def wheel(self, delta_y, delta_mode=0, at=(100, 150)):
        self.run_script("""
            const canvas = document.getElementById("Picture");
            const bounds = canvas.getBoundingClientRect();
            canvas.dispatchEvent(new WheelEvent("wheel", {deltaY: arguments[0], deltaMode: arguments[1],
                clientX: bounds.left + arguments[2], clientY: bounds.top + arguments[3], bubbles: true, cancelable: true}));
        """, delta_y, delta_mode, *at)

    def test_a_notch_zooms_about_the_point_under_the_cursor(self):
        self.open()
        self.wheel(-100)
        zoom = self.wait_for_command("zoom")[0]
        self.assertEqual(zoom["delta"], 120)
        # A mouse's position is whole pixels of the page; the picture may
        # start between two.
        self.assertAlmostEqual(zoom["x"], 100, delta=1)
        self.assertAlmostEqual(zoom["y"], 150, delta=1)
        self.wait_for("return document.getElementById('X1').value !== '-10'")

    def test_lines_and_pages_count_as_notches(self):
        self.open()
        self.wheel(3, delta_mode=1)
        self.assertEqual(self.wait_for_command("zoom")[0]["delta"], -120)

    def test_the_page_does_not_scroll_under_the_wheel(self):
        self.open()
        prevented = self.run_script("""
            const canvas = document.getElementById("Picture");
            const event = new WheelEvent("wheel", {deltaY: 100, bubbles: true, cancelable: true});
            canvas.dispatchEvent(event);
            return event.defaultPrevented;
        """)
        self.assertTrue(prevented)

    def test_a_real_wheel_zooms_in_away_from_the_user(self):
        self.open()
        ActionChains(self.driver).scroll_from_origin(ScrollOrigin.from_element(self.field("Picture")), 0, -100).perform()
        self.assertGreater(self.wait_for_command("zoom")[0]["delta"], 0)


class ContextMenuTest(PageTest):
    def test_the_right_button_opens_the_picture_menu(self):
        self.open()
        ActionChains(self.driver).move_to_element(self.field("Picture")).context_click().perform()
        entries = self.run_script("return [...document.querySelectorAll('.menu .text')].map(e => e.textContent)")
        self.assertEqual(entries[:3], ["Redraw", "Reset view", "Show control panel"])
        self.assertIn("Animation speed", entries)
        next(entry for entry in self.driver.find_elements(By.CSS_SELECTOR, ".menu .text") if entry.text == "Redraw").click()
        self.wait_for_command("draw")
        self.assertEqual(self.run_script("return document.querySelectorAll('.menu').length"), 0)


class FittingTest(PageTest):
    def area_pixels(self):
        return self.run_script("""
            const area = document.getElementById("PictureArea");
            return [Math.floor(area.clientWidth * devicePixelRatio), Math.floor(area.clientHeight * devicePixelRatio)];
        """)

    def test_the_picture_fits_the_area_and_follows_its_size(self):
        self.open()
        self.choose("View", "Fit picture to window")
        fit = self.wait_for_command("fitTo")[-1]
        self.assertEqual([fit["width"], fit["height"]], self.area_pixels())
        self.wait_for(f"return document.getElementById('Picture').width === {fit['width']}")
        self.driver.set_window_size(1200, 800)
        self.wait_for_command("fitTo", 2)
        self.assertEqual([self.sent("fitTo")[-1][key] for key in ("width", "height")], self.area_pixels())

    def test_fitting_is_remembered_and_taken_as_the_start(self):
        self.open()
        self.choose("View", "Fit picture to window")
        self.wait_for_command("fitTo")
        self.open()
        self.wait_for_command("makeStartingPoint")
        commands = [message["cmd"] for message in self.sent() if message.get("cmd") in ("fitTo", "makeStartingPoint")]
        self.assertEqual(commands, ["fitTo", "makeStartingPoint"])
        self.assertEqual(self.run_script("return document.title"), "Helicoid")

    def test_turning_it_off_stops_fitting(self):
        self.open()
        self.choose("View", "Fit picture to window")
        self.wait_for_command("fitTo")
        self.choose("View", "Fit picture to window")
        self.wait_for_command("stopFitting")


if __name__ == "__main__":
    unittest.main()
