// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A program page's start and its test hook, window.dg:
//   dg.ready          resolves when the panel is usable (a link's settings
//                     applied, and drawn when the link asks for it);
//   dg.run(actions)   applies the snapshot tool's actions (an array of
//                     texts) and resolves to the lines they print;
//   dg.bitmap()       the view's picture at actual size: {width, height, rgb};
//   dg.shown()        how many pictures were copied to a canvas so far.
'use strict';

var Module = (function() {
  var page = null;  // the platform's side of the page, once it is ready
  var becomeReady;
  var ready = new Promise(function(resolve) { becomeReady = resolve; });

  window.dg = {
    ready: ready,
    run: function(actions) {
      // A settings file of the site (open:URL) is fetched first and goes
      // to the module with the actions.
      var fetched = actions.map(function(action) {
        if (typeof action !== 'string' || action.indexOf('open:') !== 0) return action;
        var url = action.slice(5);
        return fetch(url).then(function(response) {
          if (!response.ok) throw new Error(url + ': ' + response.status);
          return response.text();
        }).then(function(text) { return {open: url, text: text}; });
      });
      return Promise.all([ready].concat(fetched)).then(function(all) {
        return new Promise(function(resolve) {
          var id = page.nextRun++;
          page.runs[id] = function(text) {
            resolve(text.split('\n').filter(function(line) { return line.length > 0; }));
          };
          page.push({k: page.RUN, id: id, a: 0, b: 0, s: JSON.stringify(all.slice(1))});
        });
      });
    },
    shown: function() { return page ? page.shown : 0; },
    bitmap: function() {
      // The picture at actual size, whatever the zoom: the page keeps it.
      var canvas = document.querySelector('.dg-main canvas.dg-image');
      var image = canvas && page && page.images[canvas.dgId];
      if (!image) return {width: 0, height: 0, rgb: new Uint8Array(0)};
      var rgba = image.data;
      var rgb = new Uint8Array(image.width * image.height * 3);
      for (var i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
        rgb[j] = rgba[i];
        rgb[j + 1] = rgba[i + 1];
        rgb[j + 2] = rgba[i + 2];
      }
      return {width: image.width, height: image.height, rgb: rgb};
    },
  };

  // The interface language: ?lang=cs or ?lang=en (kept for the next
  // pages), else the choice kept, else the browser's first preferred
  // language that has a translation; English, the source language, or a
  // language without one ends the search, as on the desktop.
  var translated = ['cs'];
  function language() {
    var asked = new URLSearchParams(window.location.search).get('lang');
    try {
      if (asked) window.localStorage.setItem('dg-lang', asked);
      asked = asked || window.localStorage.getItem('dg-lang');
    } catch (e) {}  // storage may be refused
    if (asked) return translated.indexOf(asked) >= 0 ? asked : 'en';
    var preferred = navigator.languages || [navigator.language || 'en'];
    for (var i = 0; i < preferred.length; i++) {
      var code = String(preferred[i]).toLowerCase().split('-')[0];
      if (code === 'en') return 'en';
      if (translated.indexOf(code) >= 0) return code;
    }
    return 'en';
  }
  var chosen = language();
  document.documentElement.lang = chosen;
  // The module starts once the catalogue and the list of the program's
  // examples (its File menu's) are there.
  var catalogue = chosen === 'en' ? Promise.resolve(null) :
      fetch(chosen + '.json').then(function(r) { return r.ok ? r.json() : null; })
          .catch(function() { return null; });
  var examples = fetch('examples/' + encodeURIComponent(document.body.dataset.program || '') +
                       '/index.json')
      .then(function(r) { return r.ok ? r.text() : '[]'; })
      .catch(function() { return '[]'; });
  // A link to this page with other settings, followed from here, opens it
  // afresh: the settings are read as the page starts.
  window.addEventListener('hashchange', function() { window.location.reload(); });
  Promise.all([catalogue, examples]).then(function(all) {
    var texts = all[0];
    module.dgCatalogue = texts;
    module.dgExamples = all[1];
    var script = document.createElement('script');
    script.src = 'dg.js';
    document.body.appendChild(script);
  });

  var module = {
    dgHook: {
      attach: function(platformPage) {
        page = platformPage;
        becomeReady();
      },
    },
    print: function(text) { console.log(text); },
    printErr: function(text) { console.warn(text); },
  };
  return module;
})();
