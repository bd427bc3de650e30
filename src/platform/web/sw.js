// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers

// The page's service worker. The build puts CACHE (named by the game's
// version) and FILES (the page's files) above this. The files are kept on
// installing, so that the next visit opens and plays without the network;
// a new version keeps its own files and drops the old version's.
self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(CACHE).then(function(cache) {
    return cache.addAll(FILES.map(function(f) { return new Request(f, { cache: 'reload' }); }));
  }).then(function() { return self.skipWaiting(); }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(n) { return n.indexOf('skarvo-') === 0 && n !== CACHE; })
      .map(function(n) { return caches.delete(n); }));
  }).then(function() { return self.clients.claim(); }));
});

// The kept files first; the network for anything else.
self.addEventListener('fetch', function(event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then(function(cache) {
    return cache.match(event.request, { ignoreSearch: true }).then(function(kept) {
      return kept || fetch(event.request);
    });
  }));
});
