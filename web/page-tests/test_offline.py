"""The service worker: the site works offline once visited, and it is
cross-origin isolated on a host that sends no isolation headers."""

import json
import unittest
import urllib.request

from page_test import PageTest
from png_reader import read_png


class PlainHostTest(PageTest):
    isolation = False

    def setUp(self):
        # Each test is a first visit, in a browser that has no service
        # worker of the site yet.
        self.browser.close()
        self.start_browser()
        super().setUp()

    def test_the_page_reloads_once_and_is_isolated(self):
        self.open()
        self.wait_for("return crossOriginIsolated", 10)
        self.assertEqual(self.run_script("return performance.getEntriesByType('navigation')[0].type"), "reload")
        self.assertEqual(self.sent("init")[0]["stop"], "SharedArrayBuffer")
        # The worker's flag is shared: Cancel works.
        self.assertTrue(self.run_script("return typeof SharedArrayBuffer === 'function'"))

    def test_a_share_link_survives_the_reload(self):
        self.open("#setup=aGVsaWNvaWQtc2V0dXAgMS4wCmJldGEgPSA2MAo")
        self.wait_for("return crossOriginIsolated", 10)
        self.wait_for_value("Beta", "60")


class OfflineTest(PageTest):
    def test_the_site_works_without_the_server(self):
        self.open()
        kept = self.browser.run_async("""
            navigator.serviceWorker.ready
                .then(() => caches.open("helicoid"))
                .then(cache => cache.keys())
                .then(keys => done(keys.map(request => new URL(request.url).pathname)));
        """)
        self.assertIn("/worker.js", kept)
        self.assertIn("/texts-cs.json", kept)
        self.site.server.shutdown()
        self.site.server.server_close()
        self.open()
        self.assertEqual(self.value("FormulaX"), "s*sin(r)")
        self.assertEqual(self.element("#PresetCaption").text, "Type")
        # Once, a notice says so.
        self.assertEqual(self.run_script("return localStorage.getItem('helicoid-offline-ready')"), "1")

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.site.folder.cleanup()


class ManifestTest(PageTest):
    def test_the_manifest_names_the_app_and_its_icons(self):
        with urllib.request.urlopen(self.site.url + "manifest.webmanifest") as response:
            self.assertEqual(response.headers["Content-Type"], "application/manifest+json")
            manifest = json.load(response)
        self.assertEqual((manifest["name"], manifest["start_url"], manifest["display"]), ("Helicoid", "./", "standalone"))
        for icon in manifest["icons"]:
            with urllib.request.urlopen(self.site.url + icon["src"]) as response:
                width, height, _ = read_png(response.read())
            self.assertEqual(f"{width}x{height}", icon["sizes"])

    def test_the_page_links_it(self):
        self.open()
        self.assertEqual(self.run_script("return document.querySelector('link[rel=manifest]').href"),
                         self.site.url + "manifest.webmanifest")


if __name__ == "__main__":
    unittest.main()
