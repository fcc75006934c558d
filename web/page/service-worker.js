// The page's service worker: once the page has been loaded, it plays with
// the network gone. Installing keeps every file of the page in the
// browser's cache (offline-files.json lists them, the sound's files
// included); then each request goes to the network as usual and, when the
// network fails, is answered from the cache. Nothing is fetched from
// anywhere but the page's own server.
const cacheName = 'tovk-page';

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const listed = await fetch('offline-files.json', { cache: 'no-store' }).then((reply) => reply.json());
    const cache = await caches.open(cacheName);
    await cache.addAll(['./', ...listed]);
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    try {
      const reply = await fetch(request);
      if (reply.ok) {
        const copy = reply.clone();
        caches.open(cacheName).then((cache) => cache.put(request, copy)).catch(() => {});
      }
      return reply;
    } catch (error) {
      const kept = await caches.match(request, { ignoreSearch: true });
      if (kept) return kept;
      throw error;
    }
  })());
});
