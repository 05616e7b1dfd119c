// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A program page's layout: the panel and the picture as two panes of the
// page that never overlap, stacked (the panel first) by default, side by
// side where the picture beside the panel keeps at least SIDE_SHARE of its
// actual size (unless it is larger below the panel with both on the
// screen). The module keeps the desktop's geometry of every element
// (dgGeom) and never reads a place back; the page shows it as laid out:
// - a panel's controls keep their places, spread apart (down, and across
//   where a caption's text is longer than on the desktop) so that every
//   target is at least TARGET pixels (COARSE_TARGET for buttons on a touch
//   screen) and no pair that lay apart touches; where the pane is narrower
//   than the panel, its blocks (found by cuts between them that no control
//   crosses) go side by side while they fit and one below another
//   otherwise, each as on the desktop;
// - a picture is fitted to its pane (never larger than its actual size,
//   never higher than the screen), and the module paints it again from its
//   record at that size (dg_image_fit, the event REFIT); a zoomed picture
//   larger than its pane scrolls in it.
// Nothing is drawn smaller than on the desktop. Also here: the buttons under
// the picture, a control's tooltip on a touch screen, boxes kept within the
// viewport and the live region's announcements.
mergeInto(LibraryManager.library, {
  $DGLayout__deps: ['$DG'],
  $DGLayout: {
    REFIT: 13,
    TARGET: 24,
    COARSE_TARGET: 44,
    COARSE_FIELD: 32,
    GAP: 8,            // between the panes and around them
    FRAME: 8,          // a form's border and padding, both sides
    SIDE_SHARE: 0.6,
    BLOCK_GAP: 6,      // between a panel's blocks stacked in one column
    SWIPE_STRIP: 32,   // beside a picture on a touch screen
    PHONE_WIDTH: 560,  // a page narrower scrolls to its picture
    scheduled: false,
    started: false,

    coarse: function() {
      return !!(window.matchMedia && window.matchMedia('(pointer: coarse)').matches);
    },
    // Lays the page out again at the next frame.
    soon: function() {
      if (!DGLayout.started) DGLayout.start();
      if (DGLayout.scheduled) return;
      DGLayout.scheduled = true;
      requestAnimationFrame(function() {
        DGLayout.scheduled = false;
        DGLayout.layout();
      });
    },
    start: function() {
      DGLayout.started = true;
      var again = function() { DGLayout.soon(); };
      window.addEventListener('resize', again);
      if (window.visualViewport) window.visualViewport.addEventListener('resize', again);
      if (window.ResizeObserver) new ResizeObserver(again).observe(document.getElementById('dg-desk'));
      if (document.fonts && document.fonts.ready) document.fonts.ready.then(again);
      // A touch screen shows no tooltips: a control's shows under it while
      // it has the focus (a tap gives it the focus).
      document.addEventListener('focusin', function(e) {
        var el = e.target;
        if (DGLayout.coarse() && DG.formOf(el) && DGLayout.tip(el)) DGLayout.hint(el);
      });
      document.addEventListener('focusout', function() { DGLayout.hint(null); });
    },
    // A control's tooltip: its title, or the description it names.
    tip: function(el) {
      if (el.title) return el.title;
      var described = el.getAttribute('aria-describedby');
      var text = described ? document.getElementById(described.split(' ')[0]) : null;
      return text ? text.textContent : '';
    },
    hint: function(el) {
      var old = document.querySelector('.dg-tip');
      if (old) old.remove();
      if (!el) return;
      var hint = document.createElement('div');
      hint.className = 'dg-tip';
      hint.setAttribute('aria-hidden', 'true');  // the control's description says it
      hint.textContent = DGLayout.tip(el);
      var r = el.getBoundingClientRect();
      // Placed on the page, so that it scrolls with its control.
      hint.style.left = r.left + window.scrollX + 'px';
      hint.style.top = r.bottom + 4 + window.scrollY + 'px';
      document.body.appendChild(hint);
      // Above the control where there is no room under it.
      var h = hint.getBoundingClientRect();
      if (h.bottom > window.innerHeight - 4 && r.top - h.height - 4 >= 4)
        hint.style.top = r.top - h.height - 4 + window.scrollY + 'px';
      DGLayout.keepInView(hint);
    },
    // A form that shows a picture: its controls are scaled by its fit, it
    // goes after the panel and has the turning buttons and picture menu.
    markPicture: function(form) {
      if (!form || form.dgPicture) return;
      form.dgPicture = true;
      form.dgFit = 1;
      form.classList.add('dg-picture');
      var desk = document.getElementById('dg-desk');
      if (form.parentNode === desk) desk.appendChild(form);
      DGLayout.soon();
    },
    // The module's geometry of an element, shown where the layout puts it.
    place: function(el, left, top, width, height) {
      el.dgGeom = {left: left, top: top, width: width, height: height};
      var form = DG.formOf(el);
      if (el.dgClient) {
        el.dgClient.style.width = width + 'px';
        el.dgClient.style.height = height + 'px';
      } else {
        var k = form && form.dgPicture ? form.dgFit : 1;
        DGLayout.show(el, {left: left * k, top: top * k, width: width * k, height: height * k});
      }
      DGLayout.soon();
    },
    show: function(el, box) {
      var s = el.style;
      s.left = box.left + 'px';
      s.top = box.top + 'px';
      s.width = box.width + 'px';
      s.height = box.height + 'px';
    },
    visible: function(el) {
      return el.style.display !== 'none' && !!el.dgGeom;
    },
    layout: function() {
      var desk = document.getElementById('dg-desk');
      if (!desk) return;
      var forms = Array.prototype.filter.call(desk.children, function(el) {
        return el.classList.contains('dg-form') && el.dgGeom && el.style.display !== 'none';
      });
      var width = desk.clientWidth - 2 * DGLayout.GAP;
      var panels = forms.filter(function(f) { return !f.dgPicture; });
      var pictures = forms.filter(function(f) { return f.dgPicture; });
      var panelWidth = 0;
      panels.forEach(function(form) {
        panelWidth = Math.max(panelWidth, DGLayout.layoutPanel(form, width - DGLayout.FRAME));
      });
      var panelHeight = 0;
      panels.forEach(function(form) { panelHeight = Math.max(panelHeight, form.offsetHeight); });
      pictures.forEach(function(form) {
        var g = form.dgGeom, zoom = form.dgZoom || 1;
        var baseWidth = g.width / zoom, baseHeight = g.height / zoom;
        if (!(baseWidth > 0 && baseHeight > 0)) return;
        var chrome = form.offsetHeight - form.dgClient.offsetHeight;
        // Below the panel, on a touch screen a strip beside the picture is
        // left, where a swipe scrolls the page rather than turning it
        // (beside the panel, the panel is such a place).
        var strip = DGLayout.coarse() ? DGLayout.SWIPE_STRIP : 0;
        var fitting = function(width, height) {
          return Math.min(1, width / baseWidth, Math.max(height, 120) / baseHeight);
        };
        var high = window.innerHeight - chrome - 2 * DGLayout.GAP;
        var beside = {width: width - panelWidth - DGLayout.GAP - DGLayout.FRAME, height: high};
        var below = {width: width - DGLayout.FRAME - strip, height: high};
        // Below the panel, both on the screen where the picture keeps
        // SIDE_SHARE of its size so; on a phone, or where it would not, it
        // takes the page's width and the page scrolls to it.
        var under = fitting(below.width, high - panelHeight - DGLayout.GAP);
        if (width < DGLayout.PHONE_WIDTH) under = 0;
        if (under >= DGLayout.SIDE_SHARE) below.height = high - panelHeight - DGLayout.GAP;
        // Beside the panel where the picture keeps SIDE_SHARE of its size
        // there, unless it is larger below the panel with both on the screen.
        var besideFit = fitting(beside.width, beside.height);
        var side = panels.length > 0 && besideFit >= DGLayout.SIDE_SHARE &&
                   (under < DGLayout.SIDE_SHARE || besideFit >= under);
        desk.classList.toggle('dg-side', side);
        var room = side ? beside : below;
        var fit = fitting(room.width, room.height);
        fit = Math.max(0.05, Math.floor(fit * 1000) / 1000);
        var client = form.dgClient.style;
        client.width = Math.min(g.width * fit, room.width) + 'px';
        client.height = Math.min(g.height * fit, Math.max(room.height, 120)) + 'px';
        // A zoomed picture larger than its pane: the pane takes the focus
        // too, and its arrow keys pan it (the picture's own turn it).
        if (g.width * fit > room.width + 0.5 || g.height * fit > Math.max(room.height, 120) + 0.5)
          form.dgClient.tabIndex = 0;
        else
          form.dgClient.removeAttribute('tabindex');
        if (fit === form.dgFit) return;
        form.dgFit = fit;
        form.dgClient.querySelectorAll('*').forEach(function(el) {
          var b = el.dgGeom;
          if (b) DGLayout.show(el, {left: b.left * fit, top: b.top * fit, width: b.width * fit,
                                    height: b.height * fit});
          if (el.tagName === 'CANVAS') DG.push({k: DGLayout.REFIT, id: el.dgId, a: 0, b: 0});
        });
      });
    },
    // The fit of the picture on the canvas id.
    fitOf: function(id) {
      var form = DG.formOf(DG.els[id]);
      return form && form.dgPicture ? form.dgFit : 1;
    },
    isTarget: function(el) {
      return el.tagName === 'INPUT' || el.tagName === 'BUTTON' || el.tagName === 'LABEL';
    },
    // Lays out a panel's client area within width; its outer width.
    // The controls and captions of a client area, those of a group of
    // radio buttons or check boxes (access.js) among them.
    parts: function(client) {
      var all = [];
      Array.prototype.forEach.call(client.children, function(el) {
        if (!el.dgGeom && /^(radio)?group$/.test(el.getAttribute('role'))) all.push.apply(all, el.children);
        else all.push(el);
      });
      return all;
    },
    HEADING: 12,       // the height of a column's heading over its field
    layoutPanel: function(form, width) {
      var client = form.dgClient;
      var coarse = DGLayout.coarse();
      var items = [], headings = [];
      DGLayout.parts(client).forEach(function(el) {
        if (!DGLayout.visible(el)) return;
        // A heading goes over its field, wherever the field goes.
        if (el.dgHeads) {
          headings.push(el);
          return;
        }
        var g = el.dgGeom;
        // A caption's text may stand out of its box (one measured while
        // its form was hidden has none): the text's own size counts.
        if (el.classList.contains('dg-label'))
          g = {left: g.left, top: g.top, width: Math.max(g.width, el.scrollWidth),
               height: Math.max(g.height, el.scrollHeight)};
        var w = g.width, h = g.height;
        if (DGLayout.isTarget(el)) {
          var least = DGLayout.TARGET;
          if (coarse) least = el.tagName === 'INPUT' && el.type === 'text' ? DGLayout.COARSE_FIELD
                                                                              : DGLayout.COARSE_TARGET;
          h = Math.max(h, least);
          w = Math.max(w, DGLayout.TARGET);
        }
        items.push({el: el, g0: el.dgGeom, g: g, w: w, h: h, head: el.dgHeading ? DGLayout.HEADING : 0});
      });
      // The spreads that keep every pair apart that lay apart on the
      // desktop: across, where a caption's text (longer by the page's text
      // spacing or its font) reaches the control after it; down, however
      // the targets grew.
      var across = 1, spread = 1;
      var overlaps = function(a0, a1, b0, b1) { return Math.min(a1, b1) - Math.max(a0, b0) > 0; };
      items.forEach(function(a) {
        if (!a.el.classList.contains('dg-label')) return;
        items.forEach(function(b) {
          var gap = b.g.left - a.g.left;
          if (a === b || gap <= 0 || a.g0.left + a.g0.width > b.g.left || a.g.left + a.w + 2 <= b.g.left ||
              !overlaps(a.g.top, a.g.top + a.g.height, b.g.top, b.g.top + b.g.height))
            return;
          across = Math.max(across, (a.w + 2) / gap);
        });
      });
      across = Math.min(across, 2);
      items.forEach(function(a) {
        items.forEach(function(b) {
          if (b.g.top <= a.g.top) return;
          var apartY = a.g0.top + a.g0.height <= b.g0.top;
          var overlapX = overlaps(across * a.g.left, across * a.g.left + a.w, across * b.g.left,
                                  across * b.g.left + b.w);
          if (!apartY || !overlapX) return;
          // What lay above b's heading stays above it.
          var head = a.g0.top + a.g0.height <= b.g0.top - b.head ? b.head : 0;
          spread = Math.max(spread, ((a.h + a.g.height) / 2 + (b.h - b.g.height) / 2 + head) /
                                    (b.g.top - a.g.top));
        });
      });
      spread = Math.min(spread, 3);
      items.forEach(function(it) {
        it.box = {left: across * it.g.left, top: spread * it.g.top - (it.h - it.g.height) / 2, width: it.w,
                  height: it.h};
      });
      headings.forEach(function(el) {
        var field = items.filter(function(it) { return it.el === el.dgHeads; })[0];
        el.style.visibility = field ? '' : 'hidden';
        if (!field) return;
        var h = DGLayout.HEADING;
        items.push({el: el, g0: el.dgGeom, g: el.dgGeom, w: field.w, h: h, joins: true,
                    box: {left: field.box.left, top: field.box.top - h, width: field.box.width, height: h}});
      });
      // The desktop's margins right and below the controls, kept.
      var g = form.dgGeom, right = 0, bottom = 0, spreadRight = 0, spreadBottom = 0;
      items.forEach(function(it) {
        right = Math.max(right, it.g.left + it.g.width);
        bottom = Math.max(bottom, it.g.top + it.g.height);
        spreadRight = Math.max(spreadRight, it.box.left + it.box.width);
        spreadBottom = Math.max(spreadBottom, it.box.top + it.box.height);
      });
      var size = {width: Math.ceil(spreadRight + Math.max(4, g.width - right)),
                  height: Math.ceil(spreadBottom + Math.max(4, g.height - bottom))};
      if (size.width > width && items.length > 0) size = DGLayout.column(items, width);
      items.forEach(function(it) { DGLayout.show(it.el, it.box); });
      client.style.width = size.width + 'px';
      client.style.height = size.height + 'px';
      return Math.min(width, size.width) + DGLayout.FRAME;
    },
    // The cuts through items along an axis that no item crosses: the
    // groups between them, in order.
    groups: function(items, axis) {
      var start = axis === 'x' ? 'left' : 'top', extent = axis === 'x' ? 'width' : 'height';
      var sorted = items.slice().sort(function(a, b) { return a.box[start] - b.box[start]; });
      var out = [], end = -Infinity;
      sorted.forEach(function(it) {
        if (out.length === 0 || it.box[start] >= end) out.push([]);
        out[out.length - 1].push(it);
        // A heading goes with the field under it: no cut between them.
        end = Math.max(end, it.box[start] + it.box[extent] + (it.joins ? 1 : 0));
      });
      return out;
    },
    bounds: function(items) {
      var b = {left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity};
      items.forEach(function(it) {
        b.left = Math.min(b.left, it.box.left);
        b.top = Math.min(b.top, it.box.top);
        b.right = Math.max(b.right, it.box.left + it.box.width);
        b.bottom = Math.max(b.bottom, it.box.top + it.box.height);
      });
      return b;
    },
    // Moves items by dx, dy.
    shift: function(items, dx, dy) {
      items.forEach(function(it) {
        it.box.left += dx;
        it.box.top += dy;
      });
    },
    // Lays the items out within width: blocks side by side, as on the
    // desktop, while they fit; a block that does not fit goes below the
    // ones before it, and one wider than the width is cut into its own
    // blocks (columns, else rows), and so on. The items keep their places
    // within a block; the desktop's margin at the left and top is kept.
    // The size taken.
    column: function(items, width) {
      var all = DGLayout.bounds(items);
      var margin = {left: Math.max(0, Math.min(all.left, 8)), top: Math.max(0, Math.min(all.top, 8))};
      var room = width - margin.left;
      var y = margin.top, right = 0;
      // Places the block's parts in lines from y on; where the next line begins.
      var pack = function(parts, top) {
        // The first line keeps the parts' heights within the block; in a
        // later one each part begins at the line's top.
        var line = {x: 0, y: y, bottom: y, top: top};
        parts.forEach(function(part) {
          var b = DGLayout.bounds(part), w = b.right - b.left;
          if (w > room) {
            if (line.x > 0) y = line.bottom + DGLayout.BLOCK_GAP;
            place(part);
            line = {x: 0, y: y, bottom: y, top: null};
            return;
          }
          if (line.x > 0 && line.x + w > room)
            line = {x: 0, y: line.bottom + DGLayout.BLOCK_GAP, bottom: 0, top: null};
          var dy = line.y - (line.top === null ? b.top : line.top);
          DGLayout.shift(part, margin.left + line.x - b.left, dy);
          line.x += w + DGLayout.BLOCK_GAP;
          line.bottom = Math.max(line.bottom, b.bottom + dy);
          right = Math.max(right, margin.left + line.x - DGLayout.BLOCK_GAP);
          y = line.bottom + DGLayout.BLOCK_GAP;
        });
      };
      // A block at y: as it is where it fits, else its parts.
      var place = function(block) {
        var b = DGLayout.bounds(block);
        if (b.right - b.left > room) {
          var parts = DGLayout.groups(block, 'x');
          if (parts.length < 2) parts = DGLayout.groups(block, 'y');
          if (parts.length > 1) {
            pack(parts, b.top);
            return;
          }
        }
        DGLayout.shift(block, margin.left - b.left, y - b.top);
        y += b.bottom - b.top + DGLayout.BLOCK_GAP;
        right = Math.max(right, margin.left + b.right - b.left);
      };
      // Rows first: a row that spans the panel (a formula) stays whole.
      DGLayout.groups(items, 'y').forEach(place);
      return {width: Math.ceil(right + margin.left), height: Math.ceil(y - DGLayout.BLOCK_GAP + margin.top)};
    },
    // Buttons under the picture: its menu, and a step of turning each way
    // (the arrow keys' steps), for screens without those keys. Under it, a
    // touch screen's larger buttons move nothing of the picture.
    toolbar: function(form, image, captions, openMenu) {
      var bar = document.createElement('div');
      bar.className = 'dg-toolbar';
      var menu = document.createElement('button');
      menu.type = 'button';
      menu.className = 'dg-button dg-picture-button';
      menu.textContent = captions.picture;
      menu.setAttribute('aria-haspopup', 'menu');
      menu.addEventListener('click', function() {
        var r = menu.getBoundingClientRect();
        openMenu(r.left, r.bottom, menu);
      });
      bar.appendChild(menu);
      [['\u2190', captions.left, 1], ['\u2192', captions.right, 2], ['\u2191', captions.up, 3],
       ['\u2193', captions.down, 4]].forEach(function(turn) {
        var button = document.createElement('button');
        button.type = 'button';
        button.className = 'dg-button dg-turn';
        button.textContent = turn[0];
        button.title = turn[1];
        button.setAttribute('aria-label', turn[1]);
        button.dataset.turn = String(turn[2]);
        button.addEventListener('click', function(e) {
          DG.push({k: DG.KEY, id: image.dgId, a: turn[2], b: e.shiftKey ? 1 : 0});
        });
        bar.appendChild(button);
      });
      form.appendChild(bar);
      DGLayout.soon();
    },
    // Moves a fixed or absolute box back into the visible viewport.
    keepInView: function(el) {
      var view = window.visualViewport;
      var vw = view ? view.width : window.innerWidth, vh = view ? view.height : window.innerHeight;
      var r = el.getBoundingClientRect();
      var dx = 0, dy = 0;
      if (r.right > vw - 4) dx = vw - 4 - r.right;
      if (r.left + dx < 4) dx = 4 - r.left;
      if (r.bottom > vh - 4) dy = vh - 4 - r.bottom;
      if (r.top + dy < 4) dy = 4 - r.top;
      if (dx === 0 && dy === 0) return;
      var s = window.getComputedStyle(el);
      el.style.left = (parseFloat(s.left) || 0) + dx + 'px';
      el.style.top = (parseFloat(s.top) || 0) + dy + 'px';
    },
    // Says text in the page's live region and for a moment beside anchor.
    announce: function(text, anchor) {
      var live = document.getElementById('dg-live');
      if (live) {
        live.textContent = '';
        setTimeout(function() { live.textContent = text; }, 50);
      }
      var old = document.querySelector('.dg-toast');
      if (old) old.remove();
      var toast = document.createElement('div');
      toast.className = 'dg-toast';
      toast.setAttribute('aria-hidden', 'true');
      toast.textContent = text;
      document.body.appendChild(toast);
      setTimeout(function() { toast.remove(); }, 2500);
    },
  },

  dg_image_fit__deps: ['$DGLayout'],
  dg_image_fit: function(id) {
    return DGLayout.fitOf(id);
  },
  dg_client_scale__deps: ['$DG', '$DGLayout'],
  dg_client_scale: function(id, k) {
    DG.els[id].dgZoom = k;
    DGLayout.soon();
  },
});
