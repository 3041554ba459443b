#!/usr/bin/env python3
"""The browser page's goals beside the browser's own floor, in one run of headless Chromium on an emulated
412 x 915 phone at pixel ratio 2.625 under the standard mobile lab profile (4 x CPU slowdown, 150 ms round trip,
1.6 Mbit/s down, 750 kbit/s up), the site served gzip-compressed (images as they are):

- first frame of a first visit and of a later one, the title's and the battle's, beside two floor pages that load
  the same .js, .wasm and .data without running the game: one runs the game's code as the page does with main left
  uncalled (the program compiled and instantiated, the asset package mounted; its "frame" is the animation frame
  after the runtime is ready), the other only fetches the three files (its "frame" is the animation frame after
  the last byte);
- what a first visit transfers (everything the server sent it, its service worker's fetches included);
- animation frames in the 3 s after the first frame, beside a floor page that draws one textured full-canvas quad
  per frame at the same size and slowdown.

bench/web/web_goals.py --site build-web/site [--runs N] prints each figure (the median of N runs) with both
absolute times; the web test (tests/web/web_test.py) prints one run of it."""
import argparse
import os
import re
import shutil
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import web_test  # noqa: E402
import webserve  # noqa: E402
from cdp import Chromium  # noqa: E402

CPU_SLOWDOWN = 4
LAB_NETWORK = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8, "uploadThroughput": 750e3 / 8}
FRAMES_SECONDS = 3
SCENES = [("title", "TitleScene", ""), ("battle", "GameScene", web_test.PAGE_OPTIONS)]
# Counts the animation frames the page gets from its very start (each a frame the browser could show).
FRAME_COUNTER = "window.testFrames = []; (function tick(t) { testFrames.push(t); requestAnimationFrame(tick); })();"

FLOOR_LOAD = """<!doctype html><meta charset="utf-8"><title>floor</title>
<body style="margin:0;background:#141a2e"><script>
// Loads the game's code, program and asset package as the page does, and runs none of it.
Promise.all(%s.map(function (name) { return fetch("/" + name).then(function (r) { return r.arrayBuffer(); }); }))
  .then(function () { requestAnimationFrame(function () {
    console.log("first frame " + Math.round(performance.now()) + " ms after navigation"); }); });
</script>"""

FLOOR_RUNTIME = """<!doctype html><meta charset="utf-8"><title>floor</title>
<link rel="preload" href="/%(js)s" as="script">
<link rel="preload" href="/%(wasm)s" as="fetch" type="application/wasm" crossorigin>
<link rel="preload" href="/%(data)s" as="fetch" crossorigin>
<body style="margin:0;background:#141a2e"><canvas id="game"></canvas><script>
// The game's code loaded and run as the page runs it, up to where the game itself would start: the program
// compiled and instantiated, the asset package mounted, main never called.
var files = {"orbsiege.wasm": "%(wasm)s", "orbsiege.data": "%(data)s"};
var Module = { noInitialRun: true, canvas: document.getElementById("game"),
  locateFile: function (path) { return "/" + (files[path] || path); },
  onRuntimeInitialized: function () { requestAnimationFrame(function () {
    console.log("first frame " + Math.round(performance.now()) + " ms after navigation"); }); } };
</script><script src="/%(js)s"></script>"""

FLOOR_DRAW = """<!doctype html><meta charset="utf-8"><title>floor</title>
<body style="margin:0;background:#141a2e"><canvas id="c" style="display:block;width:100vw;height:100vh"></canvas>
<script>
// One textured quad over the whole canvas every animation frame, at the canvas's device-pixel size.
const canvas = document.getElementById("c");
canvas.width = Math.round(innerWidth * devicePixelRatio);
canvas.height = Math.round(innerHeight * devicePixelRatio);
const texture = document.createElement("canvas");
texture.width = canvas.width;
texture.height = canvas.height;
const t = texture.getContext("2d");
for (let y = 0; y < texture.height; y += 64) for (let x = 0; x < texture.width; x += 64) {
  t.fillStyle = "hsl(" + ((x + y) % 360) + ",60%,40%)";
  t.fillRect(x, y, 64, 64);
}
const ctx = canvas.getContext("2d");
let first = true;
(function draw() {
  ctx.drawImage(texture, 0, 0);
  if (first) { first = false; console.log("first frame " + Math.round(performance.now()) + " ms after navigation"); }
  requestAnimationFrame(draw);
})();
</script>"""


class CompressingSite(web_test.Site):
    """The site as tools/webserve.py sends it (gzip, hashed files kept for good), with the test's own pages."""

    def do_GET(self):
        if web_test.Site.offline or not webserve.send_site_file(self, self.translate_path(self.path)):
            super().do_GET()

    def log_request(self, code="-", size="-"):
        if self.command == "GET" and str(code) == "200":
            path = self.translate_path(self.path)
            sent = webserve.sent_bytes(path) or (os.path.getsize(path) if os.path.isfile(path) else 0)
            web_test.Site.served.append((self.path.split("?", 1)[0], sent))


def visit(browser, url):
    """One start of the page under the lab profile: the first frame's time after navigation (ms), the animation
    frames in the FRAMES_SECONDS after it, and the bytes the server sent meanwhile."""
    served = len(web_test.Site.served)
    shown = len(browser.console)
    browser.navigate(url)
    deadline = time.time() + 120
    first = None
    while first is None and time.time() < deadline:
        for line in browser.console[shown:]:
            m = re.match(r"first frame (\d+) ms after navigation", line)
            if m:
                first = int(m.group(1))
        time.sleep(0.05)
    if first is None:
        raise SystemExit("FAIL: %s showed no first frame" % url)
    time.sleep(FRAMES_SECONDS + 1)
    frames = browser.evaluate("testFrames.filter(function (t) { return t > %d && t <= %d; }).length"
                              % (first, first + 1000 * FRAMES_SECONDS))
    return first, frames, sum(sent for _, sent in web_test.Site.served[served:])


def one_run(port, profiles):
    """Each figure of one run: {name: (first frame ms, frames, bytes)}."""
    figures = {}
    base = "http://127.0.0.1:%d/" % port
    pages = [("floor", "scripts/floor-load.html"), ("runtime floor", "scripts/floor-runtime.html")] + \
        [(name, "index.html?" + query) for name, _, query in SCENES] + [("draw floor", "scripts/floor-draw.html")]
    for name, page in pages:
        browser = Chromium(tempfile.mkdtemp(dir=profiles))
        try:
            browser.phone(*web_test.PHONE)
            browser.call("Page.addScriptToEvaluateOnNewDocument", source=FRAME_COUNTER)
            browser.call("Emulation.setCPUThrottlingRate", rate=CPU_SLOWDOWN)
            browser.call("Network.emulateNetworkConditions", **LAB_NETWORK)
            figures[name + " first"] = visit(browser, base + page)
            if name != "draw floor":
                # A later start, as from the home screen: the page opened again in the same browser.
                browser.navigate("about:blank")
                time.sleep(0.5)
                figures[name + " later"] = visit(browser, base + page)
        finally:
            browser.close()
    return figures


def measure(site, runs=1):
    """Serves the site compressed and returns the median of each figure over `runs` runs."""
    scripts = tempfile.mkdtemp(prefix="orbsiege-goals-")
    profiles = tempfile.mkdtemp(prefix="orbsiege-chromium-")
    with open(os.path.join(scripts, "floor-load.html"), "w") as f:
        f.write(FLOOR_LOAD % web_test.program_files(site))
    with open(os.path.join(scripts, "floor-runtime.html"), "w") as f:
        f.write(FLOOR_RUNTIME % dict(zip(("js", "wasm", "data"), web_test.program_files(site))))
    with open(os.path.join(scripts, "floor-draw.html"), "w") as f:
        f.write(FLOOR_DRAW)
    server = web_test.http.server.ThreadingHTTPServer(("127.0.0.1", 0), CompressingSite)
    server.site, server.scripts = os.path.abspath(site), scripts
    web_test.threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        results = [one_run(server.server_address[1], profiles) for _ in range(runs)]
    finally:
        server.shutdown()
        shutil.rmtree(scripts, ignore_errors=True)
        shutil.rmtree(profiles, ignore_errors=True)
    return {key: tuple(statistics.median(r[key][i] for r in results) for i in range(3)) for key in results[0]}


def report(figures):
    """The goals' lines, each with both floors' absolute figures; the ratio is taken against the floor that runs
    the game's code with main left uncalled (a page "loads" a script by running it), the files-only floor's beside."""
    lines = []
    for name, _, _ in SCENES:
        first, frames, sent = figures[name + " first"]
        for visit, time_ms in (("first", first), ("later", figures[name + " later"][0])):
            runtime_floor, fetch_floor = figures["runtime floor " + visit][0], figures["floor " + visit][0]
            lines.append("%s %s visit: first frame %d ms; floor running the code without main %d ms: %.2f x "
                         "(goal <= 1.5); floor fetching the files %d ms: %.2f x"
                         % (name, visit, time_ms, runtime_floor, time_ms / runtime_floor, fetch_floor,
                            time_ms / fetch_floor))
        lines.append("%s first visit transfer %.3f MB (floors %.3f and %.3f MB; goal <= 1.2 MB)"
                     % (name, sent / 1e6, figures["runtime floor first"][2] / 1e6, figures["floor first"][2] / 1e6))
        lines.append("%s frames in the %d s after the first frame: %d, floor drawing a full-canvas quad %d: %.2f x "
                     "(goal >= 0.85)" % (name, FRAMES_SECONDS, frames, figures["draw floor first"][1],
                                         frames / max(1, figures["draw floor first"][1])))
    return ["web goals (%d x CPU slowdown, %d ms round trip, %.1f Mbit/s down, 412 x 915 @ 2.625): %s"
            % (CPU_SLOWDOWN, LAB_NETWORK["latency"], LAB_NETWORK["downloadThroughput"] * 8 / 1e6, line)
            for line in lines]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    if args.runs < 1 or args.runs > 50:
        raise SystemExit("--runs takes 1 to 50, not %d" % args.runs)
    for line in report(measure(args.site, args.runs)):
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
