// The service worker: keeps every file of the site on the first visit, so that the page opens and
// computes offline afterwards. A new build names a new cache and drops the old one.
declare const SITE_FILES: string[];
declare const SITE_VERSION: string;
const worker = self as unknown as ServiceWorkerGlobalScope;
const cacheName = `geometric-root-${SITE_VERSION}`;

worker.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(cacheName)
      .then((cache) => cache.addAll(SITE_FILES))
      .then(() => worker.skipWaiting()),
  );
});

worker.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
      .then(() => worker.clients.claim()),
  );
});

// The cached file when there is one, else the network.
worker.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(cacheName).then((cache) =>
      cache.match(event.request, { ignoreSearch: true }).then((hit) => hit ?? fetch(event.request)),
    ),
  );
});
