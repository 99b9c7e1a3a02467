"""The share link: the setup in the address's fragment; opening the link
opens that setup."""

import base64
import unittest
from urllib.parse import parse_qs, urlsplit

from page_test import PageTest

SETUP = "helicoid-setup 1.0\npreset = cylindrical\nx = 3*sin(r)\nbeta = 55\n"


def link_fragment(setup, name=None):
    encoded = base64.urlsafe_b64encode(setup.encode()).decode().rstrip("=")
    return f"#setup={encoded}" + (f"&name={name}" if name else "")


class ShareLinkTest(PageTest):
    def test_the_link_holds_the_setup_as_it_stands(self):
        self.open()
        self.choose("View", "Style", "Lines")
        self.wait_for_command("setOption")
        self.choose("File", "Share link…")
        dialog = self.wait_for_dialog()
        self.assertEqual(dialog["title"], "Share link")
        self.assertEqual(dialog["buttons"], ["Copy", "Close"])
        link = urlsplit(dialog["detail"])
        self.assertEqual(f"{link.scheme}://{link.netloc}{link.path}", self.site.url)
        encoded = parse_qs(link.fragment)["setup"][0]
        setup = base64.urlsafe_b64decode(encoded + "=" * (-len(encoded) % 4)).decode()
        self.assertIn("style = lines\n", setup)
        self.assertTrue(setup.startswith("helicoid-setup 1.0\n"))

    def test_copy_puts_the_link_on_the_clipboard(self):
        self.open()
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.site.url.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.choose("File", "Share link…")
        link = self.wait_for_dialog()["detail"]
        self.press_dialog_button("Copy")
        self.wait_for("return document.getElementById('Notice').textContent === 'The link is copied.'")
        self.assertEqual(self.browser.run_async("navigator.clipboard.readText().then(done)"), link)

    def test_opening_the_link_opens_the_setup(self):
        self.open(link_fragment(SETUP, "lekce 7.helicoid"))
        opened = self.wait_for_command("open")[0]
        self.assertEqual(bytes(opened["bytes"]).decode(), SETUP)
        self.assertEqual(opened["name"], "lekce 7.helicoid")
        self.wait_for_value("Beta", "55")
        self.wait_for_value("FormulaX", "3*sin(r)")
        self.assertEqual(self.run_script("return document.title"), "lekce 7.helicoid - Helicoid")

    def test_a_link_without_a_name_opens_as_the_default_file(self):
        self.open(link_fragment(SETUP))
        self.assertEqual(self.wait_for_command("open")[0]["name"], "helicoid.helicoid")

    def test_a_broken_link_is_reported(self):
        self.open("#setup=not+base64")
        dialog = self.wait_for_dialog()
        self.assertEqual((dialog["title"], dialog["message"]),
                         ("Open setup", "The link does not hold a setup that can be opened."))
        self.assertEqual(self.sent("open"), [])

    def test_a_link_followed_in_the_open_page_asks_about_changes(self):
        self.open()
        self.choose("View", "Style", "Lines")
        self.wait_for("return document.title === 'Helicoid*'")
        self.run_script(f"location.hash = {link_fragment(SETUP)!r}")
        self.assertEqual(self.wait_for_dialog()["title"], "Unsaved changes")
        self.press_dialog_button("Discard")
        self.wait_for_value("Beta", "55")


if __name__ == "__main__":
    unittest.main()
