// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's side of the platform: the elements of the forms, the canvas of
// a view, the error box and the queue of events. The page only queues what
// happens; the module takes the events from the queue when it runs its
// message loop, so nothing calls into the module while a handler waits.

mergeInto(LibraryManager.library, {
  $DG__deps: ['$DGAccess'],
  $DG__postset: 'document.addEventListener("focusin", function(e) { DG.settle(e); }, true);',
  $DG: {
    els: [null],     // the page elements by id
    forms: [null],   // for each id, the form element that holds it
    queue: [],       // events: {k, id, a, b, c, s}
    wake: null,      // resolves the module's wait
    last: null,      // the event taken last
    images: {},      // ImageData per canvas id
    errorOpen: false,
    top: 1,          // the z-index of the window in front
    shown: 0,        // pictures copied to canvases so far
    runs: {},        // the test hook's pending runs: resolve by id
    nextRun: 1,

    // Event kinds, as platform/web/Application.cpp reads them.
    CLICK: 1, LEAVE: 2, ENTER: 3, CLOSE: 4, DRAG: 5, WHEEL: 6, KEY: 7, TURN_END: 8, TIMER: 9,
    RUN: 10, WAKE: 11,

    push: function(event) {
      // A timer that is due again while its last tick waits is one tick.
      if (event.k === DG.TIMER &&
          DG.queue.some(function(e) { return e.k === DG.TIMER && e.id === event.id; }))
        return;
      DG.queue.push(event);
      DG.poke();
    },
    poke: function() {
      if (DG.wake) {
        var wake = DG.wake;
        DG.wake = null;
        wake();
      }
    },
    // Draws a text in the browser's font into the bitmap at ptr (BGR bytes,
    // stride bytes a row), clipped to width x height.
    drawText: function(ptr, width, height, stride, x, y, textPtr, font, background, points) {
      var text = DG.text(textPtr);
      if (!DG.textCanvas) DG.textCanvas = document.createElement('canvas');
      var c = DG.textCanvas;
      var g = c.getContext('2d', {willReadFrequently: true});
      var face = points + 'pt "DejaVu Sans", sans-serif';
      g.font = face;
      var m = g.measureText(text);
      var w = Math.max(1, Math.ceil(m.width));
      var h = Math.max(1, Math.ceil(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent));
      c.width = w;
      c.height = h;
      var color = function(v) {
        return 'rgb(' + (v & 255) + ',' + ((v >> 8) & 255) + ',' + ((v >> 16) & 255) + ')';
      };
      g.font = face;
      g.fillStyle = color(background);
      g.fillRect(0, 0, w, h);
      g.fillStyle = color(font);
      g.textBaseline = 'top';
      g.fillText(text, 0, 0);
      var data = g.getImageData(0, 0, w, h).data;
      for (var row = 0; row < h; row++) {
        var ty = y + row;
        if (ty < 0 || ty >= height) continue;
        for (var col = 0; col < w; col++) {
          var tx = x + col;
          if (tx < 0 || tx >= width) continue;
          var p = ptr + ty * stride + tx * 3, q = (row * w + col) * 4;
          HEAPU8[p] = data[q + 2];
          HEAPU8[p + 1] = data[q + 1];
          HEAPU8[p + 2] = data[q];
        }
      }
    },
    // A modal box with a caption (its name), a text (as text, its
    // description, in its language) and OK, which has the focus; onClose
    // once, then the focus goes to the element that had it, or to `back`.
    boxes: 0,
    messageBox: function(className, role, captionText, bodyText, onClose, lang, back) {
      var before = document.activeElement;
      var n = ++DG.boxes;
      var dialog = document.createElement('dialog');
      dialog.className = className;
      dialog.setAttribute('role', role);
      dialog.setAttribute('aria-modal', 'true');
      var caption = document.createElement('div');
      caption.className = 'dg-caption';
      caption.id = 'dg-box-caption-' + n;
      caption.textContent = captionText;
      var text = document.createElement('p');
      text.className = 'dg-error-text';
      text.id = 'dg-box-text-' + n;
      text.textContent = bodyText;
      if (lang) text.lang = lang;
      dialog.setAttribute('aria-labelledby', caption.id);
      dialog.setAttribute('aria-describedby', text.id);
      var ok = document.createElement('button');
      ok.type = 'button';
      ok.textContent = 'OK';
      ok.className = 'dg-button dg-ok';
      var open = true;
      var close = function() {
        if (!open) return;
        open = false;
        dialog.close();
        dialog.remove();
        DG.refocus(back && back() || before);
        onClose();
      };
      ok.addEventListener('click', close);
      dialog.addEventListener('cancel', function(e) { e.preventDefault(); close(); });
      dialog.appendChild(caption);
      dialog.appendChild(text);
      dialog.appendChild(ok);
      document.body.appendChild(dialog);
      dialog.showModal();
      ok.focus();
    },
    // A window comes to the front when clicked, and its caption bar moves it
    // (but not from its close button), as on the desktop.
    movable: function(el, bar, close) {
      el.addEventListener('pointerdown', function() { el.style.zIndex = String(++DG.top); }, true);
      bar.addEventListener('pointerdown', function(e) {
        if (e.button !== 0 || e.target === close) return;
        var start = {x: e.clientX, y: e.clientY, left: el.offsetLeft, top: el.offsetTop};
        bar.setPointerCapture(e.pointerId);
        var move = function(m) {
          el.style.left = Math.max(0, start.left + m.clientX - start.x) + 'px';
          el.style.top = Math.max(0, start.top + m.clientY - start.y) + 'px';
          el.style.right = 'auto';
        };
        var up = function() {
          bar.removeEventListener('pointermove', move);
          bar.removeEventListener('pointerup', up);
        };
        bar.addEventListener('pointermove', move);
        bar.addEventListener('pointerup', up);
      });
    },
    text: function(ptr) {
      return ptr ? UTF8ToString(ptr) : '';
    },
    allocText: function(s) {
      var size = lengthBytesUTF8(s) + 1;
      var ptr = _malloc(size);
      stringToUTF8(s, ptr, size);
      return ptr;
    },
    // While a menu is open the rest of the page is inert, as a desktop's
    // menu takes all input: a press elsewhere only closes it, and nothing
    // it covers counts as a control. Everything but the elements kept (and
    // the live region) until the function returned is called.
    inertExcept: function(keep) {
      var made = [];
      var walk = function(parent) {
        Array.prototype.forEach.call(parent.children, function(el) {
          if (keep.indexOf(el) >= 0) return;
          if (keep.some(function(k) { return el.contains(k); })) {
            walk(el);
            return;
          }
          if (el.id === 'dg-live' || el.inert || el.tagName === 'SCRIPT') return;
          el.inert = true;
          made.push(el);
        });
      };
      walk(document.body);
      return function() { made.forEach(function(el) { el.inert = false; }); };
    },
    // Gives the focus back to el where it is still on the page.
    refocus: function(el) {
      if (el && el.isConnected && el !== document.body && el.focus) el.focus();
    },
    // A box that its close button and Escape close: remove() takes it off
    // the page, then the focus goes back to where it was when it opened.
    closable: function(box, close, remove) {
      var before = document.activeElement;
      var shut = function() {
        remove();
        DG.refocus(before);
      };
      close.addEventListener('click', shut);
      box.addEventListener('keydown', function(e) {
        if (e.key !== 'Escape') return;
        e.preventDefault();
        e.stopPropagation();
        shut();
      });
      return shut;
    },
    // Whether el is a control of the client area of other's form.
    inClient: function(el, other) {
      var form = DG.formOf(other);
      return !!form && !!form.dgClient && form.dgClient.contains(el);
    },
    // The field that lost the focus to something other than a control of its
    // form: it is left when the focus comes to another control of the form.
    pending: null,
    settle: function(e) {
      var field = DG.pending;
      if (!field || e.target === field) {
        DG.pending = null;
        return;
      }
      if (!field.isConnected) {
        DG.pending = null;
      } else if (DG.inClient(e.target, field)) {
        DG.pending = null;
        DG.push({k: DG.LEAVE, id: field.dgId, a: 0, b: 0});
      }
    },
    formOf: function(el) {
      while (el && !(el.classList && el.classList.contains('dg-form'))) el = el.parentNode;
      return el;
    },
    // Where a form's controls go: its client area.
    holder: function(id) {
      var el = DG.els[id];
      return el.dgClient || el;
    },
    make: function(tag, parent, text) {
      var el;
      switch (tag) {
        case 0: {  // a form: caption bar, close box, client area
          el = document.createElement('section');
          el.className = 'dg-form';
          var bar = document.createElement('div');
          bar.className = 'dg-caption';
          var title = document.createElement('span');
          title.className = 'dg-title';
          bar.appendChild(title);
          var close = document.createElement('button');
          close.className = 'dg-close';
          close.type = 'button';
          close.textContent = '\u00d7';
          close.setAttribute('aria-label', DGAccess.say('close'));
          close.tabIndex = -1;
          bar.appendChild(close);
          el.appendChild(bar);
          var client = document.createElement('div');
          client.className = 'dg-client';
          el.appendChild(client);
          el.dgTitle = title;
          el.dgClient = client;
          el.dgClose = close;
          // A click on the form's empty parts keeps the focus where it is,
          // as on the desktop: only another control takes it.
          client.addEventListener('mousedown', function(e) {
            if (e.target === client) e.preventDefault();
          });
          // A pane of the page's layout (layout.js): it neither moves nor
          // comes forward.
          document.getElementById('dg-desk').appendChild(el);
          break;
        }
        case 1:
          el = document.createElement('input');
          el.type = 'text';
          el.className = 'dg-edit';
          el.spellcheck = false;
          el.autocomplete = 'off';
          // Formulas and numbers: no capitals, corrections or suggestions.
          el.setAttribute('autocapitalize', 'none');
          el.setAttribute('autocorrect', 'off');
          el.value = text;
          break;
        case 2:
          el = document.createElement('button');
          el.type = 'button';
          el.className = 'dg-button';
          el.textContent = text;
          break;
        case 3:
          el = document.createElement('div');
          el.className = 'dg-label';
          el.textContent = text;
          break;
        case 4:
        case 8: {
          el = document.createElement('label');
          el.className = 'dg-radio';
          var input = document.createElement('input');
          input.type = tag === 8 ? 'checkbox' : 'radio';
          var span = document.createElement('span');
          span.textContent = text;
          el.appendChild(input);
          el.appendChild(span);
          el.dgInput = input;
          break;
        }
        case 5:
          el = document.createElement('input');
          el.type = 'range';
          el.className = 'dg-track';
          el.step = 1;
          break;
        case 6:
          el = document.createElement('canvas');
          el.className = 'dg-image';
          el.width = 0;
          el.height = 0;
          el.tabIndex = 0;
          break;
        default:
          el = document.createElement('div');
          el.className = 'dg-panel';
          break;
      }
      if (tag !== 0) {
        el.style.position = 'absolute';
        DG.holder(parent).appendChild(el);
      }
      return el;
    },
    listen: function(tag, el, id) {
      var push = function(k, a, b) { DG.push({k: k, id: id, a: a || 0, b: b || 0}); };
      if (tag === 0) {
        el.dgClose.addEventListener('click', function() { push(DG.CLOSE); });
      } else if (tag === 1) {
        el.addEventListener('focusout', function(e) {
          // Only a control of the same form takes the focus from the field:
          // another window, a menu, a box or the browser's chrome does not
          // leave it, until the focus comes back to another control of its
          // form (DG.pending).
          var to = e.relatedTarget;
          if (to && DG.inClient(to, el)) push(DG.LEAVE);
          else DG.pending = el;
        });
        // A field changed after an error in it is no longer marked.
        el.addEventListener('input', function() { el.removeAttribute('aria-invalid'); });
        el.addEventListener('keydown', function(e) {
          if (e.key === 'Enter') {
            e.preventDefault();
            push(DG.ENTER);
          }
        });
      } else if (tag === 2) {
        el.addEventListener('click', function() { push(DG.CLICK); });
      } else if (tag === 6 || tag === 7) {
        DG.listenTurning(el, id);  // DGPicture's slop: dg_picture_menu is linked with every view
      }
    },
    // Drags, the wheel and keys over a view's picture turn it. A finger
    // turns once it has moved a few pixels (less is a press, which may be
    // long); two fingers pan a zoomed picture in its pane. A cancelled
    // pointer ends the drag as lifting it does.
    listenTurning: function(el, id) {
      var push = function(k, a, b, c) { DG.push({k: k, id: id, a: a || 0, b: b || 0, c: c || 0}); };
      var drag = null;
      var fingers = {};  // the touching pointers' last places, by id
      var count = function() { return Object.keys(fingers).length; };
      var pane = function() {
        var form = DG.formOf(el);
        return form ? form.dgClient : null;
      };
      var end = function(e) {
        if (e && fingers[e.pointerId]) delete fingers[e.pointerId];
        if (!drag) return;
        drag = null;
        DGAccess.dragging = false;
        push(DG.TURN_END);
      };
      // The picture lies on its view's panel, which turns too: an event is
      // the innermost one's, once.
      var mine = function(e) {
        if (e.dgTurned) return false;
        e.dgTurned = true;
        return true;
      };
      el.addEventListener('pointerdown', function(e) {
        if (e.button !== 0 || !mine(e)) return;
        el.setPointerCapture(e.pointerId);
        e.preventDefault();
        if (e.pointerType === 'touch') {
          fingers[e.pointerId] = {x: e.clientX, y: e.clientY};
          if (count() > 1) {
            end();
            return;
          }
        }
        drag = {x: e.screenX, y: e.screenY, touch: e.pointerType === 'touch', turned: false};
        DGAccess.dragging = true;
      });
      el.addEventListener('pointermove', function(e) {
        var finger = fingers[e.pointerId];
        if (finger && count() > 1) {
          var scroller = pane();
          if (scroller) scroller.scrollBy((finger.x - e.clientX) / 2, (finger.y - e.clientY) / 2);
          finger.x = e.clientX;
          finger.y = e.clientY;
          return;
        }
        if (!drag) return;
        var dx = Math.round(e.screenX - drag.x), dy = Math.round(e.screenY - drag.y);
        if (dx === 0 && dy === 0) return;
        if (drag.touch && !drag.turned && Math.abs(dx) < DGPicture.PRESS_SLOP &&
            Math.abs(dy) < DGPicture.PRESS_SLOP)
          return;
        drag.x += dx;
        drag.y += dy;
        drag.turned = true;
        push(DG.DRAG, dx, dy, e.shiftKey ? 1 : 0);
      });
      el.addEventListener('pointerup', end);
      el.addEventListener('pointercancel', end);
      el.addEventListener('wheel', function(e) {
        e.preventDefault();
        if (!mine(e)) return;
        // Eighths of a degree, 120 a notch, away from the user positive.
        var delta = e.deltaMode === 0 ? -e.deltaY * 1.2 : -e.deltaY * 40;
        push(DG.WHEEL, Math.round(delta));
      }, {passive: false});
      el.addEventListener('keydown', function(e) {
        var keys = {ArrowLeft: 1, ArrowRight: 2, ArrowUp: 3, ArrowDown: 4, PageUp: 5, PageDown: 6};
        if (!(e.key in keys) || !mine(e)) return;
        e.preventDefault();
        push(DG.KEY, keys[e.key], e.shiftKey ? 1 : 0);
      });
    },
  },

  dg_create__deps: ['$DG', '$DGLayout', '$DGAccess'],
  dg_create: function(tag, parent, textPtr) {
    var el = DG.make(tag, parent, DG.text(textPtr));
    var id = DG.els.length;
    DG.els.push(el);
    el.dgId = id;
    if (tag === 0) DGAccess.form(el, id);
    DG.listen(tag, el, id);
    if (tag === 6) DGLayout.markPicture(DG.formOf(el));
    return id;
  },
  dg_destroy__deps: ['$DG'],
  dg_destroy: function(id) {
    var el = DG.els[id];
    if (el && el.parentNode) el.parentNode.removeChild(el);
    DG.els[id] = null;
    delete DG.images[id];
  },
  dg_set_id__deps: ['$DG'],
  dg_set_id: function(id, namePtr) {
    DG.els[id].id = DG.text(namePtr);
  },
  dg_set_geometry__deps: ['$DG', '$DGLayout'],
  dg_set_geometry: function(id, left, top, width, height) {
    DGLayout.place(DG.els[id], left, top, width, height);
  },
  dg_fit_text__deps: ['$DG'],
  dg_fit_text: function(id) {
    // The size the element takes by itself: its text in its font. One of a
    // form not shown yet is measured as a copy in a hidden form.
    var el = DG.els[id];
    if (el.getClientRects().length === 0) {
      var form = document.createElement('section');
      form.className = 'dg-form';
      form.style.cssText = 'position: absolute; visibility: hidden; left: 0; top: 0';
      // The copy joins no radio group (a checked one would uncheck the
      // original) and takes no id of the page's.
      var copy = el.cloneNode(true);
      [copy].concat(Array.prototype.slice.call(copy.querySelectorAll('*'))).forEach(function(part) {
        part.removeAttribute('id');
        part.removeAttribute('name');
      });
      copy.style.width = 'auto';
      copy.style.height = 'auto';
      copy.style.whiteSpace = 'nowrap';
      form.appendChild(copy);
      document.body.appendChild(form);
      var box = copy.getBoundingClientRect();
      form.remove();
      return Math.ceil(box.width) * 65536 + Math.ceil(box.height);
    }
    var s = el.style;
    var w = s.width, h = s.height;
    s.width = 'auto';
    s.height = 'auto';
    s.whiteSpace = 'nowrap';
    var width = Math.ceil(el.getBoundingClientRect().width);
    var height = Math.ceil(el.getBoundingClientRect().height);
    s.width = w;
    s.height = h;
    return width * 65536 + height;
  },
  dg_set_visible__deps: ['$DG', '$DGLayout'],
  dg_set_visible: function(id, visible) {
    DG.els[id].style.display = visible ? '' : 'none';
    DGLayout.soon();
  },
  dg_set_font__deps: ['$DG'],
  dg_set_font: function(id, pixels, points, bold) {
    var s = DG.els[id].style;
    if (pixels > 0) s.fontSize = pixels + 'px';
    if (points > 0) s.fontSize = points + 'pt';
    if (bold) s.fontWeight = 'bold';
  },
  dg_set_tooltip__deps: ['$DG'],
  dg_set_tooltip: function(id, textPtr) {
    DG.els[id].title = DG.text(textPtr);
  },
  dg_get_text__deps: ['$DG'],
  dg_get_text: function(id) {
    var el = DG.els[id];
    return DG.allocText(el.value !== undefined && el.tagName === 'INPUT' ? el.value : el.textContent);
  },
  dg_set_text__deps: ['$DG', '$DGAccess'],
  dg_set_text: function(id, textPtr) {
    var el = DG.els[id];
    if (el.tagName === 'INPUT') el.value = DG.text(textPtr);
    else el.textContent = DG.text(textPtr);
    var form = DG.formOf(el);
    if (form && form.dgLabelled && el.classList.contains('dg-label')) DGAccess.labelSoon(form);
  },
  dg_get_enabled__deps: ['$DG'],
  dg_get_enabled: function(id) {
    return DG.els[id].disabled ? 0 : 1;
  },
  dg_set_enabled__deps: ['$DG'],
  dg_set_enabled: function(id, enabled) {
    DG.els[id].disabled = !enabled;
  },
  dg_get_checked__deps: ['$DG'],
  dg_get_checked: function(id) {
    return DG.els[id].dgInput.checked ? 1 : 0;
  },
  dg_set_checked__deps: ['$DG'],
  dg_set_checked: function(id, checked) {
    var input = DG.els[id].dgInput;
    // Radio buttons of one form make one group, as on the desktop.
    var form = DG.formOf(DG.els[id]);
    if (form && input.type === 'radio') input.name = 'dg-radio-' + form.dgId;
    input.checked = !!checked;
  },
  dg_get_value__deps: ['$DG'],
  dg_get_value: function(id) {
    return parseInt(DG.els[id].value, 10) | 0;
  },
  dg_set_value__deps: ['$DG'],
  dg_set_value: function(id, value) {
    DG.els[id].value = String(value);
  },
  dg_set_range__deps: ['$DG'],
  dg_set_range: function(id, minimum, maximum, vertical) {
    var el = DG.els[id];
    el.min = String(minimum);
    el.max = String(maximum);
    if (vertical) el.classList.add('dg-vertical');
  },
  dg_set_inverted__deps: ['$DG'],
  dg_set_inverted: function(id, inverted) {
    DG.els[id].classList.toggle('dg-inverted', !!inverted);
  },
  dg_set_caption__deps: ['$DG'],
  dg_set_caption: function(id, textPtr) {
    var text = DG.text(textPtr);
    DG.els[id].dgTitle.textContent = text;
    if (DG.els[id].dataset.main) document.title = text;
  },
  dg_mark_main__deps: ['$DG'],
  dg_mark_main: function(id) {
    var el = DG.els[id];
    el.dataset.main = '1';
    el.classList.add('dg-main');
    document.title = el.dgTitle.textContent;
  },
  dg_set_background__deps: ['$DG'],
  dg_set_background: function(id, rgb) {
    DG.els[id].dgClient.style.background =
        'rgb(' + (rgb & 255) + ',' + ((rgb >> 8) & 255) + ',' + ((rgb >> 16) & 255) + ')';
  },
  dg_set_tab_order__deps: ['$DG', '$DGAccess'],
  dg_set_tab_order: function(formId, ids, count) {
    // The controls are placed absolutely, so their order in the page is
    // free to be the order of the focus chain.
    var client = DG.els[formId].dgClient;
    for (var i = 0; i < count; i++) {
      var el = DG.els[HEAP32[(ids >> 2) + i]];
      if (el && el.parentNode === client) client.appendChild(el);
    }
    DGAccess.labelSoon(DG.els[formId]);
  },
  // Shows the rows of a 24-bit bitmap (blue, green, red) on the canvas.
  dg_put_image__deps: ['$DG'],
  dg_put_image: function(id, ptr, width, height, stride) {
    var el = DG.els[id];
    if (!el || width <= 0 || height <= 0) return;
    if (el.width !== width || el.height !== height) {
      el.width = width;
      el.height = height;
    }
    var image = DG.images[id];
    if (!image || image.width !== width || image.height !== height) {
      image = new ImageData(width, height);
      DG.images[id] = image;
    }
    // One 32-bit word a pixel: alpha, blue, green, red from the high byte
    // down on a little-endian machine, which WebAssembly always is.
    var out = new Uint32Array(image.data.buffer);
    var bytes = HEAPU8;
    for (var row = 0, q = 0; row < height; row++) {
      for (var p = ptr + row * stride, end = p + 3 * width; p < end; p += 3)
        out[q++] = 0xff000000 | (bytes[p] << 16) | (bytes[p + 1] << 8) | bytes[p + 2];
    }
    el.getContext('2d').putImageData(image, 0, 0);
    DG.shown++;
  },
  // Canvas text: draws the text opaque on its background into a bitmap of
  // the module's at (x, y), clipped to it.
  dg_draw_text__deps: ['$DG'],
  dg_draw_text: function(ptr, width, height, stride, x, y, textPtr, font, background) {
    DG.drawText(ptr, width, height, stride, x, y, textPtr, font, background, 8);
  },

  dg_timer_start__deps: ['$DG'],
  dg_timer_start: function(id, ms, periodic) {
    DG.timers = DG.timers || {};
    var old = DG.timers[id];
    if (old) (old.periodic ? clearInterval : clearTimeout)(old.handle);
    var fire = function() { DG.push({k: DG.TIMER, id: id, a: 0, b: 0}); };
    DG.timers[id] = {periodic: !!periodic, due: performance.now() + ms,
                     handle: periodic ? setInterval(fire, ms) : setTimeout(fire, ms)};
  },
  dg_timer_stop__deps: ['$DG'],
  dg_timer_stop: function(id) {
    var old = DG.timers && DG.timers[id];
    if (old) (old.periodic ? clearInterval : clearTimeout)(old.handle);
    if (DG.timers) delete DG.timers[id];
    DG.queue = DG.queue.filter(function(e) { return !(e.k === DG.TIMER && e.id === id); });
  },

  // The next event, written as five ints at out (kind, id, a, b, c); 0 when
  // there is none.
  dg_next_event__deps: ['$DG', '$DGAccess'],
  dg_next_event: function(out) {
    var e = DG.queue.shift();
    DG.last = e || null;
    if (!e) return 0;
    DGAccess.taken(e);
    HEAP32[out >> 2] = e.k;
    HEAP32[(out >> 2) + 1] = e.id;
    HEAP32[(out >> 2) + 2] = e.a;
    HEAP32[(out >> 2) + 3] = e.b;
    HEAP32[(out >> 2) + 4] = e.c || 0;
    return e.k;
  },
  // The text that the event taken last carries (the test hook's actions).
  dg_event_text__deps: ['$DG'],
  dg_event_text: function() {
    return DG.allocText(DG.last && DG.last.s ? DG.last.s : '');
  },
  dg_pending__deps: ['$DG'],
  dg_pending: function() {
    return DG.queue.length;
  },
  // Gives the browser its turn: paints, input, timers. ms < 0: until an
  // event is queued; otherwise at most ms milliseconds.
  dg_wait__deps: ['$DG', '$DGAccess'],
  dg_wait: function(ms) {
    return Asyncify.handleSleep(function(wakeUp) {
      var woken = false;
      var wake = function() {
        if (woken) return;
        woken = true;
        wakeUp();
      };
      if (ms >= 0) {
        // A message to ourselves runs after the browser's pending work
        // without the four-millisecond floor of a zero timeout.
        if (ms === 0) {
          var channel = new MessageChannel();
          channel.port1.onmessage = wake;
          channel.port2.postMessage(0);
        } else {
          setTimeout(wake, ms);
        }
      } else if (DG.queue.length > 0) {
        setTimeout(wake, 0);
      } else {
        DG.wake = wake;
        DGAccess.idle();
      }
    });
  },
  // The text in the interface language (the page's catalogue), or 0 when
  // it has no translation.
  dg_translate__deps: ['$DG'],
  dg_translate: function(contextPtr, textPtr) {
    var catalogue = Module.dgCatalogue;
    if (!catalogue) return 0;
    var key = DG.text(contextPtr) + '\u0004' + DG.text(textPtr);
    return Object.prototype.hasOwnProperty.call(catalogue, key) ? DG.allocText(catalogue[key]) : 0;
  },
  dg_now_ms: function() {
    return performance.now();
  },
  dg_refresh_ms: function() {
    return 16;
  },

  dg_error_open__deps: ['$DG', '$DGAccess'],
  // The error box. After OK the focus goes to the field whose leaving (or
  // Enter) found the error, marked invalid until it changes, else back to
  // where it was.
  dg_error_open: function(captionPtr, textPtr) {
    DG.errorOpen = true;
    var text = DG.text(textPtr);
    var source = DG.last && (DG.last.k === DG.LEAVE || DG.last.k === DG.ENTER) ? DG.els[DG.last.id] : null;
    if (source) source.setAttribute('aria-invalid', 'true');
    DGAccess.fail(text);
    DG.messageBox('dg-error', 'alertdialog', DG.text(captionPtr), text, function() {
      DG.errorOpen = false;
      DG.push({k: DG.WAKE, id: 0, a: 0, b: 0});
    }, DGAccess.language(text), function() { return source; });
  },
  // About: the same box, which the module does not wait for.
  dg_about_open__deps: ['$DG'],
  dg_about_open: function(captionPtr, textPtr) {
    DG.messageBox('dg-about', 'dialog', DG.text(captionPtr), DG.text(textPtr), function() {},
                  document.documentElement.lang);
  },
  dg_page_language__deps: ['$DG'],
  dg_page_language: function() {
    return DG.allocText(document.documentElement.lang || 'en');
  },
  dg_error_is_open__deps: ['$DG'],
  dg_error_is_open: function() {
    return DG.errorOpen ? 1 : 0;
  },

  // The panel is usable: the test hook's promise resolves, and runs queue.
  dg_ready__deps: ['$DG'],
  dg_ready: function() {
    var hook = Module.dgHook;
    if (hook) hook.attach(DG);
  },
  // Ends the test hook's run: its promise resolves to the lines printed.
  dg_run_done__deps: ['$DG'],
  dg_run_done: function(run, outputPtr) {
    var resolve = DG.runs && DG.runs[run];
    if (!resolve) return;
    delete DG.runs[run];
    resolve(DG.text(outputPtr));
  },
  dg_leave_page: function() {
    window.location.href = 'index.html';
  },
});

// The picture commands of a view window (features/web/PictureCommands.cpp):
// its right-click menu (a long press on a touch screen) and shortcuts, the
// picture zoomed, the downloads, the clipboard and the print. A command
// only queues its number for the form, as every event does.
mergeInto(LibraryManager.library, {
  $DGPicture__deps: ['$DG', '$DGAccess'],
  $DGPicture: {
    COMMAND: 12,
    // Command numbers, as features/web/PictureCommands.cpp reads them.
    SAVE: 0, COPY: 1, PRINT: 2, ZOOM_IN: 3, ZOOM_OUT: 4, ACTUAL: 5, SAVE_PNG: 6, SAVE_SVG: 7,
    SAVE_BLACK: 8, PRINT_BLACK: 9, BLACK_PNG2: 10, BLACK_PNG4: 11, BLACK_SVG: 12,
    LONG_PRESS_MS: 500,
    PRESS_SLOP: 6,      // CSS pixels a long press may move
    touching: false,    // a finger is or was just on a picture
    zoomed: {},  // ImageData of the zoomed picture per canvas id
    // An ImageData of the rows of a 24-bit bitmap (blue, green, red).
    imageData: function(image, ptr, width, height, stride) {
      if (!image || image.width !== width || image.height !== height)
        image = new ImageData(width, height);
      var out = new Uint32Array(image.data.buffer);
      var bytes = HEAPU8;
      for (var row = 0, q = 0; row < height; row++) {
        for (var p = ptr + row * stride, end = p + 3 * width; p < end; p += 3)
          out[q++] = 0xff000000 | (bytes[p] << 16) | (bytes[p + 1] << 8) | bytes[p + 2];
      }
      return image;
    },
    // A PNG of the bitmap (lossless), to `done` as a Blob.
    png: function(ptr, width, height, stride, done) {
      var canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      canvas.getContext('2d').putImageData(DGPicture.imageData(null, ptr, width, height, stride), 0, 0);
      canvas.toBlob(done, 'image/png');
    },
    // A box at the top of the page with a text, an element of its own
    // (a link, a field) and a close button; one box of a kind at a time.
    // A dialog named by `label` (an alert where there is none), its text
    // the description; Escape and the close button close it, the focus
    // going back to where it was.
    box: function(kind, text, child, label) {
      var old = document.querySelector('.' + kind);
      if (old) old.remove();
      var box = document.createElement('div');
      box.className = kind + ' dg-box';
      box.setAttribute('role', label ? 'dialog' : 'alert');
      if (label) box.setAttribute('aria-label', label);
      if (text) {
        var said = document.createElement('p');
        said.id = kind + '-text';
        said.textContent = text;
        box.appendChild(said);
        if (label) box.setAttribute('aria-describedby', said.id);
      }
      if (child) box.appendChild(child);
      var close = document.createElement('button');
      close.type = 'button';
      close.className = 'dg-close';
      close.textContent = '\u00d7';
      close.setAttribute('aria-label', DGAccess.say('close'));
      DG.closable(box, close, function() { box.remove(); });
      box.appendChild(close);
      document.body.appendChild(box);
      if (!child) close.focus();
      return box;
    },
    // WebKit (every browser on an iPad) refuses a download that a script
    // starts once the user's gesture has passed; Chromium and Firefox start
    // it whenever it comes. Only the engine's name tells them apart.
    lateDownloadsRefused: function() {
      var agent = navigator.userAgent;
      return /AppleWebKit/.test(agent) && !/Chrome|Chromium|CriOS|Edg|Firefox|FxiOS/.test(agent);
    },
    // A file for the user: downloaded at once while the click that asked
    // for it still counts as the user's, and in the engines that take a
    // later one; else offered as a link to tap.
    download: function(blob, name, offer) {
      var link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      setTimeout(function() { URL.revokeObjectURL(link.href); }, 600000);
      var activation = navigator.userActivation;
      if (activation && !activation.isActive && offer && DGPicture.lateDownloadsRefused()) {
        link.textContent = name;
        var box = DGPicture.box('dg-offer', offer, link);
        link.addEventListener('click', function() { setTimeout(function() { box.remove(); }, 0); });
        link.focus();
        return;
      }
      link.style.display = 'none';
      document.body.appendChild(link);
      link.click();
      link.remove();
    },
  },

  dg_picture_menu__deps: ['$DG', '$DGPicture', '$DGLayout'],
  dg_picture_menu: function(formId, imageId, captionsPtr) {
    // Save, copy, print, zoom in, zoom out, actual size, then the two
    // formats that saving offers; saving and printing in black lines, and
    // the three formats of that saving; then the picture menu's button and
    // the turning buttons beside the picture.
    var captions = DG.text(captionsPtr).split('\n');
    var form = DG.els[formId], image = DG.els[imageId];
    var command = function(n) { DG.push({k: DGPicture.COMMAND, id: formId, a: n, b: 0}); };
    // The menu as the menubar pattern's menus go: its items take the focus,
    // the arrows move it, Escape goes back from "Save picture..."'s formats
    // and then closes, and the focus goes back to where it was.
    var menu = null, before = null;
    var close = function(restore) {
      if (!menu) return;
      var had = menu.contains(document.activeElement);
      menu.dgActive();
      menu.remove();
      menu = null;
      document.removeEventListener('pointerdown', outside, true);
      if (restore || had) DG.refocus(before && before.isConnected && before !== document.body ? before : image);
      before = null;
    };
    var outside = function(e) { if (menu && !menu.contains(e.target)) close(true); };
    var fill = function(entries, focused) {
      menu.textContent = '';
      menu.dgEntries = entries;
      entries.forEach(function(entry) {
        var item = document.createElement('button');
        item.type = 'button';
        item.tabIndex = -1;
        item.className = 'dg-popup-item';
        item.setAttribute('role', 'menuitem');
        item.textContent = captions[entry];
        item.dataset.command = String(entry);
        if (entry === DGPicture.SAVE || entry === DGPicture.SAVE_BLACK)
          item.setAttribute('aria-haspopup', 'menu');
        item.addEventListener('click', function() {
          if (entry === DGPicture.SAVE) {
            fill([DGPicture.SAVE_PNG, DGPicture.SAVE_SVG]);
            return;
          }
          if (entry === DGPicture.SAVE_BLACK) {
            fill([DGPicture.BLACK_PNG2, DGPicture.BLACK_PNG4, DGPicture.BLACK_SVG]);
            return;
          }
          close(true);
          command(entry);
        });
        menu.appendChild(item);
      });
      (menu.querySelector('[data-command="' + focused + '"]') || menu.firstChild).focus();
    };
    var keys = function(e) {
      var items = Array.prototype.slice.call(menu.children);
      var at = items.indexOf(document.activeElement);
      var to = {ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: items.length - 1}[e.key];
      if (to !== undefined) {
        items[(to + items.length) % items.length].focus();
      } else if (e.key === 'Escape' || e.key === 'ArrowLeft') {
        if (menu.dgEntries.indexOf(DGPicture.SAVE) < 0)
          fill(all, menu.dgEntries.indexOf(DGPicture.BLACK_PNG2) >= 0 ? DGPicture.SAVE_BLACK : DGPicture.SAVE);
        else if (e.key === 'Escape') close(true);
      } else if (e.key === 'ArrowRight' && document.activeElement.dataset.command === String(DGPicture.SAVE)) {
        document.activeElement.click();
      } else if (e.key === 'Tab') {
        close(true);
      } else {
        return;
      }
      e.preventDefault();
      e.stopPropagation();
    };
    var open = function(x, y, entries) {
      var had = document.activeElement;
      if (!menu || !menu.contains(had)) before = had;
      var keep = before;
      close(false);
      before = keep;
      menu = document.createElement('div');
      menu.className = 'dg-popup';
      menu.setAttribute('role', 'menu');
      menu.setAttribute('aria-label', image.getAttribute('aria-label') || captions[0]);
      menu.style.left = x + 'px';
      menu.style.top = y + 'px';
      menu.style.zIndex = String(++DG.top);
      menu.addEventListener('keydown', keys);
      document.body.appendChild(menu);
      menu.dgActive = DG.inertExcept([menu]);
      fill(entries);
      DGLayout.keepInView(menu);
      document.addEventListener('pointerdown', outside, true);
    };
    var all = [DGPicture.SAVE, DGPicture.COPY, DGPicture.PRINT, DGPicture.SAVE_BLACK,
               DGPicture.PRINT_BLACK, DGPicture.ZOOM_IN, DGPicture.ZOOM_OUT, DGPicture.ACTUAL];
    form.addEventListener('contextmenu', function(e) {
      e.preventDefault();
      // A finger's menu is the long press below: the browser's own touch
      // gesture would open it after a drag too.
      if (e.pointerType === 'touch' || DGPicture.touching) return;
      open(e.clientX, e.clientY, all);
    });
    DGLayout.toolbar(form, image, {picture: captions[13], left: captions[14], right: captions[15],
                                   up: captions[16], down: captions[17]},
                     function(x, y) { open(x, y, all); });
    // Shift+F10 and the context menu key open it at the picture's corner.
    var atPicture = function(entries) {
      var box = image.getBoundingClientRect();
      open(Math.max(0, box.left) + 8, Math.max(0, box.top) + 8, entries);
    };
    form.addEventListener('keydown', function(e) {
      if (!((e.key === 'F10' && e.shiftKey) || e.key === 'ContextMenu')) return;
      e.preventDefault();
      e.stopPropagation();
      atPicture(all);
    });
    // A long press without moving opens the menu on a touch screen.
    // Once the finger moved, the press is a drag that turns the picture,
    // however long it lasts; a second finger makes it no press either.
    var press = null;
    image.addEventListener('pointerdown', function(e) {
      if (e.pointerType !== 'touch') return;
      DGPicture.touching = true;
      if (press) {
        clearTimeout(press.timer);
        press = null;
        return;
      }
      var at = {x: e.clientX, y: e.clientY};
      press = {at: at, timer: setTimeout(function() { press = null; open(at.x, at.y, all); },
                                         DGPicture.LONG_PRESS_MS)};
    });
    var cancel = function(e) {
      if (e.type !== 'pointermove' && e.pointerType === 'touch')
        setTimeout(function() { DGPicture.touching = false; }, 600);
      if (!press) return;
      if (e.type === 'pointermove' && Math.abs(e.clientX - press.at.x) < DGPicture.PRESS_SLOP &&
          Math.abs(e.clientY - press.at.y) < DGPicture.PRESS_SLOP)
        return;
      clearTimeout(press.timer);
      press = null;
    };
    ['pointermove', 'pointerup', 'pointercancel'].forEach(function(type) {
      image.addEventListener(type, cancel);
    });
    // The desktop's shortcuts, anywhere in the window.
    form.addEventListener('keydown', function(e) {
      if (!(e.ctrlKey || e.metaKey) || e.altKey) return;
      var shortcuts = {s: -1, c: DGPicture.COPY, p: DGPicture.PRINT, '+': DGPicture.ZOOM_IN,
                       '=': DGPicture.ZOOM_IN, '-': DGPicture.ZOOM_OUT, '0': DGPicture.ACTUAL};
      var key = e.key.toLowerCase();
      if (!(key in shortcuts)) return;
      e.preventDefault();
      if (shortcuts[key] < 0) {
        atPicture([DGPicture.SAVE_PNG, DGPicture.SAVE_SVG]);
      } else {
        command(shortcuts[key]);
      }
    });
  },
  dg_device_pixel_ratio: function() {
    return window.devicePixelRatio || 1;
  },
  // Keeps the picture at actual size for the test hook without showing it.
  dg_keep_image__deps: ['$DG', '$DGPicture'],
  dg_keep_image: function(id, ptr, width, height, stride) {
    if (width <= 0 || height <= 0) return;
    DG.images[id] = DGPicture.imageData(DG.images[id], ptr, width, height, stride);
  },
  // Shows the part left..right, top..bottom of the zoomed picture, in
  // device pixels, on the canvas; its size on the page stays the one the
  // module gave it.
  dg_put_zoomed__deps: ['$DG', '$DGPicture'],
  dg_put_zoomed: function(id, ptr, width, height, stride, left, top, right, bottom) {
    var el = DG.els[id];
    if (!el || width <= 0 || height <= 0) return;
    var image = DGPicture.zoomed[id];
    if (el.width !== width || el.height !== height || !image || image.width !== width ||
        image.height !== height) {
      el.width = width;
      el.height = height;
      image = DGPicture.zoomed[id] = new ImageData(width, height);
      left = 0, top = 0, right = width, bottom = height;
    }
    var out = new Uint32Array(image.data.buffer);
    var bytes = HEAPU8;
    for (var row = top; row < bottom; row++) {
      var q = row * width + left;
      for (var p = ptr + row * stride + 3 * left, end = p + 3 * (right - left); p < end; p += 3)
        out[q++] = 0xff000000 | (bytes[p] << 16) | (bytes[p + 1] << 8) | bytes[p + 2];
    }
    el.getContext('2d').putImageData(image, 0, 0, left, top, right - left, bottom - top);
    DG.shown++;
  },
  // Canvas text as dg_draw_text draws it, in a font of the given points.
  dg_draw_text_sized__deps: ['$DG'],
  dg_draw_text_sized: function(ptr, width, height, stride, x, y, textPtr, font, background, points) {
    DG.drawText(ptr, width, height, stride, x, y, textPtr, font, background, points);
  },
  dg_download_png__deps: ['$DG', '$DGPicture'],
  dg_download_png: function(namePtr, ptr, width, height, stride, offerPtr) {
    var name = DG.text(namePtr), offer = DG.text(offerPtr);
    DGPicture.png(ptr, width, height, stride, function(blob) {
      if (blob) DGPicture.download(blob, name, offer);
    });
  },
  dg_download_text__deps: ['$DG', '$DGPicture'],
  dg_download_text: function(namePtr, textPtr, typePtr, offerPtr) {
    DGPicture.download(new Blob([DG.text(textPtr)], {type: DG.text(typePtr)}), DG.text(namePtr),
                       DG.text(offerPtr));
  },
  // The PNG to the clipboard where the browser allows it (a secure page;
  // the PNG given as a promise, as WebKit asks, so that the write starts
  // at once); where it is refused or there is no clipboard, a box says so.
  dg_copy_png__deps: ['$DG', '$DGPicture'],
  dg_copy_png: function(ptr, width, height, stride, refusedPtr) {
    var refused = DG.text(refusedPtr);
    var say = function() { DGPicture.box('dg-offer', refused, null); };
    if (!window.isSecureContext || !navigator.clipboard || !navigator.clipboard.write ||
        !window.ClipboardItem) {
      say();
      return;
    }
    var blob = new Promise(function(resolve) {
      DGPicture.png(ptr, width, height, stride, resolve);
    });
    try {
      navigator.clipboard.write([new ClipboardItem({'image/png': blob})]).catch(say);
    } catch (e) {
      say();  // an engine without PNG on the clipboard throws at once
    }
  },
  // The browser's print of the picture alone (style.css: @media print),
  // once the module's handler has returned.
  dg_print_picture__deps: ['$DG'],
  dg_print_picture: function(svgPtr, titlePtr) {
    var old = document.getElementById('dg-print');
    if (old) old.remove();
    var holder = document.createElement('div');
    holder.id = 'dg-print';
    var picture = document.createElement('img');
    picture.alt = DG.text(titlePtr);
    // A data URL: the page's content security policy takes images from the
    // site and data URLs only.
    picture.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(DG.text(svgPtr));
    holder.appendChild(picture);
    document.body.appendChild(holder);
    // Gone once printed: the browser's own print shows the page again.
    window.addEventListener('afterprint', function() { holder.remove(); }, {once: true});
    var print = function() { setTimeout(function() { window.print(); }, 0); };
    if (picture.complete) print();
    else picture.addEventListener('load', print, {once: true});
  },
});

// The panel's files and links (features/web/Menus.cpp): the file picker, the
// download of a saved file, the copy of a link, the formula language's window
// and the language switch. What they send goes to the module as the menu
// bar's commands do (menus.js).
mergeInto(LibraryManager.library, {
  // "Open settings...": the browser's file picker.
  dg_choose_file__deps: ['$DG', '$DGMenu'],
  // The input stays in the document, hidden, until a file is chosen or the
  // picker is asked for again: WebKit opens no picker for an input outside
  // it, and its WebDriver hands a file to the input there. (No "cancel"
  // removes it: WebKit under automation sends one at once.)
  dg_choose_file: function(id, maxBytes) {
    var old = document.querySelector('input.dg-file-picker');
    if (old) old.remove();
    var input = document.createElement('input');
    input.type = 'file';
    input.className = 'dg-file-picker';
    input.accept = '.json,application/json';
    input.hidden = true;
    input.tabIndex = -1;
    input.setAttribute('aria-hidden', 'true');
    input.addEventListener('change', function() {
      var file = input.files && input.files[0];
      input.remove();
      if (file) DGMenu.sendFile(id, file.name, file.size, function() { return file.arrayBuffer(); },
                                maxBytes);
    });
    document.body.appendChild(input);
    input.click();
  },
  // An example of the site, fetched and sent as a chosen file.
  dg_fetch_settings__deps: ['$DG', '$DGMenu'],
  dg_fetch_settings: function(id, urlPtr, namePtr, maxBytes) {
    var url = DG.text(urlPtr), name = DG.text(namePtr);
    DGMenu.sendFile(id, name, 0, function() {
      return fetch(url).then(function(r) {
        if (!r.ok) throw new Error(url + ': ' + r.status);
        return r.arrayBuffer();
      });
    }, maxBytes);
  },
  // "Save settings as...": the text as a download.
  dg_download__deps: ['$DG', '$DGPicture'],
  dg_download: function(namePtr, textPtr, offerPtr) {
    DGPicture.download(new Blob([DG.text(textPtr)], {type: 'application/json'}), DG.text(namePtr),
                       DG.text(offerPtr));
  },
  // "Copy link": the page's address (without its query: the language stays
  // the reader's) with the fragment, to the clipboard, or shown in a box
  // to copy from when the clipboard is refused.
  dg_copy_link__deps: ['$DG', '$DGLayout', '$DGAccess', '$DGPicture'],
  dg_copy_link: function(fragmentPtr, copiedPtr, refusedPtr) {
    var copied = DG.text(copiedPtr);
    var link = window.location.origin + window.location.pathname + '#' + DG.text(fragmentPtr);
    var refused = DG.text(refusedPtr);
    var show = function() {
      var text = document.createElement('input');
      text.type = 'text';
      text.readOnly = true;
      text.value = link;
      text.setAttribute('aria-label', DGAccess.say('link'));
      DGPicture.box('dg-link', refused, text, DGAccess.say('link'));
      text.focus();
      text.select();
    };
    if (navigator.clipboard && navigator.clipboard.writeText)
      navigator.clipboard.writeText(link).then(function() { DGLayout.announce(copied); }, show);
    else
      show();
  },
  dg_link_fragment__deps: ['$DG'],
  dg_link_fragment: function() {
    return DG.allocText(window.location.hash.replace(/^#/, ''));
  },
  // The site's list of the program's examples, fetched before the module
  // started (web/hook.js).
  dg_examples__deps: ['$DG'],
  dg_examples: function() {
    return DG.allocText(Module.dgExamples || '[]');
  },
  // The formula language page as a window of the page (not modal: the
  // panel stays usable), from its layout (features/web/FormulaHelp.cpp):
  // {title, blocks: [{heading, runs} | {runs} | {table: [[runs]]}], fill,
  //  examples: [{title, tip, command}]}, runs [{t, code}]. Every text is set
  // as text. An example sends its command to the menu bar id; Escape and the
  // close button close it; it moves by its caption bar. Opened again, the
  // window comes forward.
  dg_formula_help__deps: ['$DG', '$DGMenu', '$DGAccess'],
  dg_formula_help: function(id, layoutPtr) {
    var old = document.querySelector('dialog.dg-formulas');
    if (old) {
      old.style.zIndex = String(++DG.top);
      old.dgPage.focus();
      return;
    }
    var layout = JSON.parse(DG.text(layoutPtr));
    var make = function(tag, className, text) {
      var el = document.createElement(tag);
      if (className) el.className = className;
      if (text !== undefined) el.textContent = text;
      return el;
    };
    var runs = function(parent, list) {
      list.forEach(function(run) {
        parent.appendChild(run.code ? make('code', '', run.t) : document.createTextNode(run.t));
      });
      return parent;
    };
    var dialog = make('dialog', 'dg-formulas');
    var caption = make('div', 'dg-caption');
    var title = make('span', 'dg-title', layout.title);
    title.id = 'dg-formulas-title';
    dialog.setAttribute('aria-labelledby', title.id);
    var close = make('button', 'dg-close', '\u00d7');
    close.type = 'button';
    close.setAttribute('aria-label', DGAccess.say('close'));
    caption.appendChild(title);
    caption.appendChild(close);
    var page = make('div', 'dg-formula-page');
    page.tabIndex = 0;
    layout.blocks.forEach(function(block) {
      if (block.table) {
        var table = make('table'), head = make('thead'), body = make('tbody');
        block.table.forEach(function(row, r) {
          var tr = make('tr');
          row.forEach(function(cell) { tr.appendChild(runs(make(r === 0 ? 'th' : 'td'), cell)); });
          (r === 0 ? head : body).appendChild(tr);
        });
        table.appendChild(head);
        table.appendChild(body);
        page.appendChild(table);
      } else {
        var level = Math.min(6, Math.max(1, block.heading || 0));
        page.appendChild(runs(make(block.heading ? 'h' + level : 'p'), block.runs));
      }
    });
    var examples = make('div', 'dg-formula-examples');
    examples.appendChild(make('span', '', layout.fill));
    layout.examples.forEach(function(example) {
      var button = make('button', 'dg-button', example.title);
      button.type = 'button';
      button.title = example.tip;
      button.addEventListener('click', function() { DGMenu.send(id, example.command); });
      examples.appendChild(button);
    });
    dialog.appendChild(caption);
    dialog.appendChild(page);
    dialog.appendChild(examples);
    var shut = DG.closable(dialog, close, function() {
      dialog.close();
      dialog.remove();
    });
    dialog.addEventListener('cancel', function(e) { e.preventDefault(); shut(); });
    DG.movable(dialog, caption, close);
    dialog.dgPage = page;
    dialog.style.zIndex = String(++DG.top);
    // After the panel: on a narrow screen the window is a sheet of the
    // page's flow there (style.css), covering none of the panel.
    var panel = DG.formOf(DG.els[id]);
    if (panel && panel.parentNode) panel.parentNode.insertBefore(dialog, panel.nextSibling);
    else document.body.appendChild(dialog);
    dialog.show();
    page.focus();
  },
  // The language switch of a program page, out of the windows' way: the
  // other language's link sends "language:CODE" to the menu bar id, and the
  // module answers with the page in that language (dg_switch_language).
  dg_language_switch__deps: ['$DG', '$DGMenu'],
  dg_language_switch: function(id, languagePtr) {
    var current = DG.text(languagePtr);
    var nav = document.createElement('nav');
    nav.className = 'dg-language';
    [['en', 'English'], ['cs', '\u010cesky']].forEach(function(choice, k) {
      if (k > 0) nav.appendChild(document.createTextNode(' \u00b7 '));
      var link = document.createElement('a');
      link.href = '?lang=' + choice[0];
      link.lang = choice[0];
      link.dataset.lang = choice[0];
      link.textContent = choice[1];
      if (choice[0] === current) link.setAttribute('aria-current', 'page');
      link.addEventListener('click', function(e) {
        // A click for another tab or window opens the plain link there.
        if (e.button !== 0 || e.ctrlKey || e.metaKey || e.shiftKey || e.altKey) return;
        e.preventDefault();
        if (choice[0] !== current) DGMenu.send(id, 'language:' + choice[0]);
      });
      nav.appendChild(link);
    });
    document.body.appendChild(nav);
  },
  // The page again in the language, the fragment the panel's settings (the
  // list page's choice is kept the same way: web/hook.js stores ?lang=).
  dg_switch_language__deps: ['$DG'],
  dg_switch_language: function(languagePtr, fragmentPtr) {
    window.location.href = window.location.pathname + '?lang=' +
        encodeURIComponent(DG.text(languagePtr)) + '#' + DG.text(fragmentPtr);
  },
  // A field's hint: an element of its own above the field (below it where the
  // form has no room above), named in the field's aria-describedby beside
  // whatever else describes it. A field that gets the focus is not covered by
  // another field's hint, and typing makes a field's own hint stale: such a
  // hint goes out of sight until the field is left again, and still describes.
  dg_set_hint__deps: ['$DG'],
  dg_set_hint: function(id, textPtr) {
    var field = DG.els[id];
    var text = DG.text(textPtr);
    var hintId = 'dg-hint-' + id;
    var hint = field.dgHint;
    var described = (field.getAttribute('aria-describedby') || '').split(' ').filter(
        function(token) { return token && token !== hintId; });
    if (!text) {
      if (hint) hint.remove();
      field.dgHint = null;
      if (described.length) field.setAttribute('aria-describedby', described.join(' '));
      else field.removeAttribute('aria-describedby');
      return;
    }
    var holder = field.parentNode;
    if (!hint) {
      hint = document.createElement('div');
      hint.id = hintId;
      hint.className = 'dg-hint';
      var s = hint.style;
      s.position = 'absolute';
      s.boxSizing = 'border-box';
      s.background = '#ffffe1';
      s.color = '#000';
      s.border = '1px solid #000';
      s.padding = '1px 2px';
      s.font = 'inherit';
      s.whiteSpace = 'normal';
      s.pointerEvents = 'none';
      s.zIndex = '1';
      holder.appendChild(hint);
      field.dgHint = hint;
      if (!holder.dgHintFocus) {
        holder.dgHintFocus = true;
        holder.addEventListener('focusin', function(e) {
          var to = e.target;
          if (to.tagName !== 'INPUT') return;
          Array.prototype.forEach.call(holder.querySelectorAll('.dg-hint'), function(other) {
            var a = other.getBoundingClientRect(), b = to.getBoundingClientRect();
            var covers = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
            if (other.id !== 'dg-hint-' + to.dgId && covers) other.style.visibility = 'hidden';
          });
        });
      }
      field.addEventListener('input', function() {
        if (field.dgHint) field.dgHint.style.visibility = 'hidden';
      });
    }
    hint.textContent = text;
    var margin = 4;
    var room = holder.clientWidth - 2 * margin;
    hint.style.visibility = 'hidden';
    hint.style.width = 'auto';
    hint.style.maxWidth = room + 'px';
    var width = Math.min(room, Math.max(field.offsetWidth, Math.ceil(hint.getBoundingClientRect().width)));
    hint.style.width = width + 'px';
    var height = hint.offsetHeight;
    var left = Math.max(margin, Math.min(field.offsetLeft, holder.clientWidth - margin - width));
    var top = field.offsetTop - height - 1 >= 0 ? field.offsetTop - height - 1
                                                : field.offsetTop + field.offsetHeight + 1;
    hint.style.left = left + 'px';
    hint.style.top = top + 'px';
    hint.style.visibility = '';
    described.push(hintId);
    field.setAttribute('aria-describedby', described.join(' '));
  },
  dg_focus_field__deps: ['$DG'],
  dg_focus_field: function(id, from, count) {
    var field = DG.els[id];
    field.focus();
    if (from < 0) from = field.value.length;
    field.setSelectionRange(from, from + count);
  },
});
