#!/usr/bin/python3
"""Exploring the picture by hand, with the real core: a drag turns the view
a degree every four pixels, the wheel zooms about the point under the
cursor, and undo and redo step back and forth; after each, the panel holds
what the desktop's workbench makes of it and the canvas is the picture
helicoid-cli draws of that panel."""

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
from selenium.webdriver.common.keys import Keys

from site_test import SiteTest, main, panel_options

# The start-up picture's window (u from x1 to x2, v from y1 to y2) and size.
WINDOW = (-10.0, 10.0, -12.0, 10.0)
SIZE = (500, 600)
ZOOM_PER_NOTCH = 1.25


class ExploringTest(SiteTest):
    def drag(self, dx, dy):
        """Drags the picture from its middle by (Dx, Dy) pixels; waits for
        the drag's end to reach the worker."""
        count = len(self.sent("endDrag"))
        ActionChains(self.driver).move_to_element(self.element("#Picture")).click_and_hold() \
            .move_by_offset(dx // 2, dy // 2).move_by_offset(dx - dx // 2, dy - dy // 2).release().perform()
        self.wait_for(f"return window.workerLog.sent.filter(m => m.cmd === 'endDrag').length > {count}")
        self.wait_for_replies()

    def wait_for_replies(self):
        """Waits until every command sent has its reply: the worker is idle."""
        self.wait_for("""
            const log = window.workerLog;
            const replied = new Set(log.received.filter(m => m.type === 'reply').map(m => m.id));
            return log.sent.every(m => m.id === undefined || replied.has(m.id));
        """)

    def assert_desktops_picture(self, what):
        self.assert_pictures_equal(self.canvas(), self.desktop.render(*panel_options(self.fields())), what)

    def angles(self):
        return self.value("Alpha"), self.value("Beta")

    def test_a_drag_turns_the_view_a_degree_every_four_pixels(self):
        # (the drag in pixels, the angles after it from 30 and 25, why)
        cases = [((40, 20), ("20", "30"), "right lowers the horizontal angle, down raises the vertical"),
                 ((-22, -9), ("35", "23"), "counted toward zero: 5.5 degrees are 5, 2.25 are 2"),
                 ((-400, 300), ("90", "90"), "held at 90")]
        for (dx, dy), angles, why in cases:
            with self.subTest(why):
                self.open()
                self.drag(dx, dy)
                self.assertEqual(self.angles(), angles)
                self.assertEqual(self.state()["document"]["canUndo"], True)
                self.assert_desktops_picture(f"after a drag by {dx}, {dy}")

    def test_the_wheel_zooms_about_the_point_under_the_cursor(self):
        self.open()
        # One notch away from the user, a quarter of the way in from the
        # left and the top.
        origin = ScrollOrigin.from_element(self.element("#Picture"), -SIZE[0] // 4, -SIZE[1] // 4)
        ActionChains(self.driver).scroll_from_origin(origin, 0, -100).perform()
        zoom = self.wait_for("return window.workerLog.sent.find(m => m.cmd === 'zoom') ?? null")
        self.wait_for_replies()
        self.assertEqual(zoom["delta"], 120)
        self.assertAlmostEqual(zoom["x"], SIZE[0] / 4, delta=1)
        self.assertAlmostEqual(zoom["y"], SIZE[1] / 4, delta=1)
        x1, x2, y1, y2 = WINDOW
        # The picture-plane point under the cursor stays where it is; the
        # new window has the picture's proportions (y2 - y1 is the width
        # times 600 / 500), as leaving y1 gives it.
        u = x1 + (x2 - x1) * zoom["x"] / SIZE[0]
        v = y2 - (y2 - y1) * zoom["y"] / SIZE[1]
        width = (x2 - x1) / ZOOM_PER_NOTCH
        height = width * SIZE[1] / SIZE[0]
        expected_x1 = u - width * zoom["x"] / SIZE[0]
        expected_y1 = v - height * (1 - zoom["y"] / SIZE[1])
        shown = [float(self.value(name)) for name in ("X1", "X2", "Y1", "Y2")]
        expected = [expected_x1, expected_x1 + width, expected_y1, expected_y1 + height]
        for name, value, wanted in zip(("x1", "x2", "y1", "y2"), shown, expected):
            self.assertAlmostEqual(value, wanted, delta=width * 1e-3, msg=name)
        self.assert_desktops_picture("after a wheel notch")

    def test_undo_and_redo_step_back_and_forth_through_a_drag(self):
        self.open()
        start = self.canvas()
        self.drag(40, 20)
        dragged = self.canvas()
        self.assertNotEqual(dragged.rgb, start.rgb)
        since = self.mark()
        self.press_keys(Keys.CONTROL, "z")
        self.wait_for_value("Alpha", "30")
        self.wait_for_pass(since)
        self.assertEqual(self.angles(), ("30", "25"))
        self.assertEqual(self.canvas().rgb, start.rgb, "undo: the start-up picture")
        self.assertEqual(self.state()["document"], {"name": "", "modified": False, "canUndo": False,
                                                    "canRedo": True})
        since = self.mark()
        self.press_keys(Keys.CONTROL, Keys.SHIFT, "z")
        self.wait_for_value("Alpha", "20")
        self.wait_for_pass(since)
        self.assertEqual(self.angles(), ("20", "30"))
        self.assertEqual(self.canvas().rgb, dragged.rgb, "redo: the dragged picture")


if __name__ == "__main__":
    main()
