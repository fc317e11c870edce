// The service worker: the page's files from the network while there is one, each answer kept, and
// from what was kept when there is none, so that the page works offline after its first visit.
// The pictures for twice the density are not fetched here (a page at 1 never draws them): the page
// that draws them keeps them in this cache itself.
'use strict';
const CACHE = 'rachmistrzyk';
// The program's first frame, one picture: the build writes its file in from the recorded frame.
const FIRST_FRAME = [];
// The page once, as './': asked for as index.html, it is answered from that. Not the large icon: only
// a browser that installs the page shows it, and it keeps the manifest's icons itself.
const FILES = ['./', 'liczmanek.js', 'liczmanek.wasm', 'manifest.webmanifest', 'icon-192.png',
               'dejavu-sans.woff2', 'dejavu-sans-bold.woff2', ...FIRST_FRAME];

// Registered after the page has painted, the worker finds in the browser's cache what the page has
// just fetched, and takes it from there rather than fetching it again.
self.addEventListener('install', (event) => {
  const requests = FILES.map((file) => new Request(file, { cache: 'force-cache' }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

function kept(request) {
  return caches.match(request, { ignoreSearch: true }).then((answer) => {
    if (answer || !new URL(request.url).pathname.endsWith('/index.html')) return answer;
    return caches.match(new URL('./', request.url).href, { ignoreSearch: true });
  });
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(request, copy));
    }
    return response;
  }).catch(() => kept(request).then((answer) => answer || Response.error())));
});
