// Keeps the game's files in the browser so it starts with the network off. The version is
// stamped by the build: a new build's worker caches the new files, then drops the old ones.
const VERSION = "@VERSION@";
const CACHE = "torchdeep-" + VERSION;
const FILES = [
  "./", "index.html", "game.js", "torchdeep.js", "torchdeep.wasm", "torchdeep.data",
  "manifest.webmanifest", "icon.svg", "icon-192.png", "icon-512.png",
];

self.addEventListener("install", (event) => {
  // Fresh from the server, not from the browser's HTTP cache, so the files match this version.
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: "reload" }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(
        keys.filter((k) => k.startsWith("torchdeep-") && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  // The cached copy first (offline, and fast); what is not cached comes from the network.
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((cached) => cached || fetch(request)));
});
