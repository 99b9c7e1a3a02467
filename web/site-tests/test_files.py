#!/usr/bin/python3
"""Setup files and share links with the real core: a setup the desktop
wrote, opened and saved through the page, comes back byte for byte, and
changed in the page it is the file the desktop writes of the same change;
a share link opens its setup with the desktop's picture of it."""

import base64
import urllib.parse

from site_test import SiteTest, main

# A setup far from the defaults: another preset, projection, style, mesh,
# size, angles and eye distance.
LESSON = ["--preset", "cyclic-axial", "--projection", "parallel", "--style", "shaded-lines", "--steps", "40,10",
          "--line-every", "2", "--size", "400x480", "--alpha", "52", "--distance", "35"]


def fragment_of(setup, name):
    """A share link's fragment, as the page makes it."""
    encoded = base64.urlsafe_b64encode(setup).decode().rstrip("=")
    return "#" + urllib.parse.urlencode({"setup": encoded, "name": name})


class SetupFileTest(SiteTest):
    def save(self):
        """File → Save, under the document's name; the bytes downloaded."""
        self.choose("File", "Save")
        return self.downloaded(self.state()["document"]["name"])

    def test_a_setup_opened_and_saved_is_the_desktops_file(self):
        self.open()
        lesson = self.desktop.setup_file("lesson.helicoid", *LESSON)
        since = self.mark()
        self.pick(lesson)
        self.assertEqual(self.wait_for_pass(since), "finished")
        self.wait_for("return document.title === 'lesson.helicoid - Helicoid'")
        self.assertEqual(self.save(), lesson.read_bytes(), "saved as opened")
        self.assert_pictures_equal(self.canvas(), self.desktop.render("--setup", str(lesson)), "as opened")

        # Changed in the page: the vertical angle's up arrow (5 degrees) and
        # the style from the menu.
        since = self.mark()
        self.element("#BetaPlace .step.up").click()
        self.wait_for_pass(since)
        since = self.mark()
        self.choose("View", "Style", "Lines")
        self.wait_for_pass(since)
        self.wait_for("return document.title === 'lesson.helicoid* - Helicoid'")
        changed = ["--setup", str(lesson), "--beta", "30", "--style", "lines"]
        self.assertEqual(self.save(), self.desktop.setup_file("changed.helicoid", *changed).read_bytes(),
                         "saved after the changes")
        self.wait_for("return document.title === 'lesson.helicoid - Helicoid'")
        self.assert_pictures_equal(self.canvas(), self.desktop.render(*changed), "after the changes")

    def test_a_share_link_opens_its_setup_and_the_desktops_picture(self):
        shared = self.desktop.setup_file("shared.helicoid", "--preset", "oblique-open", "--alpha", "60",
                                         "--beta", "15", "--projection", "parallel")
        self.open(fragment_of(shared.read_bytes(), "shared.helicoid"))
        self.assertEqual(self.wait_for_pass(0), "finished")
        self.wait_for("return document.title === 'shared.helicoid - Helicoid'")
        self.assertEqual((self.value("Alpha"), self.value("Beta")), ("60", "15"))
        expected = self.desktop.render("--setup", str(shared))
        self.assert_pictures_equal(self.canvas(), expected, "opened by the link")

        # The page's own link to it holds the same file, and opens it again.
        self.choose("File", "Share link…")
        link = self.wait_for_dialog()["detail"]
        self.press_dialog_button("Close")
        fragment = urllib.parse.parse_qs(urllib.parse.urlsplit(link).fragment)
        self.assertEqual(fragment["name"], ["shared.helicoid"])
        encoded = fragment["setup"][0]
        self.assertEqual(base64.urlsafe_b64decode(encoded + "=" * (-len(encoded) % 4)), shared.read_bytes())
        self.driver.get("about:blank")
        self.driver.get(link)
        self.wait_for("return performance.getEntriesByName('helicoid-first-picture').length > 0")
        self.assertEqual(self.wait_for_pass(0), "finished")
        self.assert_pictures_equal(self.canvas(), expected, "opened by the page's link")


if __name__ == "__main__":
    main()
