// The service worker: the page's files from the network while there is one, each answer kept, and
// from what was kept when there is none, so that the page works offline after its first visit.
// The pictures for twice the density are not fetched here (a page at 1 never draws them): the page
// that draws them keeps them in this cache itself.
'use strict';
const CACHE = 'rachmistrzyk';
// The program's first frame names its pictures.
importScripts('first-frame.js');
const FILES = ['./', 'index.html', 'liczmanek.js', 'liczmanek.wasm',
               'manifest.webmanifest', 'icon-192.png', 'icon-512.png', 'first-frame.js',
               'dejavu-sans.woff2', 'dejavu-sans-bold.woff2',
               ...self.firstFrame.pictures.map((picture) => picture.file)];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const kept = response.clone();
      caches.open(CACHE).then((cache) => cache.put(request, kept));
    }
    return response;
  }).catch(() => caches.match(request, { ignoreSearch: true }).then((kept) => kept || Response.error())));
});
