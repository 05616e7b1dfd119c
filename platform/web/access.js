// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader needs of a program page: the fields named by their
// visible captions, captions and fields in reading order, radio buttons as
// named groups, the windows as named regions with headings, a skip link to
// the picture, the picture as an image with a name and a description of
// what it shows, and one polite live region that says when a drawing or a
// turn has finished. The page's chrome speaks the interface language
// (features/web/PageTexts.cpp); every text is set as text.
mergeInto(LibraryManager.library, {
  $DGAccess__deps: ['$DG', '$DGLayout'],
  $DGAccess__postset: 'DGAccess.init();',
  $DGAccess: {
    // English until the module hands the interface language's texts over.
    texts: {
      close: 'Close', skip: 'Skip to the picture', picture: '%1 picture',
      describe: 'Description of the picture', menubar: 'Menus', link: 'Link to these settings',
      from: 'from', to: 'to', choice: 'Choice', drawn: '%1: the drawing is complete.',
      blank: 'Nothing is drawn yet.', complete: 'The drawing is complete.',
      failed: 'The drawing failed: %1', mode: 'Lines: %1.',
    },
    say: function(key, argument) {
      return (DGAccess.texts[key] || key).replace('%1', argument || '');
    },
    // The language of a message: the evaluator's are Czech on every page,
    // the others English or translated; of the two, only Czech has these
    // letters.
    language: function(text) {
      return /[\u00e1\u010d\u010f\u00e9\u011b\u00ed\u0148\u00f3\u0159\u0161\u0165\u00fa\u016f\u00fd\u017e]/i.test(text) ? 'cs' : 'en';
    },
    program: function() {
      return document.body.dataset.program || document.title;
    },
    // The live region (the page has it from its load, else it is made
    // here) and the skip link; the picture's description, shown when asked
    // for, after the panes.
    init: function() {
      if (typeof document === 'undefined' || !document.body || document.querySelector('.dg-skip')) return;
      if (!document.getElementById('dg-live')) {
        var live = document.createElement('div');
        live.id = 'dg-live';
        live.className = 'dg-visually-hidden';
        live.setAttribute('aria-live', 'polite');
        document.body.appendChild(live);
      }
      var skip = document.createElement('a');
      skip.className = 'dg-skip';
      skip.href = '#dg-picture';
      skip.textContent = DGAccess.say('skip');
      // The fragment holds a link's settings: the skip link only moves the
      // focus.
      skip.addEventListener('click', function(e) {
        e.preventDefault();
        var picture = document.getElementById('dg-picture');
        if (picture) picture.focus();
      });
      document.body.insertBefore(skip, document.body.firstChild);
      // A button shows and hides the description; hidden, it still
      // describes the picture.
      var box = document.createElement('div');
      box.className = 'dg-description';
      var toggle = document.createElement('button');
      toggle.type = 'button';
      toggle.className = 'dg-describe';
      toggle.textContent = DGAccess.say('describe');
      toggle.setAttribute('aria-expanded', 'false');
      toggle.setAttribute('aria-controls', 'dg-picture-description');
      var text = document.createElement('p');
      text.id = 'dg-picture-description';
      text.hidden = true;
      text.textContent = DGAccess.say('blank');
      toggle.addEventListener('click', function() {
        text.hidden = !text.hidden;
        toggle.setAttribute('aria-expanded', text.hidden ? 'false' : 'true');
      });
      box.appendChild(toggle);
      box.appendChild(text);
      var desk = document.getElementById('dg-desk');
      document.body.insertBefore(box, desk ? desk.nextSibling : null);
    },
    setTexts: function(texts) {
      for (var key in texts)
        if (Object.prototype.hasOwnProperty.call(texts, key)) DGAccess.texts[key] = texts[key];
      document.querySelectorAll('.dg-close').forEach(function(el) {
        el.setAttribute('aria-label', DGAccess.say('close'));
      });
      var skip = document.querySelector('.dg-skip');
      if (skip) skip.textContent = DGAccess.say('skip');
      var toggle = document.querySelector('.dg-describe');
      if (toggle) toggle.textContent = DGAccess.say('describe');
      var text = document.getElementById('dg-picture-description');
      if (text && !DGAccess.described) text.textContent = DGAccess.say('blank');
      DGAccess.pictures();
    },
    // A window: a region named by its caption, which is its heading.
    form: function(el, id) {
      el.dgTitle.id = 'dg-form-title-' + id;
      el.dgTitle.setAttribute('role', 'heading');
      el.dgTitle.setAttribute('aria-level', '2');
      el.setAttribute('aria-labelledby', el.dgTitle.id);
    },
    // Every picture an image named after the program, the main one the
    // skip link's target and described.
    pictures: function() {
      var all = document.querySelectorAll('canvas.dg-image');
      var main = document.querySelector('.dg-main canvas.dg-image') || all[0];
      all.forEach(function(canvas) {
        canvas.setAttribute('role', 'img');
        canvas.setAttribute('aria-label', DGAccess.say('picture', DGAccess.program()));
        if (canvas === main) {
          canvas.id = 'dg-picture';
          canvas.setAttribute('aria-describedby', 'dg-picture-description');
        }
      });
      return main;
    },

    // The box a control or a caption takes in its form's client area.
    box: function(el) {
      var r;
      if (el.classList.contains('dg-label')) {
        // A caption is as wide as its text, whatever its element's width.
        var range = document.createRange();
        range.selectNodeContents(el);
        r = range.getBoundingClientRect();
      } else {
        r = el.getBoundingClientRect();
      }
      return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, middle: (r.top + r.bottom) / 2};
    },
    labelTimers: null,  // a Map, made at the first use (a library holds no objects)
    // Names the form's controls once the module has laid them out.
    labelSoon: function(form) {
      if (!DGAccess.labelTimers) DGAccess.labelTimers = new Map();
      if (!form || DGAccess.labelTimers.has(form)) return;
      DGAccess.labelTimers.set(form, setTimeout(function() {
        DGAccess.labelTimers.delete(form);
        DGAccess.label(form);
      }, 0));
    },
    // Names each field by the caption on its left in its row. Fields that
    // share a caption are told apart: three in a row are x, y and z, two
    // a point's or a vector's x and y, or else a range ("from", "to", after
    // the title of the captions' block). The
    // captions then come right before their fields in the page, so that
    // reading goes row by row while Tab keeps the desktop's order.
    label: function(form) {
      var client = form.dgClient;
      if (!client || client.offsetParent === null && client.getClientRects().length === 0) return;
      var visible = function(el) { return el.style.display !== 'none'; };
      var labels = Array.prototype.filter.call(client.querySelectorAll('.dg-label:not(.dg-heading)'), visible);
      var fields = Array.prototype.filter.call(client.querySelectorAll('input.dg-edit, input.dg-track'), visible);
      var boxes = new Map();
      labels.concat(fields).forEach(function(el) { boxes.set(el, DGAccess.box(el)); });
      var captionOf = new Map(), captioned = new Map();
      fields.forEach(function(field) {
        var f = boxes.get(field), best = null;
        labels.forEach(function(label) {
          var l = boxes.get(label);
          if (l.right > f.left + 2 || l.middle < f.top - 4 || l.middle > f.bottom + 4) return;
          if (!best || l.right > boxes.get(best).right) best = label;
        });
        if (!best) return;
        captionOf.set(field, best);
        if (!captioned.has(best)) captioned.set(best, []);
        captioned.get(best).push(field);
      });
      // The title of a caption's block: the nearest caption above it at the
      // same left edge that names no field.
      var titleOf = function(caption) {
        var c = boxes.get(caption), best = null;
        labels.forEach(function(label) {
          var l = boxes.get(label);
          if (captioned.has(label) || Math.abs(l.left - c.left) > 2 || l.bottom > c.top + 1) return;
          if (!best || l.top > boxes.get(best).top) best = label;
        });
        return best;
      };
      var text = function(el) { return el.textContent.replace(/\s+/g, ' ').trim(); };
      var heads = [];  // the rows of coordinates
      captioned.forEach(function(list, caption) {
        list.sort(function(a, b) { return boxes.get(a).left - boxes.get(b).left; });
        // A point (a capital: A, B', S) or a vector (primed: i') has
        // coordinates; a variable (x, r, fi) has a range.
        var edits = list.filter(function(el) { return el.classList.contains('dg-edit'); });
        var named = text(caption).replace(/\s*=\s*$/, '');
        var coordinates = /^[A-Z]/.test(named) || /'$/.test(named);
        var parts = null, title = null;
        if (edits.length === 3 || (edits.length === 2 && coordinates)) {
          parts = ['x', 'y', 'z'];
        } else if (edits.length === 2) {
          parts = [DGAccess.say('from'), DGAccess.say('to')];
          title = titleOf(caption);
        }
        list.forEach(function(field) {
          var name = (title ? text(title) + ' ' : '') + text(caption);
          var k = edits.indexOf(field);
          if (parts && k >= 0) name += ' ' + parts[k];
          field.setAttribute('aria-label', name);
        });
        if (parts && parts[0] === 'x') heads.push(edits);
      });
      DGAccess.headings(client, heads);
      // Radio buttons make a named group: named by the title above them,
      // else as a choice; check boxes under a title a group named by it.
      [['radio', 'radiogroup'], ['checkbox', 'group']].forEach(function(kind) {
        var buttons = Array.prototype.filter.call(client.children, function(el) {
          return el.classList.contains('dg-radio') && el.dgInput.type === kind[0] && visible(el);
        });
        if (buttons.length < 2 || client.querySelector('[role="' + kind[1] + '"]')) return;
        var first = boxes.get(buttons[0]) || DGAccess.box(buttons[0]), above = null;
        labels.forEach(function(label) {
          var l = boxes.get(label);
          if (captioned.has(label) || l.bottom > first.top + 1 || Math.abs(l.left - first.left) > 2) return;
          if (!above || l.top > boxes.get(above).top) above = label;
        });
        var titled = above && first.top - boxes.get(above).bottom < 12;
        if (!titled && kind[0] === 'checkbox') return;
        var group = document.createElement('div');
        group.setAttribute('role', kind[1]);
        if (titled) {
          if (!above.id) above.id = 'dg-label-' + above.dgId;
          group.setAttribute('aria-labelledby', above.id);
        } else {
          group.setAttribute('aria-label', DGAccess.say('choice'));
        }
        client.insertBefore(group, buttons[0]);
        buttons.forEach(function(button) { group.appendChild(button); });
      });
      // Reading order: each block's title, then each caption, before the
      // first control it names; the other texts before the first control
      // below them.
      var placed = new Set();
      var controls = Array.prototype.filter.call(client.children, function(el) {
        return !el.classList.contains('dg-label');
      });
      controls.forEach(function(control) {
        var caption = captionOf.get(control);
        if (!caption || placed.has(caption)) return;
        var title = titleOf(caption);
        if (title && !placed.has(title)) {
          client.insertBefore(title, control);
          placed.add(title);
        }
        client.insertBefore(caption, control);
        placed.add(caption);
      });
      labels.forEach(function(label) {
        if (placed.has(label)) return;
        var l = boxes.get(label);
        var next = null;
        for (var i = 0; i < client.children.length && !next; i++) {
          var el = client.children[i];
          if (el === label || (el.classList.contains('dg-label') && !placed.has(el))) continue;
          // A group lies where its first button does.
          var b = (el.hasAttribute('role') && el.firstElementChild ? el.firstElementChild : el)
            .getBoundingClientRect();
          if (b.top > l.top + 1 || (Math.abs(b.top - l.top) <= 1 && b.left > l.left)) next = el;
        }
        if (next) client.insertBefore(label, next);
        else client.appendChild(label);
      });
      form.dgLabelled = true;
    },

    // Column headings x, y, z over the first of rows of coordinates, which
    // the desktop's panel leaves to the tooltips, where the desktop's panel
    // has room for them (its geometry, the same on every screen). Seen
    // only: each field's name says its coordinate.
    headings: function(client, rows) {
      if (client.querySelector('.dg-heading')) return;
      var h = DGLayout.HEADING;
      var geom = function(el) {
        var g = el.dgGeom, width = g.width;
        // A caption is as wide as its text, whatever its element's width.
        if (el.classList.contains('dg-label')) {
          var range = document.createRange();
          range.selectNodeContents(el);
          width = Math.min(width, range.getBoundingClientRect().width);
        }
        return {left: g.left, top: g.top, right: g.left + width, bottom: g.top + g.height};
      };
      var boxes = DGLayout.parts(client).filter(function(el) {
        return DGLayout.visible(el) && !el.dgHeads;
      }).map(geom);
      rows.filter(function(row) {
        return row.every(function(field) { return !!field.dgGeom; });
      }).forEach(function(row, n, all) {
        var first = row[0].dgGeom;
        // Another row of fields at the same places just above: not the first.
        var below = all.some(function(other) {
          if (other === row || other.length !== row.length) return false;
          var o = other[0].dgGeom;
          return Math.abs(o.left - first.left) < 2 && first.top - o.top > 0 && first.top - o.top < 30;
        });
        if (below) return;
        // All of a row's headings, or none where one has no room.
        var places = row.map(function(field) {
          var g = field.dgGeom;
          return {left: g.left, top: g.top - h, width: g.width, height: h};
        });
        var taken = places.some(function(p) {
          return p.top < 0 || boxes.some(function(b) {
            return b.left < p.left + p.width && b.right > p.left && b.top < p.top + p.height && b.bottom > p.top;
          });
        });
        if (taken) return;
        // Each keeps to its field where the page's layout moves it
        // (layout.js).
        row.forEach(function(field, k) {
          var head = document.createElement('div');
          head.className = 'dg-label dg-heading';
          head.setAttribute('aria-hidden', 'true');
          head.textContent = 'xyz'[k];
          head.style.position = 'absolute';
          head.dgGeom = places[k];
          head.dgHeads = field;
          field.dgHeading = head;
          DGLayout.show(head, places[k]);
          client.appendChild(head);
        });
      });
      DGLayout.soon();
    },

    // The picture's description from the panel: the program and what it
    // shows (its kind of figure and projection), its fields
    // by name (the angles, the ranges, the formulas or the box), the
    // chosen radio button, the mode of hidden lines, and whether the
    // drawing is complete or why it failed.
    describe: function() {
      var text = document.getElementById('dg-picture-description');
      var main = DGAccess.pictures();
      if (!text || !main) return '';
      var panel = document.querySelector('.dg-menubar');
      var form = panel ? DG.formOf(panel) : DG.formOf(main);
      if (form && !form.dgLabelled) DGAccess.label(form);
      var shows = DGAccess.texts.shows;
      var parts = [DGAccess.program() + (shows ? ': ' + shows : '') + '.'];
      if (form && form.dgClient) {
        var values = [];
        form.dgClient.querySelectorAll('input.dg-edit, .dg-radio').forEach(function(el) {
          if (el.style.display === 'none') return;
          if (el.classList.contains('dg-radio')) {
            if (el.dgInput.checked) values.push(el.textContent.trim());
          } else {
            values.push((el.getAttribute('aria-label') || el.id) + ' ' + el.value);
          }
        });
        if (values.length) parts.push(values.join('; ') + '.');
      }
      var mode = document.querySelector('.dg-menu-item[data-group][aria-checked="true"]');
      if (mode) parts.push(DGAccess.say('mode', mode.textContent.trim()));
      text.textContent = parts.join(' ') + ' ';
      if (DGAccess.failed !== null) {
        // The error in its own language.
        var failed = DGAccess.say('failed', '\u0000').split('\u0000');
        var error = document.createElement('span');
        error.lang = DGAccess.language(DGAccess.failed);
        error.textContent = DGAccess.failed;
        text.appendChild(document.createTextNode(failed[0]));
        text.appendChild(error);
        text.appendChild(document.createTextNode(failed[1] || ''));
      } else {
        text.appendChild(document.createTextNode(DGAccess.say(DGAccess.blank(main) ? 'blank' : 'complete')));
      }
      DGAccess.described = true;
      return text.textContent;
    },
    // Whether the picture kept at actual size is one colour.
    blank: function(canvas) {
      var image = DG.images[canvas.dgId];
      if (!image) return true;
      var words = new Uint32Array(image.data.buffer);
      for (var i = 1; i < words.length; i++)
        if (words[i] !== words[0]) return false;
      return true;
    },
    described: false,
    failed: null,      // the error of the drawing that failed last, until the next
    seen: 0,           // DG.shown when the picture was last described
    acted: false,      // an event other than a timer's taken since then
    dragging: false,   // a drag on a picture is under way
    said: '',
    // An event the module took: a user's or a test's action leads to the
    // next announcement.
    taken: function(e) {
      if (e.k !== DG.TIMER && e.k !== DG.WAKE) {
        DGAccess.acted = true;
        if (e.k !== DG.DRAG && e.k !== DG.TURN_END) DGAccess.failed = null;
      }
    },
    // The module waits for an event: a drawing or a turn has finished when
    // pictures were shown since the last wait, no timer is due (an
    // animation or a drag's pacing) and no drag or error box is open. Then
    // the description is rewritten, and the live region says so once.
    idle: function() {
      if (DG.shown === DGAccess.seen || DGAccess.dragging || DG.errorOpen) return;
      var now = performance.now();
      for (var id in DG.timers || {}) {
        var timer = DG.timers[id];
        if (timer.periodic || timer.due > now) return;
      }
      DGAccess.seen = DG.shown;
      DGAccess.describe();
      if (!DGAccess.acted) return;
      DGAccess.acted = false;
      if (DGAccess.failed !== null) return;  // the alert dialog said it
      DGAccess.announce(DGAccess.say('drawn', DGAccess.program()));
    },
    // Sets the live region's text; the same text again is still a change.
    announce: function(message) {
      var live = document.getElementById('dg-live');
      if (!live) return;
      if (message === DGAccess.said) message += '\u00a0';
      DGAccess.said = message;
      live.textContent = message;
    },
    // The drawing failed with the error shown: the description says so.
    fail: function(message) {
      DGAccess.failed = message;
      DGAccess.said = '';
      var live = document.getElementById('dg-live');
      if (live) live.textContent = '';
      DGAccess.seen = -1;
      DGAccess.describe();
    },
  },
});
