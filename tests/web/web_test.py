#!/usr/bin/env python3
"""The browser face against the native headless face, in headless Chromium driven over its debugging protocol as a
412 × 915 phone at pixel ratio 2.625 (device metrics and touch emulation, the browser's default autoplay policy): a
battle with a fixed seed, played up to its first skill shop by taps chosen from the native face's dumps, gives the
same dumps in the page (every other tap given to it as a touch event) with every sprite decoded by the browser, the
page draws the battle, a profile value saved before a reload is there after it, a storage the browser refuses is
reported once by a notice that takes no touches while the game goes on, an undecodable sprite does not hold the
first frame back, and a later visit draws with the sprite rasters the first one kept. Played by real touches: the
sound runs after the first one, a hidden tab stops the game's clock and its sound, and a reload mid-touch reports
no error. Prints the page's figures (transfer size, first frame on a first and a later visit beside the native
window's first and later start, per-frame cost) for the performance notes. Serves build-web/site on 127.0.0.1
itself and starts and stops the browser."""
import argparse
import base64
import gzip
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import zlib

from cdp import Chromium, PageError

HERE = os.path.dirname(os.path.abspath(__file__))
GAME_OPTIONS = ["--scene", "GameScene", "--tutorial", "done", "--seed", "7"]
PAGE_OPTIONS = "scene=GameScene&tutorial=done&seed=7"
REPORT_WAIT_SECONDS = 120
# CSS pixels and pixel ratio of the phone the test plays on, and of a desktop browser's window.
PHONE = (412, 915, 2.625)
DESKTOP = (540, 960, 1)
# The most common phone viewports, and the scenes a page starts in: the title of a player's first visit, and the
# battle the test plays.
PHONES = [(360, 800, 3), (390, 844, 3), (412, 915, 2.625)]
FIRST_SCENES = [("TitleScene", "scene=TitleScene"), ("GameScene", PAGE_OPTIONS)]
MAX_POLLS = 3000
SHOP_FIRST_OFFER = (890, 738)  # the first offer's learn button on the 1080 × 1920 screen


class Site(http.server.SimpleHTTPRequestHandler):
    """The built page, the test's scripts under /scripts/, and POST /report for what the page found."""
    reports = []
    arrived = threading.Condition()
    served = []       # the paths of every file sent whole, in order
    offline = False

    def translate_path(self, path):
        path = path.split("?", 1)[0]
        if path.startswith("/scripts/"):
            return os.path.join(self.server.scripts, os.path.basename(path))
        return os.path.join(self.server.site, path.lstrip("/") or "index.html")

    def guess_type(self, path):
        return "application/wasm" if path.endswith(".wasm") else super().guess_type(path)

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        self.send_response(204)
        self.end_headers()
        with Site.arrived:
            Site.reports.append(json.loads(body))
            Site.reports[-1]["servedBefore"] = len(Site.served)
            Site.arrived.notify_all()

    def do_GET(self):
        # No network: the connection drops without an answer.
        if Site.offline:
            self.close_connection = True
            return
        super().do_GET()

    def log_request(self, code="-", size="-"):
        if self.command == "GET" and str(code) == "200":
            Site.served.append(self.path.split("?", 1)[0])

    def log_message(self, *args):
        pass


def page_report(port, query, profile_dir, device=PHONE, mobile=True, reports=1, page=None, errors=None,
                requests=None):
    """Opens the page in headless Chromium with its viewport emulated (a phone unless mobile is False) until it (and
    the pages it goes on to) posted `reports` reports; returns the last. What its console reported as errors goes
    to `errors` and the addresses it asked for go to `requests`, when given."""
    target = len(Site.reports) + reports
    browser = Chromium(profile_dir)
    try:
        browser.phone(*device, mobile=mobile)
        browser.navigate("http://127.0.0.1:%d/%s" % (port, page or "index.html?" + query))
        deadline = time.time() + REPORT_WAIT_SECONDS
        with Site.arrived:
            while len(Site.reports) < target and time.time() < deadline:
                Site.arrived.wait(1)
        if len(Site.reports) < target:
            raise SystemExit("FAIL: the page sent no report within %d s (%s)" % (REPORT_WAIT_SECONDS, query))
        if Site.reports[-1].get("failed"):
            raise SystemExit("FAIL: the game did not start in the page: %s (%s)" % (Site.reports[-1]["failed"], query))
        if errors is not None:
            errors += browser.errors
        if requests is not None:
            requests += [e["params"]["request"]["url"] for e in browser.events
                         if e["method"] == "Network.requestWillBeSent"]
        return Site.reports[-1]
    finally:
        browser.close()


def largest_group(balls):
    """The board's largest same-type group (element groups before no-element ones of the same size), as the
    game's own autoplay chooses; returns its first cell."""
    types = {b["ballIndex"]: b["type"] for b in balls}
    best, seen = [], set()
    for start in sorted(types):
        if start in seen:
            continue
        group, seen = [start], seen | {start}
        for c in group:
            for n in (c - 8, c - 1 if c % 8 else -1, c + 1 if c % 8 != 7 else -1, c + 8):
                if n in types and n not in seen and types[n] == types[c]:
                    seen.add(n)
                    group.append(n)
        if len(group) > len(best) or (len(group) == len(best) and best and types[best[0]] == 4):
            best = group
    return best[0]


def battle_script(native, shots):
    """Plays the battle natively from its own dumps, as a player would by taps (two taps on the largest group
    when the board takes them), until the first skill shop opens; returns the script and the dumps it printed."""
    session = subprocess.Popen([native] + GAME_OPTIONS + ["--script", "-"], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, text=True)
    lines, dumps = [], []

    def send(line):
        lines.append(line)
        native_line = line.replace("TAP ", "tap ")
        if line.startswith("shot "):
            native_line = "shot " + os.path.join(shots, "native-%s.png" % line[5:])
        session.stdin.write(native_line + "\n")
        session.stdin.flush()
        if line == "dump":
            dumps.append(session.stdout.readline().strip())
            return json.loads(dumps[-1])
        return None

    try:
        send("seconds 5")
        state, clears, shop_taps, taken = send("dump"), 0, 0, set()
        for _ in range(MAX_POLLS):
            pd = state["playerData"]
            if state["stage"] == "GameOver" and pd["System_IsWindowOpen"]:
                send("shot result")
                break
            if "SkillShopWindow" in state.get("windows", []):
                if "shop" not in taken:
                    send("shot shop")
                    taken.add("shop")
                # The first offer's learn button; a shop that stays open ends the run here, not the test.
                shop_taps += 1
                if shop_taps > 3:
                    break
                send("TAP %d %d" % SHOP_FIRST_OFFER)
                send("frames 30")
                state = send("dump")
                continue
            shop_taps = 0
            takes_taps = (state["stage"] == "Game_PlayerRound1" and pd["Player_Step"] > 0 and
                          not pd["System_IsWindowOpen"] and not pd["System_IsInfWindowOpen"] and
                          state["tags"].get("Ball") == 40 and not state["tags"].get("EnemyAttack"))
            if takes_taps:
                cell = largest_group(state["balls"])
                at = "TAP %d %d" % (120 + cell % 8 * 120, 980 + cell // 8 * 120)
                send(at)
                send("frames 1")
                send(at)
                clears += 1
                send("frames 20")
                if clears == 1:
                    send("shot battle")
            else:
                send("frames 15")
            state = send("dump")
        send("quit")
    finally:
        session.stdin.close()
        session.wait(30)
    return "\n".join(lines) + "\n", dumps


def native_autoplay(native):
    run = subprocess.run([native, "--autoplay", "--runs", "1"] + GAME_OPTIONS, capture_output=True, text=True,
                         check=False)
    return [line for line in run.stdout.splitlines() if line.startswith("run ")]


def without_wall(line):
    """An autoplay line without its wall-clock figures, which depend on the machine."""
    words = line.split()
    for field in ("wall", "speed"):
        if field in words:
            i = words.index(field)
            del words[i:i + 2]
    return " ".join(words)


def png_colours(data_url):
    """Decodes a PNG data URL well enough to count its distinct colours (8-bit RGBA, no interlace)."""
    png = base64.b64decode(data_url.split(",", 1)[1])
    width, height = int.from_bytes(png[16:20], "big"), int.from_bytes(png[20:24], "big")
    pos, idat = 8, b""
    while pos < len(png):
        length = int.from_bytes(png[pos:pos + 4], "big")
        if png[pos + 4:pos + 8] == b"IDAT":
            idat += png[pos + 8:pos + 8 + length]
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4 + 1
    rows = [raw[y * stride + 1:(y + 1) * stride] for y in range(0, height, max(1, height // 64))]
    colours = {row[x:x + 4] for row in rows for x in range(0, len(row), 16)}
    return png, width, height, len(colours)


def native_first_frame_ms(native, cache_home):
    """The window's own log line after its first frame, with SDL's dummy video driver and its disk raster cache
    in cache_home (empty on a first start, filled by the start before on a later one)."""
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", XDG_CACHE_HOME=cache_home)
    started = time.time()
    window = subprocess.Popen([native, "--scene", "GameScene", "--tutorial", "done", "--store", ":memory:"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, env=env)
    try:
        for line in window.stderr:
            if "first frame presented after" in line:
                return float(line.rsplit("after", 1)[1].split()[0])
            if time.time() - started > 30:
                break
    finally:
        window.terminate()
        window.wait(10)
    return None


AUDIO_STATE = "Module.orbAudio ? Module.orbAudio.state : 'none'"
GAME_SECONDS = "Module._orb_web_game_seconds()"
FIRST_WHOLE_FRAME = "window.Module && Module.orbFrameComplete"
BOARD_CELL = (137, 464)  # CSS pixels of a board cell of a large group on the 412 × 915 phone (seed 7)
ENEMY_FIELD = (206, 330)


def phone_play(port, profile, shots, failures):
    """A player's visit on the phone, by real touches: the sound runs after the first one (under the browser's own
    autoplay policy), the game and its sound stop while the tab is hidden and go on when it comes back, and a
    reload with a finger down while the viewport changes (an address bar hiding) reports no error."""
    browser = Chromium(profile)
    try:
        browser.phone(*PHONE)
        browser.navigate("http://127.0.0.1:%d/index.html?%s" % (port, PAGE_OPTIONS))
        browser.wait_until(FIRST_WHOLE_FRAME, 60, "the played page's first whole frame")
        before = browser.evaluate(AUDIO_STATE)
        browser.tap(*ENEMY_FIELD)
        try:
            after = browser.wait_until("Module.orbAudio && Module.orbAudio.state === 'running' && 'running'", 5,
                                       "the sound to run")
        except PageError:
            after = browser.evaluate(AUDIO_STATE)
        if before == "running" or after != "running":
            failures.append("sound after the first touch: the audio context was %s before it and %s after it"
                            % (before, after))
        refused = [e for e in browser.events if e["method"] == "Log.entryAdded" and
                   "AudioContext was not allowed" in e["params"]["entry"]["text"]]
        if refused:
            failures.append("the browser refused to start the sound: %s" % refused[0]["params"]["entry"]["text"])

        # Hidden in the middle of a move (a group cleared, its shots flying): the moment the page is hidden, the
        # game's clock is read; it must not have moved when the tab comes back, nor jump for the time away.
        browser.evaluate("document.addEventListener('visibilitychange', function () {"
                         " window.testSeen = [document.visibilityState, %s, Module.orbAudio.state]; })" % GAME_SECONDS)
        browser.tap(*BOARD_CELL)
        time.sleep(1)
        browser.tap(*BOARD_CELL)
        time.sleep(0.2)
        window = browser.call("Browser.getWindowForTarget")["windowId"]
        browser.call("Browser.setWindowBounds", windowId=window, bounds={"windowState": "minimized"})
        browser.wait_until("window.testSeen && testSeen[0] === 'hidden'", 10, "the page to be hidden")
        time.sleep(1.5)
        at_hide, hidden = browser.evaluate("testSeen[1]"), browser.evaluate("[%s, %s]" % (GAME_SECONDS, AUDIO_STATE))
        browser.call("Browser.setWindowBounds", windowId=window, bounds={"windowState": "normal"})
        browser.wait_until("document.visibilityState === 'visible'", 10, "the page to be shown again")
        shown_at = time.time()
        back = browser.evaluate("testSeen[1]")
        time.sleep(1)
        later = browser.evaluate("[%s, %s]" % (GAME_SECONDS, AUDIO_STATE))
        away = time.time() - shown_at
        if hidden[0] != at_hide or hidden[1] != "suspended" or later[1] != "running" or \
                later[0] - back > away + 0.1:
            failures.append("a hidden tab: game seconds %.3f when hidden, %.3f 1.5 s later (sound %s); shown again, "
                            "%.3f, then %.3f %.1f s later (sound %s)"
                            % (at_hide, hidden[0], hidden[1], back, later[0], away, later[1]))

        # Turned sideways, a phone asks to be turned back and the game waits; turned back, it goes on at the
        # phone's size. A notch's safe area keeps the game below it; a desktop window in landscape shows the
        # portrait stage centred.
        browser.phone(PHONE[1], PHONE[0], PHONE[2], landscape=True)
        time.sleep(0.5)
        turned = browser.evaluate("[getComputedStyle(document.getElementById('turn')).display, %s]" % GAME_SECONDS)
        time.sleep(1)
        browser.screenshot(os.path.join(shots, "web-phone-sideways.png"))
        waited = browser.evaluate(GAME_SECONDS)
        browser.phone(*PHONE)
        time.sleep(0.5)
        upright = browser.evaluate("[getComputedStyle(document.getElementById('turn')).display, "
                                   "document.getElementById('game').width, document.getElementById('game').height]")
        if turned[0] != "flex" or waited != turned[1] or upright != ["none", 1082, 2402]:
            failures.append("turned sideways: hint %s, game seconds %.3f then %.3f; upright again: %s"
                            % (turned[0], turned[1], waited, upright))
        browser.call("Emulation.setSafeAreaInsetsOverride", insets={"top": 44, "bottom": 34})
        time.sleep(1.5)
        notch = browser.evaluate("[document.getElementById('game').getBoundingClientRect().top, "
                                 "document.getElementById('game').height]")
        browser.screenshot(os.path.join(shots, "web-phone-notch.png"))
        browser.call("Emulation.setSafeAreaInsetsOverride", insets={})
        if notch != [44, round((PHONE[1] - 44 - 34) * PHONE[2])]:
            failures.append("a notch's safe area: the canvas is at %s CSS pixels from the top, %s pixels high"
                            % tuple(notch))
        browser.phone(1280, 800, 1, mobile=False)
        time.sleep(0.5)
        desk = browser.evaluate("[getComputedStyle(document.getElementById('turn')).display, "
                                "JSON.stringify(document.getElementById('stage').getBoundingClientRect())]")
        browser.screenshot(os.path.join(shots, "web-desktop-landscape.png"))
        stage = json.loads(desk[1])
        if desk[0] != "none" or (stage["left"], stage["width"], stage["height"]) != (415, 450, 800):
            failures.append("a desktop window in landscape: hint %s, stage %s" % tuple(desk))
        browser.phone(*PHONE)

        # A reload with a finger down, the viewport changing while the page loads (and touches going on); the
        # reloaded page also gets a resize the moment the game's functions exist, before its runtime is ready.
        errors_before = len(browser.errors)
        early = browser.call("Page.addScriptToEvaluateOnNewDocument", source=(
            "const testEarly = setInterval(function () { if (window.Module && Module._orb_web_input) {"
            " clearInterval(testEarly); window.dispatchEvent(new Event('resize')); } }, 1);"))["identifier"]
        browser.touch("touchStart", *ENEMY_FIELD)
        browser.call("Page.reload")
        for i in range(80):  # ends on a lift
            browser.touch(("touchMove", "touchEnd", "touchStart")[i % 3], ENEMY_FIELD[0], ENEMY_FIELD[1] + i % 7)
            if i % 5 == 0:
                browser.phone(PHONE[0], PHONE[1] - 55 * (i // 5 % 2), PHONE[2])
            time.sleep(0.015)
        browser.phone(*PHONE)
        browser.wait_until(FIRST_WHOLE_FRAME, 60, "the reloaded page's first whole frame")
        browser.call("Page.removeScriptToEvaluateOnNewDocument", identifier=early)
        time.sleep(0.5)
        browser.screenshot(os.path.join(shots, "web-phone-reloaded.png"))
        size = browser.evaluate("[document.getElementById('game').width, document.getElementById('game').height]")
        if size != [round(PHONE[0] * PHONE[2]), round(PHONE[1] * PHONE[2])]:
            failures.append("after the reload the canvas is %s, not the phone's size" % size)
        failures += ["the page reported an error: " + e for e in browser.errors]
        if len(browser.errors) > errors_before:
            failures.append("(%d of those over the reload mid-touch)" % (len(browser.errors) - errors_before))
    finally:
        browser.close()


# A digest of the board's pixels (the enemies above it move all the time; the balls only when played).
BOARD_PICTURE = """(function () {
  const canvas = document.getElementById("game"), scale = canvas.width / 412;
  const pixels = canvas.getContext("2d").getImageData(30 * scale, 440 * scale, 350 * scale, 240 * scale).data;
  let digest = 0;
  for (let i = 0; i < pixels.length; i += 28) digest = (digest * 31 + pixels[i]) | 0;
  return digest;
})()"""
SETTINGS_BUTTON = (375, 79)  # CSS pixels of the battle's settings button on the 412 × 915 phone
CANVAS_PICTURE = "document.getElementById('game').toDataURL('image/png').length + ':' + " \
                 "document.getElementById('game').toDataURL('image/png').slice(-4000)"


def storage_notice(port, profile, shots, failures):
    """The notice of a refused storage lies over the battle's top bar: a touch on the settings button under it
    opens the settings (the notice takes no touches) and puts the notice away."""
    browser = Chromium(profile)
    try:
        browser.phone(*PHONE)
        browser.navigate("http://127.0.0.1:%d/scripts/refused-storage.html?%s" % (port, PAGE_OPTIONS))
        browser.wait_until(FIRST_WHOLE_FRAME + " && document.getElementById('notice').style.display === 'block'",
                           60, "the refused storage's notice")
        time.sleep(1)
        browser.screenshot(os.path.join(shots, "web-notice.png"))
        under = browser.evaluate("document.elementFromPoint(%d, %d).id" % SETTINGS_BUTTON)
        before = browser.evaluate(CANVAS_PICTURE)
        browser.tap(*SETTINGS_BUTTON)
        time.sleep(1.5)
        browser.screenshot(os.path.join(shots, "web-notice-tapped.png"))
        shown = browser.evaluate("document.getElementById('notice').style.display")
        if under != "game" or shown != "none" or browser.evaluate(CANVAS_PICTURE) == before:
            failures.append("the storage notice: the settings button under it is covered by #%s, a touch on it left "
                            "the notice %s and the game %s" % (under, shown, "as it was" if
                                                                browser.evaluate(CANVAS_PICTURE) == before
                                                                else "changed"))
    finally:
        browser.close()


def viewport_name(device):
    return "%dx%d@%s" % (device[0], device[1], ("%g" % device[2]))


def common_phones(port, profiles):
    """A first visit and a later one on each common phone, starting in each scene: the first draws from the SVGs
    in the asset package (nothing of raster-cache/ is asked of the site), the later one draws every raster its
    first frame shares with the first visit's from the rasters the first visit kept, at its own sizes. Returns
    what went wrong."""
    faults = []
    for device in PHONES:
        for scene, query in FIRST_SCENES:
            requests = []
            later = "index.html?report=1500&" + query
            page_report(port, "", tempfile.mkdtemp(dir=profiles), device=device, reports=2, requests=requests,
                        page="index.html?report=1500&%s&then=%s" % (query, urllib.parse.quote(later)))
            first, again = ((report.get("rasters") or {}) for report in Site.reports[-2:])
            where = "%s %s" % (viewport_name(device), scene)
            fetched = [url for url in requests if "/raster-cache/" in url]
            if fetched:
                faults.append("%s: a visit asked the site for rasters: %s" % (where, fetched))
            missed = sorted(set(first.get("firstFrame") or []) & set(again.get("notKept") or []))
            if not first.get("firstFrame") or missed:
                faults.append("%s: the later visit made again from SVG what the first one kept: %s (first frame %s)"
                              % (where, missed, first.get("firstFrame")))
    return faults


KEPT_FOR_OFFLINE = """(async function () {
  const registration = await navigator.serviceWorker.getRegistration();
  if (!registration || !registration.active || registration.active.state !== "activated") return false;
  const name = (await caches.keys()).find(function (n) { return n.startsWith("orbsiege-site-"); });
  if (!name) return false;
  const kept = (await (await caches.open(name)).keys()).map(function (r) { return new URL(r.url).pathname; });
  return kept.length > 0 && kept;
})()"""


def offline_play(port, profile, shots, failures):
    """After one visit, the game starts and plays with no network at all (the browser's network emulated offline
    and the server not answering), and draws its first frame from what the service worker kept."""
    browser = Chromium(profile)
    try:
        browser.phone(*PHONE)
        url = "http://127.0.0.1:%d/index.html?%s" % (port, PAGE_OPTIONS)
        browser.navigate(url)
        browser.wait_until(FIRST_WHOLE_FRAME, 60, "the first visit's first whole frame")
        try:
            kept = browser.wait_until(KEPT_FOR_OFFLINE, 60, "the service worker to keep the game", await_promise=True)
        except PageError as e:
            failures.append("offline: %s" % e)
            return
        errors_before = len(browser.errors)
        browser.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=0,
                     uploadThroughput=0)
        Site.offline = True
        try:
            browser.navigate(url)
            browser.wait_until("document.readyState !== 'loading' && " + FIRST_WHOLE_FRAME, 60,
                               "the offline start's first whole frame")
            time.sleep(3)  # the round's banner has gone and the board takes taps
            before = browser.evaluate(BOARD_PICTURE)
            browser.tap(*BOARD_CELL)
            time.sleep(1)  # the group's selection settles before it takes the tap that clears it
            browser.tap(*BOARD_CELL)
            time.sleep(0.6)
            browser.screenshot(os.path.join(shots, "web-offline.png"))
            if browser.evaluate(BOARD_PICTURE) == before:
                failures.append("offline: the board did not answer two touches on a group")
            failures += ["offline: the page reported an error: " + e for e in browser.errors[errors_before:]]
        except PageError as e:
            browser.screenshot(os.path.join(shots, "web-offline.png"))
            failures.append("offline: %s (the worker kept %s)" % (e, kept))
        finally:
            Site.offline = False
            browser.call("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1,
                         uploadThroughput=-1)
    finally:
        browser.close()


# Which version of the game a page runs: the files its index.html names, and the ones it loaded.
RUNNING_VERSION = """JSON.stringify([["orbsiege.js", "orbsiege.wasm", "orbsiege.data"].map(function (n) {
  return OrbFiles[n]; }), performance.getEntriesByType("resource").map(function (e) {
  return e.name.split("/").pop(); }).filter(function (n) { return /^orbsiege\\./.test(n); }).sort()])"""


def program_files(site):
    """The content-hashed names the site's index.html gives the program's code, wasm and asset package."""
    with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
        page = f.read()
    return [re.search(r'"%s": "([^"]+)"' % re.escape(name), page).group(1)
            for name in ("orbsiege.js", "orbsiege.wasm", "orbsiege.data")]


def other_version(site, out):
    """The site as the next version of the game would be: the same build put together again (cmake/WebSite.cmake)
    from a program whose code and wasm differ (a comment, a custom section), so every hashed name of them
    changes while the asset package stays. Returns its folder."""
    program, built = os.path.join(out, "program-next"), os.path.join(site, "..", "program")
    version = os.path.join(out, "site-next")
    for folder in (program, version):
        shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(os.path.abspath(site), version)
    os.makedirs(program)
    shutil.copy(os.path.join(built, "orbsiege.data"), program)
    with open(os.path.join(built, "orbsiege.js"), "rb") as f:
        code = f.read()
    with open(os.path.join(program, "orbsiege.js"), "wb") as f:
        f.write(code + b"\n// the next version\n")
    with open(os.path.join(built, "orbsiege.wasm"), "rb") as f:
        wasm = f.read()
    name, payload = b"next", b"version"
    with open(os.path.join(program, "orbsiege.wasm"), "wb") as f:
        f.write(wasm + bytes([0, 1 + len(name) + len(payload), len(name)]) + name + payload)
    subprocess.run(["cmake", "-DPROGRAM=" + program, "-DPAGE=" + os.path.join(site, "..", "page"),
                    "-DSITE=" + version, "-P", os.path.join(HERE, "..", "..", "cmake", "WebSite.cmake")],
                   check=True, stdout=subprocess.DEVNULL)
    return version


def version_handover(server, port, profile, out, failures):
    """A player has the game from one visit; the site then moves to the next version. Reloaded (twice, the second
    time with the new version's worker installed and waiting), the page runs the version it started with whole;
    its next start runs the new version whole. Whole: the program's code, wasm and asset package the page loaded
    are the ones its own index.html names."""
    site = server.site
    new_site = other_version(site, out)
    versions = {"old": program_files(site), "new": program_files(new_site)}
    browser = Chromium(profile)
    url = "http://127.0.0.1:%d/index.html?%s" % (port, PAGE_OPTIONS)

    def start(how, expected, what):
        browser.evaluate("window.testLeft = true")
        how()
        browser.wait_until("!window.testLeft && " + FIRST_WHOLE_FRAME, 60, what)
        named, loaded = json.loads(browser.evaluate(RUNNING_VERSION))
        if sorted(named) != sorted(set(loaded)) or named != versions[expected]:
            failures.append("the version handover, %s: the page names %s and loaded %s (the %s version is %s)"
                            % (what, named, loaded, expected, versions[expected]))

    try:
        browser.phone(*PHONE)
        browser.navigate(url)
        browser.wait_until(FIRST_WHOLE_FRAME, 60, "the first visit's first whole frame")
        browser.wait_until(KEPT_FOR_OFFLINE, 60, "the service worker to keep the game", await_promise=True)
        server.site = new_site
        start(lambda: browser.call("Page.reload"), "old", "a reload after the site moved on")
        browser.wait_until("navigator.serviceWorker.getRegistration().then(function (r) {"
                           " return !!(r && r.waiting); })", 60, "the new version's worker to wait",
                           await_promise=True)
        start(lambda: browser.call("Page.reload"), "old", "a reload with the new version waiting")
        errors = len(browser.errors)
        browser.navigate("about:blank")
        time.sleep(2)
        start(lambda: browser.navigate(url), "new", "the next start")
        failures += ["the version handover: the page reported an error: " + e for e in browser.errors[errors:]]
    except PageError as e:
        failures.append("the version handover: %s" % e)
    finally:
        server.site = site
        browser.close()


def played_visits(port, profile):
    """A first visit of the played page in a fresh browser profile, then a later one in the same browser (the
    page loads itself again once it has reported, as a player's reload does), when the browser keeps the first
    visit's sprite rasters. Returns both reports."""
    later = "index.html?report=4000&" + PAGE_OPTIONS
    served = len(Site.served)
    page_report(port, "", profile, reports=2,
                page="index.html?report=4000&%s&then=%s" % (PAGE_OPTIONS, urllib.parse.quote(later)))
    first, again = Site.reports[-2], Site.reports[-1]
    first["served"] = Site.served[served:first["servedBefore"]]
    return first, again


def refused_storage_page(site, scripts):
    """The page as a browser that refuses all storage (private mode, a full quota) shows it: localStorage and the
    Cache API throw and reject; and the first sprite's SVG cannot be decoded. Served from the test's scripts folder,
    so it names the site's root as its base."""
    with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
        page = f.read()
    refusal = ('<base href="/">\n<script>\n'
               '  const refused = function () { return new DOMException("storage refused", "SecurityError"); };\n'
               '  Storage.prototype.getItem = Storage.prototype.setItem = function () { throw refused(); };\n'
               '  CacheStorage.prototype.open = CacheStorage.prototype.match = function () {\n'
               '    return Promise.reject(refused());\n  };\n'
               '  const src = Object.getOwnPropertyDescriptor(HTMLImageElement.prototype, "src");\n'
               '  let broken = false;\n'
               '  Object.defineProperty(HTMLImageElement.prototype, "src", { get: src.get, set: function (url) {\n'
               '    if (!broken && url.startsWith("data:image/svg+xml")) {\n'
               '      broken = true;\n      url = "data:image/svg+xml,x";\n    }\n'
               '    src.set.call(this, url);\n  } });\n</script>\n')
    with open(os.path.join(scripts, "refused-storage.html"), "w", encoding="utf-8") as f:
        f.write(page.replace("<head>\n", "<head>\n" + refusal, 1))


def played_picture(report, path, name, failures):
    """Saves a played page's picture of its canvas and checks it is not empty."""
    if "played" not in report["shots"]:
        failures.append("the %s sent no picture of its canvas" % name)
        return
    png, width, height, colours = png_colours(report["shots"]["played"])
    with open(path, "wb") as f:
        f.write(png)
    if colours < 40:
        failures.append("the %s shows an empty canvas (%dx%d, %d colours)" % (name, width, height, colours))


def icon_faults(site):
    """Every icon the manifest and the page name is in the site, and a PNG one has the size it is listed with."""
    with open(os.path.join(site, "manifest.webmanifest"), encoding="utf-8") as f:
        icons = [(icon["src"], icon["sizes"]) for icon in json.load(f)["icons"]]
    with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
        page = f.read()
    icons += re.findall(r'<link rel="(?:apple-touch-)?icon" href="([^"]+)"[^>]*?(?: sizes="([^"]+)")?>', page)
    faults = []
    for src, sizes in icons:
        if src.startswith("data:"):
            continue
        path = os.path.join(site, src)
        if not os.path.isfile(path):
            faults.append("%s is listed but missing" % src)
        elif src.endswith(".png"):
            with open(path, "rb") as f:
                head = f.read(24)
            size = "%dx%d" % (int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big"))
            if not head.startswith(b"\x89PNG") or size != sizes:
                faults.append("%s is listed as %s but is %s" % (src, sizes, size))
    if not any(src.endswith(".png") and sizes == "512x512" for src, sizes in icons):
        faults.append("the manifest has no 512x512 PNG icon")
    return faults


def transfer_bytes(site, paths):
    """What the files the server sent weigh gzip-compressed, as a compressing server sends them."""
    total = 0
    for path in paths:
        with open(os.path.join(site, path.lstrip("/") or "index.html"), "rb") as f:
            total += len(gzip.compress(f.read(), 9))
    return total


def serve(site, scripts):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Site)
    server.site, server.scripts = os.path.abspath(site), scripts
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, server.server_address[1]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--native", required=True)
    parser.add_argument("--site", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    scripts = tempfile.mkdtemp(prefix="orbsiege-web-")
    # Browser profiles, each a browser that has never seen the page until the test shows it.
    profiles = tempfile.mkdtemp(prefix="orbsiege-chromium-")
    profile, fresh_profile, fresh_profile2 = (tempfile.mkdtemp(dir=profiles) for _ in range(3))
    native_cache = tempfile.mkdtemp(prefix="orbsiege-cache-")
    shots = os.path.join(args.out, "screenshots")
    os.makedirs(shots, exist_ok=True)
    battle, expected = battle_script(args.native, shots)
    # Every other tap reaches the page as a touch on the canvas, so the same dumps also show a touch is a tap.
    taps, web_lines = 0, []
    for line in battle.splitlines():
        if line.startswith("TAP "):
            web_lines.append(("touch " if taps % 2 == 0 else "tap ") + line[4:])
            taps += 1
        else:
            web_lines.append(line)
    with open(os.path.join(scripts, "battle.script"), "w") as f:
        f.write("\n".join(web_lines) + "\n")
    for name in ("store-save.script", "store-check.script", "corrupt-store.html"):
        shutil.copy(os.path.join(HERE, name), scripts)

    server, port = serve(args.site, scripts)
    failures = ["page icons: " + fault for fault in icon_faults(args.site)]
    try:
        # Phone-sized and at a phone's pixel ratio, as a phone's browser shows it.
        web = page_report(port, "script=scripts/battle.script&report=1&" + PAGE_OPTIONS, profile)
        if web["refused"]:
            failures.append("the page refused script lines: %s" % web["refused"])
        if web["dumps"] != expected:
            first = next((i for i, (a, b) in enumerate(zip(expected, web["dumps"])) if a != b), None)
            failures.append("the web dumps differ from the native ones (%d vs %d dumps; first difference in dump %s)"
                            % (len(web["dumps"]), len(expected), first))
            with open(os.path.join(args.out, "web-dumps.txt"), "w") as f:
                f.write("\n".join(web["dumps"]) + "\n")
            with open(os.path.join(args.out, "native-dumps.txt"), "w") as f:
                f.write("\n".join(expected) + "\n")
        if web.get("undecoded"):
            failures.append("the browser could not decode these sprites: %s" % web["undecoded"])
        shot = web["shots"].get("battle")
        if not shot:
            failures.append("the page made no screenshot of the battle")
        else:
            png, width, height, colours = png_colours(shot)
            with open(os.path.join(shots, "web-battle.png"), "wb") as f:
                f.write(png)
            if "shop" not in web["shots"] or "result" not in web["shots"]:
                failures.append("the run by touch did not reach %s (the shop's first learn button is expected at %s)"
                                % ("a shop" if "shop" not in web["shots"] else "its result window", SHOP_FIRST_OFFER))
            for name in ("shop", "result", "final"):
                if name in web["shots"]:
                    with open(os.path.join(shots, "web-%s.png" % name), "wb") as f:
                        f.write(base64.b64decode(web["shots"][name].split(",", 1)[1]))
            if (width, height) != (1080, 1920) or colours < 40:
                failures.append("the battle screenshot looks empty (%dx%d, %d colours)" % (width, height, colours))

        # The profile kept in the browser: saved by one page, read by the next one in the same browser profile.
        # One whole run played by the game's own policy ends with the run's gold saved to the profile; its line
        # must match the native one too (but for its wall-clock figures).
        # The reload is the same tab loading the page again, as a player's reload is.
        check = "index.html?script=scripts/store-check.script&store=browser&report=1&" + PAGE_OPTIONS
        after = page_report(port, "script=scripts/store-save.script&store=browser&autoplay=1&report=1&" + PAGE_OPTIONS
                            + "&then=" + urllib.parse.quote(check), profile, reports=2)
        run = Site.reports[-2]
        web_run = [line for line in run["log"] if line.startswith("run ")]
        if "result" in run["shots"]:
            with open(os.path.join(shots, "web-autoplay-result.png"), "wb") as f:
                f.write(base64.b64decode(run["shots"]["result"].split(",", 1)[1]))
        else:
            failures.append("the page made no screenshot of the run's result")
        native_run = native_autoplay(args.native)
        if [without_wall(line) for line in web_run] != [without_wall(line) for line in native_run]:
            failures.append("the web run differs from the native run: %s / %s" % (web_run, native_run))
        fresh = page_report(port, "script=scripts/store-check.script&report=1&" + PAGE_OPTIONS, profile)
        kept = json.loads(after["dumps"][-1])["playerData"] if after["dumps"] else {}
        memory = json.loads(fresh["dumps"][-1])["playerData"] if fresh["dumps"] else {}
        log = kept.get("PlayerSystem_FinishGameData")
        if not log or log == memory.get("PlayerSystem_FinishGameData"):
            failures.append("the run log saved before the reload was not read back (%s; in memory %s)"
                            % (log, memory.get("PlayerSystem_FinishGameData")))

        # Unreadable saved text: the game still starts, and the text is kept aside, not overwritten.
        damaged = page_report(port, "", profile, page="scripts/corrupt-store.html?script=scripts/store-check.script"
                              "&store=browser&report=1&" + PAGE_OPTIONS)
        if not damaged["dumps"] or not any("orbsiege.profile.unreadable" in line for line in damaged["log"]):
            failures.append("an unreadable profile in the browser was not set aside with a message: %s"
                            % damaged["log"])

        # The mouse wheel over the title's achievement list: turned toward the player it moves the list, turned
        # back as far it puts it back.
        with open(os.path.join(scripts, "wheel.script"), "w") as f:
            f.write("frames 120\ntap 540 1270\nframes 40\ntap 664 84\nframes 60\nshot before\n"
                    "scroll 540 1000 -4\nframes 30\nshot after\nscroll 540 1000 4\nframes 30\nshot back\n")
        wheel = page_report(port, "script=scripts/wheel.script&report=1&scene=TitleScene&tutorial=done&seed=7",
                            fresh_profile, device=DESKTOP, mobile=False)
        turned = [wheel["shots"].get(name) for name in ("before", "after", "back")]
        if None in turned or turned[0] == turned[1] or turned[0] != turned[2]:
            failures.append("the mouse wheel over the achievement list did not scroll it and back (shots %s)"
                            % [name for name in wheel["shots"]])

        # A storage the browser refuses: reported on screen once, the game goes on in memory and draws from SVG;
        # a sprite it cannot decode is left out rather than keeping the first frame from being whole (the page
        # would then never report).
        refused_storage_page(args.site, scripts)
        refused = page_report(port, "", fresh_profile,
                              page="scripts/refused-storage.html?report=1000&" + PAGE_OPTIONS)
        played_picture(refused, os.path.join(shots, "web-refused-storage.png"), "refused-storage page", failures)
        if len(refused["notices"]) != 1 or not (refused.get("rasters") or {}).get("refused"):
            failures.append("a refused storage was not reported once with the game going on: notices %s, rasters %s"
                            % (refused["notices"], refused.get("rasters")))

        storage_notice(port, tempfile.mkdtemp(dir=profiles), shots, failures)
        phone_play(port, tempfile.mkdtemp(dir=profiles), shots, failures)
        offline_play(port, tempfile.mkdtemp(dir=profiles), shots, failures)
        version_handover(server, port, tempfile.mkdtemp(dir=profiles), args.out, failures)

        # The first frame of a played page: a first visit in a fresh profile, and a later one with its rasters.
        first, again = played_visits(port, fresh_profile2)
        played_picture(first, os.path.join(shots, "web-played.png"), "played page", failures)
        played_picture(again, os.path.join(shots, "web-played-again.png"), "played page's later visit", failures)
        if not (again.get("rasters") or {}).get("loaded"):
            failures.append("the later visit drew no sprite raster kept by the first one: %s (first visit: %s)"
                            % (again.get("rasters"), first.get("rasters")))
        # Each common phone draws its first frames at its own sizes, from SVG and then from what it kept.
        failures += common_phones(port, profiles)
        native_ms = [native_first_frame_ms(args.native, native_cache) for _ in range(2)]
        frame_ms = sorted(web["frameMs"])
        p99 = frame_ms[int(0.99 * (len(frame_ms) - 1))] if frame_ms else 0
        shown = ["%.0f" % ms if ms is not None else "?" for ms in native_ms]
        print("web figures: transfer %.2f MB gzip; first battle frame: first visit %.0f ms, later visit %.0f ms "
              "(native window: first start %s ms, later start %s ms); script work per frame p50 %.2f ms p99 %.2f ms "
              "over %d frames; played frame p50 %.2f ms p99 %.2f ms"
              % (transfer_bytes(args.site, first["served"]) / 1e6, first["firstFrameMs"] or -1, again["firstFrameMs"] or -1,
                 shown[0], shown[1], frame_ms[len(frame_ms) // 2] if frame_ms else 0, p99, len(frame_ms),
                 again.get("frameP50", 0), again.get("frameP99", 0)))
        print("web page marks (ms after navigation): first visit %s, later visit %s; rasters kept: %s, then %s"
              % (first.get("marks"), again.get("marks"), first.get("rasters"), again.get("rasters")))
        # The goals beside the browser's floor, one run (bench/web/web_goals.py takes the median of several).
        sys.path.insert(0, os.path.join(HERE, "..", "..", "bench", "web"))
        import web_goals
        for line in web_goals.report(web_goals.measure(args.site)):
            print(line)
    finally:
        server.shutdown()
        shutil.rmtree(scripts, ignore_errors=True)
        for folder in (profiles, native_cache):
            shutil.rmtree(folder, ignore_errors=True)
    for failure in failures:
        print("FAIL: " + failure)
    if not failures:
        print("web face ok: a whole run by touch gave the native face's %d dumps, the battle, shop and result were "
              "drawn, the profile was kept across a reload" % len(expected))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
