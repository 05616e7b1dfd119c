// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The site's service worker: on installation it stores every file of the
// site under a name that changes with their contents; it answers requests
// of the site from that store and from the network when a file is not
// there. A new build installs a new store and removes the old one.
'use strict';
var STORE = 'dg-@VERSION@';
var FILES = @FILES@;

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(STORE).then(function(store) { return store.addAll(FILES); })
                      .then(function() { return self.skipWaiting(); }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) {
      return name.indexOf('dg-') === 0 && name !== STORE;
    }).map(function(name) { return caches.delete(name); }));
  }).then(function() { return self.clients.claim(); }));
});

self.addEventListener('fetch', function(event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // A page's address may carry a query (?lang=) or a fragment: the stored
  // page is the same file.
  event.respondWith(caches.open(STORE).then(function(store) {
    return store.match(request, {ignoreSearch: true}).then(function(stored) {
      return stored || fetch(request);
    });
  }));
});
