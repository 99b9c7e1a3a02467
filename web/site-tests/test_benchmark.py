#!/usr/bin/python3
"""The benchmark page runs with the real core: web/page-tests/benchmark.py,
with a few runs of each measure, gives every median, the site's size and
the ratio to helicoid-bench's pass. Its times are not checked here: speed is
the benchmark's to report, not a test's."""

import json
import os
import subprocess
import sys
import unittest

from site_test import CLI, REPOSITORY, SITE, WEB, main

BENCH = os.environ.get("HELICOID_BENCH", str(REPOSITORY / "build" / "bench" / "helicoid-bench"))
COUNTS = {"drags": 3, "redraws": 3, "animations": 1, "loads": 2}


class BenchmarkPageTest(unittest.TestCase):
    def test_the_benchmark_gives_every_median_with_the_real_core(self):
        options = [f"--{name}={count}" for name, count in COUNTS.items()]
        if os.path.exists(BENCH):
            options.append(f"--native={BENCH}")
        done = subprocess.run([sys.executable, str(WEB / "page-tests" / "benchmark.py"), str(SITE), *options],
                              capture_output=True, text=True, timeout=300)
        self.assertEqual(done.returncode, 0, done.stderr)
        report = json.loads(done.stdout)
        self.assertTrue(report["crossOriginIsolated"])
        version = subprocess.run([str(CLI), "--version"], capture_output=True, text=True).stdout.split()[-1]
        self.assertEqual(report["version"], version)
        runs = report["runs"]
        for name, count in (("drag", "drags"), ("redraw", "redraws"), ("animation", "animations"),
                            ("first", "loads")):
            with self.subTest(name):
                self.assertEqual(len(runs[name]), COUNTS[count])
                self.assertTrue(all(time > 0 for time in runs[name]), runs[name])
                self.assertGreater(report["medians_ms_and_bytes"][name], 0)
        size = sum(path.stat().st_size for path in SITE.iterdir() if path.suffix in (".js", ".wasm"))
        self.assertEqual(report["medians_ms_and_bytes"]["size"], size)
        if os.path.exists(BENCH):
            self.assertEqual(set(report["redraw_wasm_over_native"]),
                             {"BM_SurfacePassPreset/1", "BM_WorkbenchRedraw"})


if __name__ == "__main__":
    main()
