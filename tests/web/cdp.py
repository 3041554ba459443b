"""Headless Chromium driven over its debugging protocol, as the web test plays the page on an emulated phone: device
metrics, touch emulation, real touches, network and CPU throttling, screenshots, and every error the page's console
or its scripts report. Needs Debian's python3-websocket (tools/deps.sh --web)."""
import base64
import json
import os
import subprocess
import threading
import time
import urllib.request

START_SECONDS = 30


class PageError(Exception):
    pass


class Chromium:
    """One headless browser with one page, in the browser profile `profile_dir` (kept between browsers)."""

    def __init__(self, profile_dir, extra_flags=()):
        port_file = os.path.join(profile_dir, "DevToolsActivePort")
        if os.path.exists(port_file):
            os.remove(port_file)
        flags = ["--headless=new", "--disable-gpu", "--disable-dev-shm-usage", "--no-first-run",
                 "--no-default-browser-check", "--user-data-dir=" + profile_dir, "--remote-debugging-port=0"]
        # Chromium refuses to run as root with its sandbox on; as any other user the sandbox stays.
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        self.process = subprocess.Popen(["chromium"] + flags + list(extra_flags) + ["about:blank"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.errors = []        # what the page's console and scripts reported as errors
        self.console = []       # every console line, for the figures the page logs
        self.events = []
        self._replies = {}
        self._next = 0
        self._lock = threading.Condition()
        try:
            self._connect(port_file)
        except Exception:
            self.close()
            raise

    def _connect(self, port_file):
        # Only the browser test needs the client: the scripted battle's other users import the test without it.
        import websocket
        deadline = time.time() + START_SECONDS
        while not os.path.exists(port_file) or not open(port_file).read().strip():
            if time.time() > deadline or self.process.poll() is not None:
                raise PageError("chromium did not open its debugging port")
            time.sleep(0.05)
        port = int(open(port_file).read().split()[0])
        while True:
            with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port, timeout=10) as answer:
                pages = [t for t in json.load(answer) if t["type"] == "page"]
            if pages or time.time() > deadline:
                break
            time.sleep(0.05)
        if not pages:
            raise PageError("chromium opened no page")
        self.ws = websocket.create_connection(pages[0]["webSocketDebuggerUrl"], suppress_origin=True,
                                              timeout=None, enable_multithread=True)
        threading.Thread(target=self._read, daemon=True).start()
        for domain in ("Page", "Runtime", "Log", "Network"):
            self.call(domain + ".enable")

    def _read(self):
        while True:
            try:
                message = json.loads(self.ws.recv())
            except Exception:
                with self._lock:
                    self._replies[None] = None
                    self._lock.notify_all()
                return
            with self._lock:
                if "id" in message:
                    self._replies[message["id"]] = message
                else:
                    self._event(message)
                self._lock.notify_all()

    def _event(self, message):
        method, params = message["method"], message.get("params", {})
        self.events.append(message)
        if method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            self.errors.append("uncaught: " + str(text).splitlines()[0])
        elif method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
            self.console.append(text)
            if params["type"] in ("error", "assert"):
                self.errors.append("console.%s: %s" % (params["type"], text))
        elif method == "Log.entryAdded" and params["entry"]["level"] == "error":
            entry = params["entry"]
            self.errors.append("%s: %s %s" % (entry["source"], entry["text"], entry.get("url", "")))

    def call(self, method, timeout=60, **params):
        with self._lock:
            self._next += 1
            ident = self._next
        self.ws.send(json.dumps({"id": ident, "method": method, "params": params}))
        deadline = time.time() + timeout
        with self._lock:
            while ident not in self._replies:
                if None in self._replies or time.time() > deadline:
                    raise PageError("no answer to %s" % method)
                self._lock.wait(1)
            reply = self._replies.pop(ident)
        if "error" in reply:
            raise PageError("%s: %s" % (method, reply["error"].get("message")))
        return reply.get("result", {})

    def wait_for(self, predicate, timeout, what):
        """Waits until predicate(events) holds (checked as events arrive)."""
        deadline = time.time() + timeout
        with self._lock:
            while not predicate(self.events):
                if time.time() > deadline:
                    raise PageError("waited %d s for %s" % (timeout, what))
                self._lock.wait(0.2)

    def phone(self, width, height, scale, mobile=True, landscape=False):
        """The page's viewport as a phone's browser (or, mobile False, a desktop window) shows it."""
        orientation = ({"type": "landscapePrimary", "angle": 90} if landscape
                       else {"type": "portraitPrimary", "angle": 0})
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale,
                  mobile=mobile, screenWidth=width, screenHeight=height, screenOrientation=orientation)
        self.call("Emulation.setTouchEmulationEnabled", enabled=mobile, maxTouchPoints=5 if mobile else 1)

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def evaluate(self, expression, await_promise=False):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=await_promise)
        if "exceptionDetails" in result:
            raise PageError("evaluating %s: %s" % (expression, result["exceptionDetails"].get("text")))
        return result["result"].get("value")

    def wait_until(self, expression, timeout, what, await_promise=False):
        deadline = time.time() + timeout
        while True:
            try:
                value = self.evaluate(expression, await_promise)
            except PageError:
                value = None  # the page is between documents
            if value:
                return value
            if time.time() > deadline:
                raise PageError("waited %d s for %s" % (timeout, what))
            time.sleep(0.05)

    def touch(self, kind, x=0, y=0):
        """A finger at CSS pixel (x, y): kind touchStart, touchMove or touchEnd (which lifts every finger)."""
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 1, "radiusX": 4, "radiusY": 4, "force": 1}]
        self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def tap(self, x, y):
        self.touch("touchStart", x, y)
        self.touch("touchEnd")

    def screenshot(self, path):
        with open(path, "wb") as f:
            f.write(base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"]))

    def close(self):
        try:
            self.ws.close()
        except Exception:
            pass
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait(10)
