"""What the page's browser tests share: the site with the stub worker, a
headless Chromium, and ways to read what the stub was sent and to steer it."""

import json
import os
import time
import unittest
from pathlib import Path

from selenium.webdriver.common.by import By

from browser import Browser
from page_site import Site

# The picture's hash as the stub computes it (FNV-1a of the RGBA bytes),
# computed here of the canvas's pixels.
CANVAS_HASH = """
const canvas = document.getElementById("Picture");
const bytes = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
let hash = 0x811c9dc5;
for (let i = 0; i < bytes.length; ++i)
    hash = Math.imul(hash ^ bytes[i], 0x01000193) >>> 0;
return hash;
"""


def fnv_hash(data):
    value = 0x811c9dc5
    for byte in data:
        value = ((value ^ byte) * 0x01000193) & 0xFFFFFFFF
    return value


class PageTest(unittest.TestCase):
    """Each test opens the page afresh, with nothing remembered."""

    language = "en-US"
    isolation = True
    window = (1400, 900)
    scale = None

    @classmethod
    def setUpClass(cls):
        cls.site = Site(isolation=cls.isolation)
        cls.start_browser(cls.scale)

    @classmethod
    def start_browser(cls, scale=None):
        cls.browser = Browser(language=cls.language, width=cls.window[0], height=cls.window[1], scale=scale)
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.site.close()

    def setUp(self):
        self.driver.get(self.site.url + "web-texts.json")
        self.browser.run("localStorage.clear(); sessionStorage.clear();")

    def open(self, fragment="", wait_for_reading=True):
        """Opens the page and waits for its first picture and readings."""
        self.driver.get(self.site.url + fragment)
        self.wait_for("return performance.getEntriesByName('helicoid-first-picture').length > 0")
        if wait_for_reading:
            self.wait_for("return document.getElementById('ReadingLine').textContent !== ''")

    # --- The browser -----------------------------------------------------------

    def run_script(self, script, *args):
        return self.browser.run(script, *args)

    def wait_for(self, script, timeout=10, *args):
        return self.browser.wait_for(script, timeout, *args)

    def element(self, css):
        return self.driver.find_element(By.CSS_SELECTOR, css)

    def field(self, name):
        return self.element(f"#{name}")

    def value(self, name):
        return self.field(name).get_attribute("value")

    def wait_for_value(self, name, expected, timeout=5):
        self.wait_for(f"return document.getElementById('{name}').value === {json.dumps(expected)}", timeout)

    # --- The stub worker ---------------------------------------------------------

    def stub(self):
        """{log: every message the stub received, pictures: every picture it sent}."""
        return self.browser.run_async("""
            const channel = new BroadcastChannel("helicoid-stub");
            channel.onmessage = event => {
                if (event.data.event === "log") {
                    channel.close();
                    done(event.data);
                }
            };
            channel.postMessage({control: "log"});
        """)

    def sent(self, cmd=None):
        """The commands the page sent, or those named Cmd."""
        log = self.stub()["log"]
        return [message for message in log if cmd is None or message.get("cmd") == cmd]

    def set_stub(self, **values):
        self.browser.run("""
            const channel = new BroadcastChannel("helicoid-stub");
            channel.postMessage({control: "set", values: arguments[0]});
            channel.close();
        """, values)
        time.sleep(0.05)

    def wait_for_command(self, cmd, count=1, timeout=5):
        end = time.monotonic() + timeout
        while True:
            found = self.sent(cmd)
            if len(found) >= count:
                return found
            if time.monotonic() > end:
                raise AssertionError(f"the page sent {len(found)} '{cmd}', not {count}")
            time.sleep(0.05)

    def downloaded(self, name, timeout=10):
        """The bytes of the file the page handed to the browser as Name,
        once its download has ended; the file is removed."""
        path = Path(self.browser.downloads.name) / name
        end = time.monotonic() + timeout
        while not path.exists() or any(p.suffix == ".crdownload" for p in path.parent.iterdir()):
            if time.monotonic() > end:
                raise AssertionError(f"{name} was not downloaded: {os.listdir(path.parent)}")
            time.sleep(0.05)
        data = path.read_bytes()
        path.unlink()
        return data

    def canvas_hash(self):
        return self.run_script(CANVAS_HASH)

    # --- Menus and dialogs ---------------------------------------------------------

    def close_menus(self):
        self.run_script("""
            if (document.querySelector(".menu") !== null)
                document.dispatchEvent(new KeyboardEvent("keydown", {key: "Escape", bubbles: true}));
        """)

    def choose(self, *path):
        """Chooses a menu entry by its shown texts: ("View", "Projection", "Lines")."""
        self.close_menus()
        titles = self.driver.find_elements(By.CSS_SELECTOR, "#MenuBar > .menu-title")
        next(title for title in titles if title.text == path[0]).click()
        for text in path[1:]:
            entries = self.driver.find_elements(By.CSS_SELECTOR, ".menu [role^=menuitem]")
            entry = next(entry for entry in entries if entry.find_element(By.CSS_SELECTOR, ".text").text == text)
            entry.click()

    def menu_entry(self, *path):
        """The entry at Path of an open chain of menus, opening what leads to it."""
        self.close_menus()
        titles = self.driver.find_elements(By.CSS_SELECTOR, "#MenuBar > .menu-title")
        next(title for title in titles if title.text == path[0]).click()
        for text in path[1:-1]:
            entries = self.driver.find_elements(By.CSS_SELECTOR, ".menu [role^=menuitem]")
            next(entry for entry in entries if entry.find_element(By.CSS_SELECTOR, ".text").text == text).click()
        entries = self.driver.find_elements(By.CSS_SELECTOR, ".menu [role^=menuitem]")
        return next(entry for entry in entries if entry.find_element(By.CSS_SELECTOR, ".text").text == path[-1])

    def dialog(self):
        """The open dialog's title, text and buttons, or None."""
        return self.run_script("""
            const dialog = document.getElementById("Dialog");
            if (!dialog.open)
                return null;
            return {
                title: dialog.querySelector("h2").textContent,
                message: dialog.querySelector(".message")?.textContent ?? "",
                buttons: [...dialog.querySelectorAll(".buttons button")].map(button => button.textContent),
                labels: [...dialog.querySelectorAll("label")].map(label => label.textContent),
                detail: dialog.querySelector(".link")?.value ?? null,
            };
        """)

    def wait_for_dialog(self, timeout=5):
        self.wait_for("return document.getElementById('Dialog').open", timeout)
        return self.dialog()

    def press_dialog_button(self, text):
        """Presses a button of the dialog, and waits for the dialog to close
        (or to give way to the next one)."""
        self.run_script("document.querySelector('#Dialog form').dataset.pressed = 'yes'")
        buttons = self.driver.find_elements(By.CSS_SELECTOR, "#Dialog .buttons button")
        next(button for button in buttons if button.text == text).click()
        self.wait_for("""
            const dialog = document.getElementById('Dialog');
            return !dialog.open || dialog.querySelector('form[data-pressed]') === null;
        """)

    def fill_dialog(self, *values):
        inputs = self.driver.find_elements(By.CSS_SELECTOR, "#Dialog input")
        for field, value in zip(inputs, values):
            field.clear()
            field.send_keys(str(value))
