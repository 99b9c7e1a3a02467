"""What the tests of the built site share: the site of the web build (the
page with the real core in its worker) served on a free local port, headless
Chromium that keeps a log of the messages between the page and its worker,
helicoid-cli of the desktop build to say what the desktop draws and writes,
and the picture's exact pixels as the canvas holds them.

The tests find the builds through HELICOID_SITE and HELICOID_CLI (ctest
sets them; else build-web/site and build/cli/helicoid-cli). Without them a
test file exits with 77, which ctest counts as skipped."""

import base64
import hashlib
import os
import subprocess
import sys
import tempfile
import threading
import unittest
from pathlib import Path

from selenium.webdriver.common.keys import Keys

WEB = Path(__file__).resolve().parent.parent
REPOSITORY = WEB.parent
sys.path.append(str(WEB / "page-tests"))

from page_site import serve  # noqa: E402
from page_test import PageTest  # noqa: E402

SITE = Path(os.environ.get("HELICOID_SITE", REPOSITORY / "build-web" / "site"))
CLI = Path(os.environ.get("HELICOID_CLI", REPOSITORY / "build" / "cli" / "helicoid-cli"))
NODE = os.environ.get("HELICOID_NODE", "node")
SKIPPED = 77

# Put in every page before its own scripts: the worker the page starts is
# one that also writes down each message both ways, in window.workerLog
# ({sent, received}), a picture as its size alone (its pixels go to the
# page, which puts them on the canvas as the same message arrives).
WORKER_LOG = """
(() => {
    const PageWorker = window.Worker;
    const log = window.workerLog = {sent: [], received: []};
    window.Worker = class extends PageWorker {
        constructor(...args) {
            super(...args);
            this.addEventListener("message", event => {
                const message = event.data;
                log.received.push(message.type === "picture"
                    ? {type: "picture", width: message.width, height: message.height} : message);
            });
        }
        postMessage(message, transfer) {
            log.sent.push(message.bytes instanceof ArrayBuffer
                ? {...message, bytes: Array.from(new Uint8Array(message.bytes))} : message);
            super.postMessage(message, transfer);
        }
    };
})();
"""

# The canvas's pixels: [width, height, RGBA in base64].
CANVAS_PIXELS = """
const canvas = document.getElementById("Picture");
const bytes = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
let text = "";
for (let at = 0; at < bytes.length; at += 0x8000)
    text += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
return [canvas.width, canvas.height, btoa(text)];
"""


class Picture:
    """A picture's pixels: RGB, row 0 at the top."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, bytes(rgb)

    @classmethod
    def of_rgba(cls, width, height, rgba):
        rgb = bytearray(width * height * 3)
        for channel in range(3):
            rgb[channel::3] = rgba[channel::4]
        return cls(width, height, rgb)

    @classmethod
    def of_ppm(cls, data):
        fields = data.split(maxsplit=4)
        if fields[0] != b"P6":
            raise ValueError("no binary PPM")
        return cls(int(fields[1]), int(fields[2]), fields[4])

    def differing_pixels(self, other):
        """How many pixels differ from Other's (every pixel when the sizes differ)."""
        if (self.width, self.height) != (other.width, other.height):
            return max(self.width * self.height, other.width * other.height)
        if self.rgb == other.rgb:
            return 0
        return sum(self.rgb[at:at + 3] != other.rgb[at:at + 3] for at in range(0, len(self.rgb), 3))

    def digest(self):
        """SHA-256 of the bytes as the core's picture holds them, which the
        desktop's golden tests pin: blue, green, red, rows padded to four
        bytes with zeros."""
        stride = (self.width * 3 + 3) & ~3
        rows = bytearray(stride * self.height)
        for y in range(self.height):
            row = self.rgb[y * self.width * 3:(y + 1) * self.width * 3]
            at = y * stride
            rows[at + 2:at + self.width * 3:3] = row[0::3]
            rows[at + 1:at + self.width * 3:3] = row[1::3]
            rows[at:at + self.width * 3:3] = row[2::3]
        return hashlib.sha256(rows).hexdigest()


class Desktop:
    """helicoid-cli of the desktop build, with its files in a folder of their own."""

    def __init__(self):
        self.folder = tempfile.TemporaryDirectory(prefix="helicoid-desktop-")
        self.count = 0

    def close(self):
        self.folder.cleanup()

    def path(self, name):
        return Path(self.folder.name) / name

    def run(self, *args, status=0):
        done = subprocess.run([str(CLI), *args], capture_output=True, text=True)
        if done.returncode != status:
            raise AssertionError(f"helicoid-cli {' '.join(args)}: exit {done.returncode}\n{done.stderr}")
        return done

    def render(self, *args, command="render"):
        """The picture helicoid-cli draws of Args."""
        self.count += 1
        ppm = self.path(f"picture-{self.count}.ppm")
        self.run(command, *args, "-o", str(ppm))
        return Picture.of_ppm(ppm.read_bytes())

    def setup_file(self, name, *args):
        """The setup file helicoid-cli writes of Args, as a path."""
        path = self.path(name)
        self.run("render", *args, "--save-setup", str(path))
        return path


def panel_options(fields):
    """helicoid-cli's options for the panel's fields as the page shows them."""
    names = {"FormulaX": "--x", "FormulaY": "--y", "FormulaZ": "--z", "Alpha": "--alpha", "Beta": "--beta",
             "EyeDistance": "--distance", "LightAlpha": "--light-alpha", "LightBeta": "--light-beta",
             "X1": "--x1", "X2": "--x2", "Y1": "--y1", "Y2": "--y2",
             "R1": "--r1", "R2": "--r2", "S1": "--s1", "S2": "--s2"}
    return [f"{option}={fields[name]}" for name, option in names.items()]


class BuiltSite:
    """The web build's site, served as it is until closed."""

    def __init__(self):
        self.server = serve.make_server(SITE, port=0)
        host, port = self.server.server_address[:2]
        self.url = f"http://{host}:{port}/"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class SiteTest(PageTest):
    """The page with the real core; one browser for the tests of a class,
    each test opening the page afresh."""

    @classmethod
    def setUpClass(cls):
        cls.site = BuiltSite()
        cls.desktop = Desktop()
        cls.start_browser(cls.scale)
        cls.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WORKER_LOG})

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        cls.desktop.close()

    # --- The messages ----------------------------------------------------------

    def received(self, since=0):
        """The worker's messages from the Since-th on."""
        return self.run_script("return window.workerLog.received.slice(arguments[0])", since)

    def sent(self, cmd=None):
        log = self.run_script("return window.workerLog.sent")
        return [message for message in log if cmd is None or message.get("cmd") == cmd]

    def mark(self):
        """Where the log of the worker's messages stands now."""
        return self.run_script("return window.workerLog.received.length")

    def wait_for_message(self, kind, since, timeout=20):
        """The first message of Kind from the Since-th on, once it has come."""
        return self.wait_for(f"""
            return window.workerLog.received.slice(arguments[0]).find(m => m.type === '{kind}') ?? null;
        """, timeout, since)

    def wait_for_pass(self, since, timeout=30):
        """How the first pass that ends after the Since-th message ends."""
        return self.wait_for_message("passEnded", since, timeout)["end"]

    def state(self):
        return self.run_script("""
            const states = window.workerLog.received.filter(m => m.type === 'state');
            return states.length > 0 ? states[states.length - 1].state : null;
        """)

    def fields(self):
        return self.state()["fields"]

    # --- The page ----------------------------------------------------------------

    def canvas(self):
        width, height, rgba = self.run_script(CANVAS_PIXELS)
        return Picture.of_rgba(width, height, base64.b64decode(rgba))

    def pick(self, path):
        """Opens Path by Open (Ctrl+O), as the file dialog would pick it."""
        self.press_keys(Keys.CONTROL, "o")
        self.run_script("document.getElementById('OpenFileInput').hidden = false")
        self.field("OpenFileInput").send_keys(str(path))
        self.run_script("document.getElementById('OpenFileInput').hidden = true")

    def press_keys(self, *keys):
        """Keys pressed with the picture's page focused, no field."""
        self.run_script("document.activeElement?.blur()")
        self.element("body").send_keys(*keys)

    def set_text(self, name, text):
        """Text put into a field at once, as a paste puts it: one input event."""
        self.run_script("""
            const input = document.getElementById(arguments[0]);
            input.focus();
            input.value = arguments[1];
            input.dispatchEvent(new InputEvent("input", {bubbles: true, inputType: "insertFromPaste"}));
        """, name, text)

    def assert_pictures_equal(self, shown, expected, what):
        differing = shown.differing_pixels(expected)
        self.assertEqual(differing, 0, f"{what}: {differing} pixels differ from the desktop's "
                                       f"({shown.width}x{shown.height} against {expected.width}x{expected.height})")


def main():
    """Runs the tests of the calling file, or says they are skipped when a
    build is missing."""
    for needed in (SITE / "helicoid-core.wasm", CLI):
        if not needed.exists():
            print(f"skipped: {needed} is not built")
            sys.exit(SKIPPED)
    unittest.main(module="__main__", verbosity=2)
