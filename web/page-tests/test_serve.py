"""serve.py: the site served with the headers of cross-origin isolation."""

import subprocess
import sys
import tempfile
import unittest
import urllib.request
from pathlib import Path

from page_site import WEB


class ServeTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory(prefix="helicoid-serve-")
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        (self.folder / "helicoid-core.wasm").write_bytes(b"\0asm\1\0\0\0")
        (self.folder / "manifest.webmanifest").write_text("{}")

    def serve(self, *arguments):
        server = subprocess.Popen([sys.executable, str(WEB / "serve.py"), str(self.folder), *arguments],
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.addCleanup(server.wait)
        self.addCleanup(server.terminate)
        return server, server.stdout.readline().strip()

    def test_it_prints_its_address_and_sends_the_isolation_headers(self):
        _, address = self.serve("--port", "0")
        self.assertRegex(address, r"^http://127\.0\.0\.1:\d+/$")
        with urllib.request.urlopen(address + "helicoid-core.wasm") as response:
            headers = response.headers
            self.assertEqual(response.read(), b"\0asm\1\0\0\0")
        self.assertEqual(headers["Cross-Origin-Opener-Policy"], "same-origin")
        self.assertEqual(headers["Cross-Origin-Embedder-Policy"], "require-corp")
        self.assertEqual(headers["Cache-Control"], "no-cache")

    def test_each_file_has_its_type(self):
        _, address = self.serve("--port", "0")
        for name, kind in [("helicoid-core.wasm", "application/wasm"), ("manifest.webmanifest", "application/manifest+json")]:
            with self.subTest(name), urllib.request.urlopen(address + name) as response:
                self.assertEqual(response.headers["Content-Type"], kind)

    def test_a_plain_host_sends_no_isolation_headers(self):
        _, address = self.serve("--port", "0", "--no-isolation")
        with urllib.request.urlopen(address + "helicoid-core.wasm") as response:
            self.assertIsNone(response.headers["Cross-Origin-Opener-Policy"])

    def test_a_port_in_use_is_an_error(self):
        _, address = self.serve("--port", "0")
        port = address.rsplit(":", 1)[1].rstrip("/")
        done = subprocess.run([sys.executable, str(WEB / "serve.py"), str(self.folder), "--port", port],
                              capture_output=True, text=True, timeout=10)
        self.assertEqual(done.returncode, 1)
        self.assertIn(f"cannot serve on 127.0.0.1:{port}", done.stderr)


if __name__ == "__main__":
    unittest.main()
