// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the site for use without a network: the service worker (sw.js)
// stores the site's files on the first visit and answers from them later.
'use strict';
(function() {
  if (!('serviceWorker' in navigator)) return;
  // After the page has loaded, so that storing the site does not compete
  // with the page's own start.
  window.addEventListener('load', function() {
    navigator.serviceWorker.register('sw.js').catch(function() {
      // Refused (a private window, storage off): the site works online.
    });
  });
})();
