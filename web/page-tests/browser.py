"""Headless Chromium for the page's tests, driven by chromium-driver through
python3-selenium (Debian's packages), with a fresh profile each time."""

import base64
import json
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
DRIVER = "/usr/bin/chromedriver"


class Browser:
    def __init__(self, language="en-US", width=1400, height=900, scale=None):
        self.profile = tempfile.TemporaryDirectory(prefix="helicoid-profile-")
        self.downloads = tempfile.TemporaryDirectory(prefix="helicoid-downloads-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update", "--disable-sync",
                         "--disable-dev-shm-usage", f"--user-data-dir={self.profile.name}",
                         f"--window-size={width},{height}", f"--lang={language}"):
            options.add_argument(argument)
        # A screen of that density, as a high-density screen is drawn (the
        # emulation of DevTools draws it otherwise).
        if scale is not None:
            options.add_argument(f"--force-device-scale-factor={scale}")
        options.add_experimental_option("prefs", {
            "intl.accept_languages": language,
            "download.default_directory": self.downloads.name,
            "download.prompt_for_download": False,
        })
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(DRIVER), options=options)
        self.driver.set_script_timeout(30)
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": self.downloads.name})

    def close(self):
        self.driver.quit()
        self.profile.cleanup()
        self.downloads.cleanup()

    def run(self, script, *args):
        return self.driver.execute_script(script, *args)

    def run_async(self, script, *args):
        """Script ends by calling done(result)."""
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];\n" + script, *args)

    def wait_for(self, script, timeout=10, *args):
        """Waits until Script returns a true value; returns it."""
        end = time.monotonic() + timeout
        while True:
            value = self.run(script, *args)
            if value:
                return value
            if time.monotonic() > end:
                raise AssertionError(f"not within {timeout} s: {script}")
            time.sleep(0.05)

    def screenshot(self, path):
        self.driver.save_screenshot(str(path))

    def console(self):
        return self.driver.get_log("browser")
