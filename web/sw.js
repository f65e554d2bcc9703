// The offline copy: every file of one build in a cache named after it. A
// new build is a new service worker (its name below changes), which fills
// its own cache and drops the old one.
'use strict';

var CACHE = 'lexitura-@BUILD_VERSION@';
var FILES = ['./', 'index.html', 'lexitura.css', 'lexitura-files.js', 'lexitura-site-files.js', 'lexitura-layout.js', 'lexitura-page.js', 'lexitura-data.js', 'lexitura.js',
  'lexitura.wasm', 'lexitura.data', 'manifest.webmanifest', 'icon-128.png', 'icon-256.png'];
// Fetched only when the game first needs one (the word meanings): kept in
// the same cache as they go by.
var LATER = ['meanings.ita', 'meanings.eng'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // Through the browser's own cache: the files the page just loaded are
    // only asked after (an unchanged one costs a 304), not sent again.
    return cache.addAll(FILES.map(function (file) { return new Request(file, { cache: 'no-cache' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('lexitura-') === 0 && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The cached file when there is one, else the network's (the page's query
// string names no other file).
self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(request, { ignoreSearch: true }).then(function (cached) {
      if (cached) return cached;
      var later = LATER.indexOf(new URL(request.url).pathname.split('/').pop()) >= 0;
      return fetch(request).then(function (response) {
        if (later && response.ok) return cache.put(request, response.clone()).then(function () { return response; },
          function () { return response; });
        return response;
      });
    });
  }));
});
