// The page around the game: loading bar, canvas sizing, pointer and key input, sound unlock, saving when the page
// is hidden, and the scripted protocol (?script=FILE) that tests drive the page with. Everything comes from this host.
"use strict";
(function () {
  const canvas = document.getElementById("game");
  const query = new URLSearchParams(window.location.search);
  const scripted = query.has("script");
  const fill = document.getElementById("fill");
  const status = document.getElementById("status");
  const loading = document.getElementById("loading");
  const output = document.getElementById("script-output");
  const report = { dumps: [], shots: {}, refused: [], frameMs: [], firstFrameMs: null, log: [], marks: {},
                   notices: [] };
  // Also a mark of the page's timeline, where a devtools trace or a benchmark finds it.
  function mark(name) { report.marks[name] = Math.round(performance.mark(name).startTime); }
  function siteFile(name) { return (window.OrbFiles && window.OrbFiles[name]) || name; }

  function showMessage(text) {
    status.textContent = text;
    document.getElementById("bar").style.display = "none";
    loading.style.display = "flex";
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    showMessage("这个浏览器不支持 WebAssembly，无法运行游戏。请换用较新版本的浏览器。");
    return;
  }

  const ascents = new Map();
  const measure = document.createElement("canvas").getContext("2d");
  const fontStack = '"PingFang SC", "Hiragino Sans GB", "Noto Sans CJK SC", "Noto Sans SC", "Source Han Sans SC", ' +
                    '"Microsoft YaHei", "Droid Sans Fallback", "WenQuanYi Micro Hei", sans-serif';

  function deviceSize() {
    const rect = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    return [Math.max(16, Math.round(rect.width * ratio)), Math.max(16, Math.round(rect.height * ratio))];
  }

  // Canvas pixels of a pointer event: the canvas may be drawn at any CSS size.
  function toCanvas(e) {
    const rect = canvas.getBoundingClientRect();
    return [(e.clientX - rect.left) * canvas.width / rect.width, (e.clientY - rect.top) * canvas.height / rect.height];
  }

  // The game's exported functions exist before the runtime under them is ready: nothing reaches them until the
  // game has started (Module.orbReady), and a size the page took meanwhile is sent then.
  let running = false;
  let noticeShown = false;
  // The notice takes no touches: the controls under it work as ever, and a touch on it also puts it away.
  const NOTICE_MS = 8000;
  const notice = document.getElementById("notice");
  function hideNotice() { notice.style.display = "none"; }
  window.addEventListener("pointerdown", function (e) {
    if (notice.style.display !== "block") return;
    const box = notice.getBoundingClientRect();
    if (e.clientX >= box.left && e.clientX <= box.right && e.clientY >= box.top && e.clientY <= box.bottom) hideNotice();
  }, { capture: true, passive: true });
  const DECODING_HOLD_MS = 40;
  window.Module = {
    canvas: canvas,
    // A played page keeps its sprite rasters for the next visit; a scripted one always draws from the SVG files.
    orbRasterStore: scripted || !window.OrbRasterStore ? null : new window.OrbRasterStore("orbsiege-rasters"),
    orbFontStack: fontStack,
    orbDeviceSize: deviceSize,
    orbAscent: function (size) {
      if (!ascents.has(size)) {
        measure.font = size + "px " + fontStack;
        const m = measure.measureText("国M");
        ascents.set(size, m.fontBoundingBoxAscent || m.actualBoundingBoxAscent || size * 0.88);
      }
      return ascents.get(size);
    },
    orbNotice: function (text) {
      report.notices.push(text);
      if (noticeShown) return;
      noticeShown = true;
      document.getElementById("notice-text").textContent = text;
      notice.style.display = "block";
      setTimeout(hideNotice, NOTICE_MS);
    },
    onShot: function (name, data) { report.shots[name] = data; },
    orbCopyText: copyText,
    orbPasteText: pasteText,
    orbTextEntry: function (focused) {
      if (focused && document.activeElement !== entry) entry.focus({ preventScroll: true });
      if (!focused && document.activeElement === entry) entry.blur();
    },
    print: function (text) { report.log.push(text); },
    printErr: function (text) { report.log.push(text); console.log(text); },
    setStatus: function (text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
      if (m) fill.style.width = (100 * Number(m[1]) / Math.max(1, Number(m[2]))) + "%";
    },
    // The program's code and asset package by their content-hashed names.
    locateFile: function (path) { return siteFile(path); },
    // The program and its asset package are in: the game's start holds the page's thread for ~100 ms, so the first
    // frame's kept rasters get a moment (at most DECODING_HOLD_MS) to reach the decoder first, which then
    // works while the game starts.
    preRun: [function () {
      mark("runtime");
      const store = Module.orbRasterStore;
      if (!store) return;
      let held = true;
      const release = function () {
        if (!held) return;
        held = false;
        Module.removeRunDependency("first frame's rasters");
      };
      Module.addRunDependency("first frame's rasters");
      store.whenDecoding(release);
      setTimeout(release, DECODING_HOLD_MS);
    }],
    orbFailed: function (message) {
      showMessage(message);
      report.failed = message;
      if (query.has("report")) sendReport();
    },
    orbReady: function (isScripted) {
      mark("started");
      running = true;
      resized();
      pauseAsNeeded();
      if (isScripted) whenSpritesDecoded(runScript);
      else whenFrameComplete(reveal);
    }
  };

  function whenSpritesDecoded(then) {
    if ((Module.orbSpritesPending || 0) > 0) { setTimeout(function () { whenSpritesDecoded(then); }, 10); return; }
    then();
  }

  // Module.orbFrameComplete: when the game first drew a frame with every sprite it asked for.
  function whenFrameComplete(then) {
    if (!Module.orbFrameComplete) { requestAnimationFrame(function () { whenFrameComplete(then); }); return; }
    report.marks.whole = Math.round(Module.orbFrameComplete);
    then();
  }

  // The loading screen goes once the game has drawn a whole frame.
  function reveal() {
    requestAnimationFrame(function () {
      loading.style.display = "none";
      report.firstFrameMs = performance.now();
      console.log("first frame " + Math.round(report.firstFrameMs) + " ms after navigation");
      keepForOffline();
      document.head.appendChild(document.getElementById("after-first-frame").content.cloneNode(true));
      if (query.has("report")) setTimeout(sendReport, Number(query.get("report")) || 3000);
    });
  }

  // Once the first frame is on screen, the service worker keeps this version of the game for starts without a
  // network (sw.js).
  function keepForOffline() {
    if (!("serviceWorker" in navigator)) return;
    navigator.serviceWorker.register("sw.js").catch(function (e) {
      console.log("the game is not kept for starts without a network: " + e);
    });
  }

  // Sound may only start from a gesture that activates the page: for a touch that is its end, not its start (a
  // finger's pointerdown is not yet one), for a mouse its press. The context is made at the first such gesture and
  // resumed at every later one that finds it suspended (the browser may suspend it on its own, a phone's call may
  // interrupt it), unless the game holds the sound itself (Module.orbAudioHeld: the tab is hidden).
  function wakeAudio() {
    if (document.visibilityState === "hidden" || Module.orbAudioHeld) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    if (!Module.orbAudio) {
      Module.orbAudio = new Context();
      if (Module.orbAudioStarted) Module.orbAudioStarted();
    }
    if (Module.orbAudio.state !== "running") Module.orbAudio.resume().catch(function () { /* the next gesture */ });
  }
  for (const type of ["pointerup", "touchend", "click", "keydown"]) {
    window.addEventListener(type, wakeAudio, { capture: true, passive: true });
  }
  window.addEventListener("pointerdown", function (e) { if (e.pointerType === "mouse") wakeAudio(); },
                          { capture: true, passive: true });

  // One finger drives the game: the primary pointer only, touch or mouse alike.
  let activePointer = null;
  canvas.addEventListener("pointerdown", function (e) {
    if (!e.isPrimary || activePointer !== null || !running) return;
    e.preventDefault();
    activePointer = e.pointerId;
    try { canvas.setPointerCapture(e.pointerId); } catch (ignored) { /* a synthetic pointer cannot be captured */ }
    const p = toCanvas(e);
    Module._orb_web_input(0, p[0], p[1]);
  });
  canvas.addEventListener("pointermove", function (e) {
    if (e.pointerId !== activePointer) return;
    const p = toCanvas(e);
    Module._orb_web_input(1, p[0], p[1]);
  });
  function release(e) {
    if (e.pointerId !== activePointer) return;
    activePointer = null;
    const p = toCanvas(e);
    // A phone brings up its keyboard only for a field focused within the tap itself.
    if (e.type === "pointerup" && Module._orb_web_field_at(p[0], p[1])) entry.focus({ preventScroll: true });
    Module._orb_web_input(2, p[0], p[1]);
  }
  canvas.addEventListener("pointerup", release);
  canvas.addEventListener("pointercancel", release);
  canvas.addEventListener("contextmenu", function (e) { e.preventDefault(); });
  // The wheel scrolls the list under the pointer; the browser counts it in pixels, lines or pages, the game in
  // notches (positive away from the player).
  const WHEEL_UNITS = [100, 3, 1];
  canvas.addEventListener("wheel", function (e) {
    if (!running) return;
    e.preventDefault();
    const notches = -e.deltaY / (WHEEL_UNITS[e.deltaMode] || 100);
    if (!notches) return;
    const p = toCanvas(e);
    Module._orb_web_wheel(p[0], p[1], notches);
  }, { passive: false });

  const keyNames = { Escape: "escape", Enter: "return", Backspace: "backspace", " ": "space",
                     ArrowUp: "up", ArrowDown: "down", ArrowLeft: "left", ArrowRight: "right" };
  window.addEventListener("keydown", function (e) {
    const name = keyNames[e.key] || (e.key.length === 1 ? e.key.toLowerCase() : null);
    if (!name || !running || scripted) return;
    Module.ccall("orb_web_key", null, ["string"], [name]);
  });

  // The game's text fields take their text from this hidden field: a phone's keyboard types into it, a paste lands
  // in it, an input method composes in it. It always holds one space, so a keyboard's delete key has something to
  // delete and says so (as a "beforeinput"); what is typed after the space goes to the game and the space is left.
  const entry = document.getElementById("text-entry");
  const SENTINEL = " ";
  function resetEntry() { entry.value = SENTINEL; entry.setSelectionRange(1, 1); }
  entry.addEventListener("focus", resetEntry);
  entry.addEventListener("beforeinput", function (e) {
    if (e.inputType !== "deleteContentBackward") return;
    e.preventDefault();
    if (running) Module.ccall("orb_web_key", null, ["string"], ["backspace"]);
  });
  entry.addEventListener("input", function (e) {
    if (e.isComposing) return;
    const typed = entry.value.startsWith(SENTINEL) ? entry.value.slice(SENTINEL.length) : entry.value;
    resetEntry();
    if (typed && running) Module.ccall("orb_web_text", null, ["string"], [typed]);
  });
  entry.addEventListener("compositionend", function () { entry.dispatchEvent(new Event("input")); });
  // Keys pressed in it are the field's alone: Enter submits, Escape closes the window; letters are text, not keys.
  entry.addEventListener("keydown", function (e) {
    e.stopPropagation();
    if (!running || (e.key !== "Enter" && e.key !== "Escape")) return;
    e.preventDefault();
    Module.ccall("orb_web_key", null, ["string"], [keyNames[e.key]]);
  });

  // The clipboard: a copy from the game, and a paste asked for by a button, whose text comes back as typed text.
  // Browsers that keep the clipboard from the page leave the long press on the field to paste.
  function copyText(text) {
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).catch(function () { copyByCommand(text); });
      return;
    }
    copyByCommand(text);
  }
  function copyByCommand(text) {
    const holder = document.createElement("textarea");
    holder.value = text;
    holder.style.position = "fixed";
    holder.style.opacity = "0";
    document.body.appendChild(holder);
    holder.select();
    try { document.execCommand("copy"); } catch (ignored) { /* the player copies by hand */ }
    document.body.removeChild(holder);
  }
  function pasteText() {
    if (!navigator.clipboard || !navigator.clipboard.readText) return;
    navigator.clipboard.readText().then(function (text) {
      if (text && running) Module.ccall("orb_web_text", null, ["string"], [text.slice(0, 256)]);
    }).catch(function (e) { console.log("the clipboard cannot be read here: " + e); });
  }

  // A played page follows the viewport: resize and orientation changes give the canvas a new size.
  function resized() {
    if (scripted || !running) return;
    const size = deviceSize();
    if (size[0] !== canvas.width || size[1] !== canvas.height) Module._orb_web_input(3, size[0], size[1]);
  }
  window.addEventListener("resize", resized);
  window.addEventListener("orientationchange", resized);
  // The canvas also changes size without the window doing so (a notch's safe area appearing as the phone turns).
  if (window.ResizeObserver) new ResizeObserver(resized).observe(canvas);

  // Hidden or left: save now, and pause the game and its sound at once, as a window that loses the focus does (the
  // browser also stops animation frames, but a pause taken at the next frame would come only with the tab's return);
  // shown again, both go on. A phone held sideways pauses the same way while it asks to be turned.
  const sideways = window.matchMedia("(orientation: landscape) and (max-height: 540px)");
  let paused = false;
  function pauseAsNeeded() {
    if (!running || scripted) return;
    const hidden = document.visibilityState === "hidden";
    const pause = hidden || sideways.matches;
    if (pause === paused) return;
    paused = pause;
    Module._orb_web_visible(pause ? 0 : 1);
    if (!pause) wakeAudio();
  }
  document.addEventListener("visibilitychange", function () {
    if (running && document.visibilityState === "hidden") Module._orb_web_hidden();
    pauseAsNeeded();
  });
  sideways.addEventListener("change", pauseAsNeeded);
  window.addEventListener("pagehide", function () { if (running) Module._orb_web_hidden(); });

  // The scripted protocol: the lines of the native headless face, plus "touch X Y", a real touch on the canvas at
  // canvas pixel (X, Y), and "scroll X Y N", a real mouse wheel turned N notches there. "frames N" runs frame by
  // frame so each frame's cost is measured.
  function clientAt(x, y, fields) {
    const rect = canvas.getBoundingClientRect();
    fields.bubbles = true;
    fields.cancelable = true;
    fields.clientX = rect.left + x * rect.width / canvas.width;
    fields.clientY = rect.top + y * rect.height / canvas.height;
    return fields;
  }
  function touch(x, y) {
    const at = clientAt(x, y, { pointerId: 7, pointerType: "touch", isPrimary: true });
    canvas.dispatchEvent(new PointerEvent("pointerdown", at));
    canvas.dispatchEvent(new PointerEvent("pointerup", at));
  }
  function scroll(x, y, notches) {
    canvas.dispatchEvent(new WheelEvent("wheel", clientAt(x, y, { deltaMode: 0, deltaY: -notches * WHEEL_UNITS[0] })));
  }

  function runLine(line) {
    const out = Module.ccall("orb_web_script", "number", ["string"], [line]);
    if (out === 0) { report.refused.push(line); return; }
    const text = Module.UTF8ToString(out);
    for (const dump of text.split("\n")) if (dump) { report.dumps.push(dump); output.textContent += dump + "\n"; }
  }

  function runScript() {
    const source = new URL(query.get("script"), window.location.href);
    if (source.origin !== window.location.origin) { showMessage("脚本必须来自本站。"); return; }
    loading.style.display = "none";
    fetch(source).then(function (r) { return r.text(); }).then(function (text) {
      for (const raw of text.split("\n")) {
        const line = raw.trim();
        const parts = line.split(/\s+/);
        if (parts[0] === "touch" && parts.length === 3) {
          touch(Number(parts[1]), Number(parts[2]));
        } else if (parts[0] === "scroll" && parts.length === 4) {
          scroll(Number(parts[1]), Number(parts[2]), Number(parts[3]));
        } else if (parts[0] === "frames" && parts.length === 2 && /^\d+$/.test(parts[1])) {
          for (let i = 0, n = Number(parts[1]); i < n; ++i) {
            const started = performance.now();
            runLine("frames 1");
            report.frameMs.push(performance.now() - started);
          }
        } else if (line) {
          runLine(line);
        }
      }
      runLine("shot final");
      output.setAttribute("data-done", "1");
      if (query.has("report")) sendReport();
    });
  }

  // The report goes to this page's own host; "then" (same host only) is the page to load next, as a reload would.
  function sendReport() {
    if (!scripted) report.shots.played = canvas.toDataURL("image/png");
    if (Module.orbRasterStore) report.rasters = Module.orbRasterStore.figures;
    report.undecoded = Module.orbUndecoded || [];
    if (Module._orb_web_frame_percentile) {
      report.frameP50 = Module._orb_web_frame_percentile(0.5);
      report.frameP99 = Module._orb_web_frame_percentile(0.99);
    }
    fetch("/report", { method: "POST", body: JSON.stringify(report) }).then(function () {
      if (!query.has("then")) return;
      const next = new URL(query.get("then"), window.location.href);
      if (next.origin === window.location.origin) window.location.replace(next);
    });
  }

  const script = document.createElement("script");
  script.src = siteFile("orbsiege.js");
  document.body.appendChild(script);
  // The first measure in the Chinese font stack finds and loads the font, tens of milliseconds on a phone: taken
  // now, while the program's code is fetched and compiled, the game's start does not wait for it.
  Module.orbAscent(40);
})();
