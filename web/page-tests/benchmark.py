#!/usr/bin/python3
"""Measures the web edition in headless Chromium and prints the medians.

  drag        a redraw after a drag step (bench.html), limit 16 ms
  redraw      a redraw (F5) of the start-up setup (bench.html), no limit:
              with --native, beside helicoid-bench's medians of the same
              pass, as the ratio of the two
  animation   the whole animation without its hold (bench.html), limit 250 ms
  first       the first picture after the page is opened from the local
              server, in a fresh browser each time (index.html), limit 1 s
  size        the wasm and JavaScript of the site, limit 1.5 MB

Usage: benchmark.py [SITE] [--loads 5] [--drags 40] [--redraws 20]
                    [--animations 5] [--native HELICOID_BENCH] [--check]
SITE is the built site (default: the page with the stub worker, which
tests this script, not the core). --native names helicoid-bench of a
desktop build. --check exits 1 when a median is over its limit. Prints one
JSON object.
"""

import argparse
import json
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

from browser import Browser
from page_site import build_site, serve

LIMITS = {"drag": 16, "animation": 250, "first": 1000, "size": 1.5e6}

# helicoid-bench's benchmarks of the redraw's pass: the bare surface pass of
# the start-up setup (the first preset's formulas), and the workbench's
# redraw around it, which the page's redraw is.
NATIVE_FILTER = "BM_SurfacePassPreset/1$|BM_WorkbenchRedraw$"


def served(folder):
    server = serve.make_server(folder, port=0)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    host, port = server.server_address[:2]
    return server, f"http://{host}:{port}/"


def wait_for(browser, script, timeout):
    end = time.monotonic() + timeout
    while (value := browser.run(script)) is None:
        if time.monotonic() > end:
            raise TimeoutError(script)
        time.sleep(0.1)
    return value


def bench_page(url, counts):
    """bench.html's results; Counts: {drags, redraws, animations}."""
    browser = Browser()
    try:
        browser.driver.get(url + "bench.html?" + "&".join(f"{name}={count}" for name, count in counts.items()))
        results = wait_for(browser, "return window.benchmarkResults ?? null", 300)
    finally:
        browser.close()
    if "failure" in results:
        raise RuntimeError(f"bench.html: {results['failure']}")
    return results


def first_pictures(url, loads):
    times = []
    for _ in range(loads):
        browser = Browser()
        try:
            browser.driver.get(url)
            mark = "return performance.getEntriesByName('helicoid-first-picture')[0]?.startTime ?? null"
            times.append(wait_for(browser, mark, 60))
        finally:
            browser.close()
    return times


def native_medians(bench):
    """helicoid-bench's medians of NATIVE_FILTER, in milliseconds, by name."""
    output = subprocess.run([bench, f"--benchmark_filter={NATIVE_FILTER}", "--benchmark_repetitions=5",
                             "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
                            capture_output=True, check=True, text=True).stdout
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1000}
    return {run["run_name"]: run["real_time"] * scale[run["time_unit"]]
            for run in json.loads(output)["benchmarks"] if run.get("aggregate_name") == "median"}


def site_size(folder):
    return sum(path.stat().st_size for path in Path(folder).iterdir() if path.suffix in (".js", ".wasm"))


def main(arguments):
    parser = argparse.ArgumentParser()
    parser.add_argument("site", nargs="?")
    parser.add_argument("--loads", type=int, default=5)
    parser.add_argument("--drags", type=int, default=40)
    parser.add_argument("--redraws", type=int, default=20)
    parser.add_argument("--animations", type=int, default=5)
    parser.add_argument("--native")
    parser.add_argument("--check", action="store_true")
    options = parser.parse_args(arguments)
    counts = {"drags": options.drags, "redraws": options.redraws, "animations": options.animations}
    with tempfile.TemporaryDirectory(prefix="helicoid-bench-") as scratch:
        folder = Path(options.site) if options.site else build_site(scratch)
        server, url = served(folder)
        try:
            page = bench_page(url, counts)
            first = first_pictures(url, options.loads)
        finally:
            server.shutdown()
            server.server_close()
        medians = {
            "drag": page["drag"]["median"],
            "redraw": page["redraw"]["median"],
            "animation": page["animation"]["median"],
            "first": statistics.median(first),
            "size": site_size(folder),
        }
    report = {"medians_ms_and_bytes": medians, "limits": LIMITS, "version": page["version"],
              "crossOriginIsolated": page["crossOriginIsolated"],
              "runs": {"drag": page["drag"]["runs"], "redraw": page["redraw"]["runs"],
                       "animation": page["animation"]["runs"], "first": first}}
    if options.native:
        native = native_medians(options.native)
        report["native_ms"] = native
        report["redraw_wasm_over_native"] = {name: medians["redraw"] / value for name, value in native.items()}
    print(json.dumps(report, indent=1))
    over = [name for name, value in medians.items() if name in LIMITS and value > LIMITS[name]]
    if options.check and over:
        sys.stderr.write(f"benchmark.py: over the limit: {', '.join(over)}\n")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
