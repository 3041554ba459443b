// The page's service worker: it keeps every file of one version of the game (the build writes VERSION and FILES,
// cmake/WebSite.cmake) so the game starts without a network once it has been visited, each file from the cache
// first. A new version is taken whole: its worker keeps all of its files before it is installed, and it waits
// until no page of the old version is open, so it takes over at the next start, never in the middle of one; the
// old version's files go when it does.
"use strict";
const VERSION = "@VERSION@";
const FILES = ["@FILES@"];
const PREFIX = "orbsiege-site-";
const CACHE = PREFIX + VERSION;
const scope = new URL(self.registration.scope);

function pathOf(url) {
  const u = new URL(url);
  return u.origin === scope.origin && u.pathname.startsWith(scope.pathname) ? u.pathname.slice(scope.pathname.length)
                                                                              : null;
}

self.addEventListener("install", function (event) {
  // The page itself is asked of the server again (a cached older page would name the older version's files);
  // the others carry their content's hash in their names, so any copy of them is the right one.
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES.map(function (file) {
      return new Request(file, { cache: file === "index.html" ? "no-cache" : "default" });
    }));
  }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.startsWith(PREFIX) && name !== CACHE; })
                            .map(function (name) { return caches.delete(name); }));
  }));
});

self.addEventListener("fetch", function (event) {
  const request = event.request;
  if (request.method !== "GET") return;
  const path = pathOf(request.url);
  if (path === null) return;
  const page = request.mode === "navigate" && (path === "" || path === "index.html");
  if (!page && !FILES.includes(path)) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(page ? "index.html" : request, { ignoreSearch: page }).then(function (kept) {
      return kept || fetch(request);
    });
  }));
});
