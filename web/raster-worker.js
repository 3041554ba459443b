// The raster store's writer (see raster-store.js): encodes the rasters the page made from SVG as PNG and puts
// them in the store, one at a time, off the page's thread. Entries of an older version of a sprite go as its new
// one is written.
// In: {cache: name} first, then {save: key, bitmap}. Out: {saved: key} for each, {refused: text} once.
"use strict";
const PREFIX = "raster-cache/";
let opening = null;
let refused = false;
const known = new Set();

function urlOf(key) { return new URL(PREFIX + key, self.location.href).href; }
function keyOf(url) {
  const at = url.indexOf("/" + PREFIX);
  return at < 0 ? url : url.slice(at + PREFIX.length + 1);
}

function refuse(e) {
  if (refused) return;
  refused = true;
  self.postMessage({ refused: String((e && e.message) || e) });
}

function open(name) {
  if (!self.caches || typeof OffscreenCanvas !== "function") {
    refuse(new Error("no Cache API or OffscreenCanvas in the worker"));
    opening = Promise.reject(new Error("refused"));
    return;
  }
  opening = self.caches.open(name).then(function (cache) {
    return cache.keys().then(function (requests) {
      for (const request of requests) known.add(keyOf(request.url));
      return cache;
    });
  });
  opening.catch(refuse);
}

function dropOlderVersions(cache, key) {
  const parts = key.split("/");
  for (const other of Array.from(known)) {
    const o = other.split("/");
    if (o.length === 3 && o[0] === parts[0] && o[1] !== parts[1]) {
      known.delete(other);
      cache.delete(urlOf(other));
    }
  }
}

function save(key, bitmap) {
  opening = opening.then(function (cache) {
    if (refused || known.has(key)) return cache;
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    canvas.getContext("2d").drawImage(bitmap, 0, 0);
    bitmap.close();
    return canvas.convertToBlob({ type: "image/png" }).then(function (blob) {
      return cache.put(urlOf(key), new Response(blob, { headers: { "Content-Type": "image/png" } }));
    }).then(function () {
      known.add(key);
      dropOlderVersions(cache, key);
      self.postMessage({ saved: key });
      return cache;
    });
  });
  opening.catch(refuse);
}

self.onmessage = function (e) {
  if (e.data.cache) open(e.data.cache);
  else if (e.data.save && opening) save(e.data.save, e.data.bitmap);
};
