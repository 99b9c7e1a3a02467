#!/usr/bin/python3
"""The page draws the desktop's pictures: every case of
web/tests/picture-cases.js (the seven presets, the desktop's golden cases,
the other projections, styles and sizes) is opened in the page as the
desktop's own setup file, and the canvas's pixels are compared with those
helicoid-cli render draws of it, byte for byte; where the desktop's golden
tests pin the picture, its digest is compared too. The screw animation's
first and last frames likewise. Each case is reported as equal, or by how
many pixels differ."""

import json
import subprocess
import sys

from site_test import NODE, WEB, SiteTest, main


def picture_cases():
    """{cases: [{name, args, digest, faults}], knownDifferences, frames}."""
    done = subprocess.run([NODE, str(WEB / "tests" / "picture-cases.js")], capture_output=True, text=True,
                          check=True)
    return json.loads(done.stdout)


CASES = picture_cases()


def report(name, differing, digest_equal, fault=None):
    """One line to the test's log: equal, or how many pixels differ."""
    golden = "" if digest_equal is None else ", golden digest equal" if digest_equal else ", golden digest differs"
    if fault is not None:
        outcome = f"faulted as the desktop does ({fault})"
    else:
        outcome = "equal byte for byte" if differing == 0 else f"{differing} pixels differ"
    sys.stderr.write(f"  {name}: {outcome}{golden}\n")


class PicturesTest(SiteTest):
    def dismiss_fault(self):
        """The fault's message box: its text, once closed."""
        dialog = self.wait_for_dialog()
        self.press_dialog_button("OK")
        return dialog["message"]

    def test_each_case_opened_in_the_page_is_the_desktops_picture(self):
        self.open()
        for case in CASES["cases"]:
            with self.subTest(case["name"]):
                name = case["name"]
                setup = self.desktop.setup_file(f"{name}.helicoid", *case["args"])
                since = self.mark()
                self.pick(setup)
                end = self.wait_for_pass(since)
                shown = self.canvas()
                digest_equal = None if case["digest"] is None else shown.digest() == case["digest"]
                if case.get("faults"):
                    # The desktop writes no picture of a pass that faults:
                    # what it drew partway is pinned by the golden digest.
                    self.assertEqual(end, "faulted")
                    fault = self.dismiss_fault()
                    self.assertEqual(fault, self.desktop.run("render", "--setup", str(setup), "-o",
                                                             str(self.desktop.path("fault.ppm")),
                                                             status=3).stderr.strip())
                    differing = 0
                else:
                    fault = None
                    self.assertEqual(end, "finished")
                    expected = self.desktop.render("--setup", str(setup))
                    self.assertEqual((shown.width, shown.height), (expected.width, expected.height))
                    differing = shown.differing_pixels(expected)
                report(name, differing, digest_equal, fault)
                self.assertEqual(differing, CASES["knownDifferences"].get(name, 0))
                if digest_equal is not None:
                    self.assertTrue(digest_equal, "the golden digest differs")

    def test_the_animations_first_and_last_frames_are_the_desktops(self):
        frames = CASES["frames"]
        for name, args in (("Animation", []), ("MongeAnimation", ["--projection", "monge"])):
            with self.subTest(name):
                self.open()
                if args:
                    since = self.mark()
                    self.pick(self.desktop.setup_file(f"{name}.helicoid", *args))
                    self.wait_for_pass(since)
                since = self.mark()
                self.element("#StartButton").click()
                # The first frame stays on the canvas for the 3-s hold.
                self.wait_for_message("picture", since)
                first = self.canvas()
                self.assertEqual(self.wait_for_pass(since), "finished")
                last = self.canvas()
                pictures = [m for m in self.received(since) if m["type"] == "picture"]
                self.assertEqual(len(pictures), 81)
                expected = self.desktop.render(*args, command="animate")
                differing = last.differing_pixels(expected)
                report(f"{name}, last frame", differing, None if args else last.digest() == frames["80"])
                self.assertEqual(differing, CASES["knownDifferences"].get(name, 0))
                if not args:
                    self.assertEqual(first.digest(), frames["0"], "the first frame")
                    self.assertEqual(last.digest(), frames["80"], "the last frame")


if __name__ == "__main__":
    main()
