// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The list of programs: the language chosen here (?lang=) is kept for the
// program pages.
'use strict';
(function() {
  var asked = new URLSearchParams(window.location.search).get('lang');
  try {
    if (asked) window.localStorage.setItem('dg-lang', asked);
  } catch (e) {}  // storage may be refused: each page then asks the browser
})();
