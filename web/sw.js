// The offline copy: every file of the built page is cached when the service worker installs,
// and requests are answered from the cache first, so a tablet that opened the page once plays
// without a network. The build writes the file list and a version made from the files' content
// below, so any change to the page makes a new worker, which replaces the old cache.
"use strict";

const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = `games-${VERSION}`;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name !== CACHE && name.startsWith("games-")) {
        await caches.delete(name);
      }
    }
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") {
    return;
  }
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((cached) => cached || fetch(event.request)));
});
