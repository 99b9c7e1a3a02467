"""Setup files, the PNG and the handout: what the page hands the worker and
what it hands the user are exactly the bytes."""

import base64
import re
import tempfile
import unittest
from pathlib import Path

from selenium.webdriver.common.keys import Keys

from page_test import PageTest, fnv_hash
from png_reader import read_png

# A setup as the stub writes it: open it and save it, and the bytes are these.
LESSON = ("helicoid-setup 1.0\npreset = cyclic-axial\nx = sin(r)*(4+2*cos(s))\ny = cos(r)*(4+2*cos(s))\n"
          "z = 0.75*r+2*sin(s)\nr1 = -7\nr2 = 7\ns1 = 0\ns2 = 6,28\nx1 = -10\nx2 = 10\ny1 = -12\ny2 = 10\n"
          "alpha = 30\nbeta = 40\ndistance = 40\nlight-alpha = 60\nlight-beta = 30\nprojection = central\n"
          "style = shaded\nline-every = 1\nmesh = 80,20\nsize = 500x600\nspeed = 25\naxis = line\n"
          "side-view = yes\nmarks = -3,2; 1.5,4\n").encode()


class FileTest(PageTest):
    def setUp(self):
        super().setUp()
        self.folder = tempfile.TemporaryDirectory(prefix="helicoid-files-")
        self.addCleanup(self.folder.cleanup)

    def file(self, name, data):
        path = Path(self.folder.name) / name
        path.write_bytes(data)
        return path

    def pick(self, path):
        """Picks Path in the page's open-file input, as the file dialog would."""
        self.run_script("document.getElementById('OpenFileInput').hidden = false")
        self.field("OpenFileInput").send_keys(str(path))
        self.run_script("document.getElementById('OpenFileInput').hidden = true")


class OpenAndSaveTest(FileTest):
    def test_a_file_opened_reaches_the_worker_byte_for_byte(self):
        self.open()
        self.choose("File", "Open…")
        self.pick(self.file("lesson.helicoid", LESSON))
        opened = self.wait_for_command("open")[0]
        self.assertEqual(bytes(opened["bytes"]), LESSON)
        self.assertEqual(opened["name"], "lesson.helicoid")
        self.wait_for_value("Beta", "40")
        self.assertEqual(self.run_script("return document.title"), "lesson.helicoid - Helicoid")

    def test_a_setup_opened_and_saved_keeps_its_bytes(self):
        self.open()
        self.choose("File", "Open…")
        self.pick(self.file("lesson.helicoid", LESSON))
        self.wait_for_value("Beta", "40")
        self.choose("File", "Save")
        self.assertEqual(self.wait_for_command("save")[0]["name"], "lesson.helicoid")
        self.assertEqual(self.downloaded("lesson.helicoid"), LESSON)

    def test_save_asks_for_a_name_the_first_time(self):
        self.open()
        self.element("#FormulaZ").send_keys("+s")
        self.element("#FormulaZ").send_keys(Keys.CONTROL + "s")
        dialog = self.wait_for_dialog()
        self.assertEqual((dialog["title"], dialog["labels"]), ("Save setup", ["File name:"]))
        self.assertEqual(self.run_script("return document.querySelector('#Dialog input').value"), "helicoid.helicoid")
        self.fill_dialog("lesson 7")
        self.press_dialog_button("OK")
        self.assertEqual(self.wait_for_command("save")[0]["name"], "lesson 7.helicoid")
        self.assertTrue(self.downloaded("lesson 7.helicoid").startswith(b"helicoid-setup 1.0\n"))
        self.wait_for("return document.title === 'lesson 7.helicoid - Helicoid'")


    def test_a_file_that_cannot_be_read_is_reported_and_changes_nothing(self):
        self.open()
        self.choose("File", "Open…")
        self.pick(self.file("broken.helicoid", b"not a setup\n"))
        dialog = self.wait_for_dialog()
        self.assertEqual(dialog["title"], "Open setup")
        self.assertEqual(dialog["message"],
                         'The setup could not be opened.\n\nbroken.helicoid:1: the first line is not "helicoid-setup 1.0"')
        self.assertEqual(self.value("FormulaX"), "s*sin(r)")

    def test_lines_skipped_are_reported_after_opening(self):
        self.open()
        self.choose("File", "Open…")
        self.pick(self.file("newer.helicoid", b"helicoid-setup 1.0\nbeta = 45\ncolour = red\n"))
        dialog = self.wait_for_dialog()
        self.assertEqual(dialog["message"],
                         "The setup was opened; some lines were skipped.\n\nnewer.helicoid:3: unknown key 'colour'")
        self.wait_for_value("Beta", "45")

    def test_a_file_dropped_on_the_page_is_opened(self):
        self.open()
        self.run_script("""
            const data = new DataTransfer();
            data.items.add(new File([arguments[0]], "dropped.helicoid"));
            document.getElementById("Picture").dispatchEvent(new DragEvent("drop", {dataTransfer: data, bubbles: true, cancelable: true}));
        """, LESSON.decode())
        self.assertEqual(self.wait_for_command("open")[0]["name"], "dropped.helicoid")


class UnsavedChangesTest(FileTest):
    # (the button, whether New then goes on, whether a save comes first)
    CASES = [("Cancel", False, False), ("Discard", True, False), ("Save", True, True)]

    def test_new_asks_about_changes_not_saved(self):
        for button, goes_on, saves in self.CASES:
            with self.subTest(button):
                self.open()
                self.choose("View", "Style", "Lines")
                self.wait_for("return document.title === 'Helicoid*'")
                self.choose("File", "New")
                dialog = self.wait_for_dialog()
                self.assertEqual(dialog["title"], "Unsaved changes")
                self.assertEqual(dialog["message"], "The panel has changes that are not saved. Save them?")
                self.assertEqual(dialog["buttons"], ["Save", "Discard", "Cancel"])
                self.press_dialog_button(button)
                if saves:
                    self.wait_for_dialog()
                    self.press_dialog_button("OK")
                    self.downloaded("helicoid.helicoid")
                if goes_on:
                    self.wait_for_command("new")
                else:
                    self.run_script("return new Promise(resolve => setTimeout(resolve, 200))")
                    self.assertEqual(self.sent("new"), [])

    def test_nothing_is_asked_without_changes(self):
        self.open()
        self.choose("File", "New")
        self.wait_for_command("new")
        self.assertIsNone(self.dialog())


class PictureFileTest(FileTest):
    def test_the_png_holds_exactly_the_picture(self):
        self.open()
        self.choose("View", "Style", "Lines")
        self.wait_for_command("setOption")
        expected = self.stub()["pictures"][-1]
        self.choose("File", "Save picture…")
        width, height, pixels = read_png(self.downloaded("helicoid.png"))
        self.assertEqual((width, height), (expected["width"], expected["height"]))
        self.assertEqual(fnv_hash(pixels), expected["hash"])

    def test_the_png_is_named_after_the_setup(self):
        self.open()
        self.choose("File", "Open…")
        self.pick(self.file("lesson.helicoid", LESSON))
        self.wait_for_value("Beta", "40")
        self.choose("File", "Save picture…")
        self.downloaded("lesson.png")


class HandoutTest(FileTest):
    def print_handout(self, title):
        self.run_script("window.print = () => { window.printed = document.getElementById('Handout').innerHTML; }")
        self.choose("File", "Print…")
        dialog = self.wait_for_dialog()
        self.assertEqual((dialog["title"], dialog["labels"]), ("Handout", ["Title:"]))
        self.fill_dialog(title)
        self.press_dialog_button("OK")
        self.wait_for("return window.printed !== undefined")

    def test_the_caption_is_asked_for_in_the_language_and_laid_out(self):
        self.open()
        self.print_handout("Lesson 7")
        caption = self.wait_for_command("caption")[0]
        self.assertEqual(caption["title"], "Lesson 7")
        self.assertEqual(caption["words"]["angles"], "horizontal %1°, vertical %2°")
        self.assertEqual(caption["words"]["shadedLines"], "shaded, with mesh lines")
        rows = self.run_script("""
            const page = document.createElement("div");
            page.innerHTML = window.printed;
            return [page.querySelector(".handout-title").textContent,
                    [...page.querySelectorAll("tr")].map(row => [...row.cells].map(cell => cell.textContent))];
        """)
        self.assertEqual(rows[0], "Lesson 7")
        self.assertEqual(rows[1][0], ["x(r, s)", "s*sin(r)"])
        self.assertEqual(rows[1][3], ["r", "from -7 to 7", "View angles", "horizontal 30°, vertical 25°"])
        self.assertEqual(rows[1][6], ["Style", "shaded", "", ""])

    def test_the_printed_page(self):
        # The handout as Chromium prints it, on one A4 page: the picture's
        # PNG across the top, the caption under it.
        self.open()
        self.run_script("window.print = () => { window.printed = true; }")
        self.choose("File", "Print…")
        self.wait_for_dialog()
        self.fill_dialog("Šroubová plocha – úloha 7")
        self.press_dialog_button("OK")
        self.wait_for("return window.printed === true")
        pdf = self.driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})
        data = base64.b64decode(pdf["data"])
        self.assertEqual(len(re.findall(rb"/Type\s*/Page(?!s)", data)), 1, "one page")
        # A4: 595 x 842 points.
        box = re.search(rb"/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)", data)
        self.assertIsNotNone(box, "a page size")
        self.assertAlmostEqual(float(box.group(1)), 595.3, delta=1)
        self.assertAlmostEqual(float(box.group(2)), 841.9, delta=1)


if __name__ == "__main__":
    unittest.main()
