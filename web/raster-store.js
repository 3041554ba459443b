// Sprite rasters a played page made on an earlier visit, kept by the browser (Cache API), so that a later visit
// decodes PNG pixels instead of parsing each SVG again. A key names the sprite, the hash of its SVG text and the
// raster's size: an edited sprite or another screen size is simply another entry. The page's thread is busy from
// the moment the game's code starts, so the rasters the last visit's first whole frame drew (their keys kept in
// localStorage, which answers at once) are asked for as the page opens and decode off that thread meanwhile; new
// rasters are encoded and written by a worker (raster-worker.js) once the first frame is on screen. A first visit
// draws from the SVGs in the asset package: on a phone's network, rasters fetched at its screen's sizes cost more
// time in bytes than parsing those SVGs does. A browser that refuses the store (no Cache API outside a secure page,
// private mode, a full quota) leaves the page drawing from SVG, as it would without it.
"use strict";
window.OrbRasterStore = (function () {
  const FIRST_FRAME_KEY = "orbsiege.rasters.firstFrame";

  function RasterStore(cacheName) {
    this.cacheName = cacheName;
    this.bitmaps = new Map();   // key -> ImageBitmap, decoded and ready to draw
    this.waiting = new Map();   // key -> the callbacks of draws waiting for its load
    this.known = new Set();     // the keys the store holds
    this.open = true;
    this.worker = null;
    this.held = [];
    this.figures = { loaded: 0, saved: 0, refused: null };
    this.undecoded = 0;         // the first frame's rasters not yet handed to the decoder
    this.decodingCallbacks = [];
    if (!window.caches) {
      this.refuse("this page has no Cache API");
      return;
    }
    this.firstFrameText = null;
    try { this.firstFrameText = window.localStorage.getItem(FIRST_FRAME_KEY); } catch (ignored) { /* no head start */ }
    let keys = [];
    try { keys = JSON.parse(this.firstFrameText || "[]"); } catch (ignored) { /* a damaged list: no head start */ }
    if (!Array.isArray(keys)) keys = [];
    // The time the last of them was decoded (or missing), after navigation: a figure of the web test.
    keys = Array.from(new Set(keys.filter(function (key) { return typeof key === "string"; })));
    let preloading = keys.length;
    const figures = this.figures;
    const preloaded = function () { if (--preloading === 0) figures.preloadedMs = Math.round(performance.now()); };
    this.undecoded = keys.length;
    for (const key of keys) this.load(key, preloaded, true);
    const self = this;
    window.caches.open(cacheName).then(function (cache) { return cache.keys(); }).then(function (requests) {
      for (const request of requests) self.known.add(self.keyOf(request.url));
    }).catch(function (e) { self.refuse(e); });
  }

  RasterStore.prototype.url = function (key) {
    return new URL("raster-cache/" + key, window.location.href).href;
  };
  RasterStore.prototype.keyOf = function (url) {
    const at = url.indexOf("/raster-cache/");
    return at < 0 ? url : url.slice(at + "/raster-cache/".length);
  };

  RasterStore.prototype.refuse = function (e) {
    if (!this.open) return;
    this.open = false;
    this.figures.refused = String((e && e.message) || e);
    console.log("sprite rasters are not kept by this browser (" + this.figures.refused + "); drawing from SVG");
    this.known.clear();
    this.held = [];
    const keys = Array.from(this.waiting.keys());
    for (const key of keys) this.loaded(key, null);
    this.decodingGoesOn();
  };

  // A raster of the sprite `name`, whose SVG text hashes to `hash`, at width × height pixels.
  RasterStore.prototype.key = function (name, hash, width, height) {
    return encodeURIComponent(name) + "/" + hash + "/" + width + "x" + height + ".png";
  };
  RasterStore.prototype.bitmap = function (key) { return this.bitmaps.get(key) || null; };
  // Whether the raster can come from the store (bitmap() has it once load's `done` is called) rather than the SVG.
  RasterStore.prototype.has = function (key) { return this.open && (this.known.has(key) || this.waiting.has(key)); };

  // A kept raster of the same sprite at another size, decoded or on its way (null when there is none).
  RasterStore.prototype.otherSize = function (name, hash) {
    const prefix = encodeURIComponent(name) + "/" + hash + "/";
    for (const key of this.bitmaps.keys()) if (key.startsWith(prefix)) return key;
    for (const key of this.waiting.keys()) if (key.startsWith(prefix)) return key;
    return null;
  };

  // Calls `then` once every raster of the first frame asked for as the page opened is being decoded (or is known
  // to be missing): decoding goes on off the page's thread, but each step before it needs that thread for a moment.
  RasterStore.prototype.whenDecoding = function (then) {
    if (this.undecoded > 0) this.decodingCallbacks.push(then);
    else then();
  };
  RasterStore.prototype.handedToDecoder = function () {
    if (--this.undecoded <= 0) this.decodingGoesOn();
  };
  RasterStore.prototype.decodingGoesOn = function () {
    this.undecoded = 0;
    const callbacks = this.decodingCallbacks;
    this.decodingCallbacks = [];
    for (const then of callbacks) then();
  };

  // first: one of the first frame's rasters, asked for as the page opens.
  RasterStore.prototype.load = function (key, done, first) {
    if (this.bitmaps.has(key)) {
      if (done) done();
      return;
    }
    if (this.waiting.has(key)) {
      if (done) this.waiting.get(key).push(done);
      return;
    }
    this.waiting.set(key, done ? [done] : []);
    const self = this;
    const found = window.caches.match(this.url(key), { cacheName: this.cacheName });
    let handed = !first;
    const hand = function () {
      if (handed) return;
      handed = true;
      self.handedToDecoder();
    };
    found.then(function (response) {
      return response ? response.blob() : null;
    }).then(function (blob) {
      hand();
      return blob ? createImageBitmap(blob) : null;
    }).then(function (bitmap) {
      self.loaded(key, bitmap);
    }, function () {
      hand();
      self.loaded(key, null);
    });
  };

  RasterStore.prototype.loaded = function (key, bitmap) {
    if (bitmap) {
      this.bitmaps.set(key, bitmap);
      this.known.add(key);
      this.figures.loaded++;
    } else {
      this.known.delete(key);
    }
    const callbacks = this.waiting.get(key) || [];
    this.waiting.delete(key);
    for (const done of callbacks) done();
  };

  // A raster made from the SVG on this visit: the worker writes it once the first frame is on screen.
  RasterStore.prototype.save = function (key, canvas) {
    if (!this.open || this.known.has(key)) return;
    this.known.add(key);
    const self = this;
    const send = function () {
      createImageBitmap(canvas).then(function (bitmap) {
        if (self.open) self.worker.postMessage({ save: key, bitmap: bitmap }, [bitmap]);
      }, function () { self.known.delete(key); });
    };
    if (this.worker) send();
    else this.held.push(send);
  };

  // The first whole frame is on screen with these rasters: the next visit asks for them first.
  RasterStore.prototype.firstFrameShown = function (keys) {
    if (!this.open) return;
    const bitmaps = this.bitmaps;
    this.figures.firstFrame = keys;
    this.figures.notKept = keys.filter(function (key) { return !bitmaps.has(key); });
    const text = JSON.stringify(keys);
    if (text !== this.firstFrameText) {
      try { window.localStorage.setItem(FIRST_FRAME_KEY, text); } catch (ignored) { /* no head start next time */ }
    }
    const self = this;
    try {
      this.worker = new Worker((window.OrbFiles && window.OrbFiles["raster-worker.js"]) || "raster-worker.js");
    } catch (e) {
      this.refuse(e);
      return;
    }
    this.worker.onmessage = function (e) {
      if (e.data.refused) self.refuse(e.data.refused);
      else if (e.data.saved) self.figures.saved++;
    };
    this.worker.onerror = function (e) { self.refuse(e.message || "the raster worker failed"); };
    this.worker.postMessage({ cache: this.cacheName });
    for (const send of this.held) send();
    this.held = [];
  };

  return RasterStore;
})();
