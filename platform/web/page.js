// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's side of the platform: the elements of the forms, the canvas of
// a view, the error box and the queue of events. The page only queues what
// happens; the module takes the events from the queue when it runs its
// message loop, so nothing calls into the module while a handler waits.

mergeInto(LibraryManager.library, {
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
    // A modal box with a caption, a text (as text) and OK; onClose once.
    messageBox: function(className, role, captionText, bodyText, onClose) {
      var dialog = document.createElement('dialog');
      dialog.className = className;
      dialog.setAttribute('role', role);
      var caption = document.createElement('div');
      caption.className = 'dg-caption';
      caption.textContent = captionText;
      var text = document.createElement('p');
      text.className = 'dg-error-text';
      text.textContent = bodyText;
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
          close.setAttribute('aria-label', 'Close');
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
          DG.movable(el, bar, close);
          document.getElementById('dg-desk').appendChild(el);
          break;
        }
        case 1:
          el = document.createElement('input');
          el.type = 'text';
          el.className = 'dg-edit';
          el.spellcheck = false;
          el.autocomplete = 'off';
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
        case 4: {
          el = document.createElement('label');
          el.className = 'dg-radio';
          var input = document.createElement('input');
          input.type = 'radio';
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
      el.style.position = 'absolute';
      if (tag !== 0) DG.holder(parent).appendChild(el);
      return el;
    },
    listen: function(tag, el, id) {
      var push = function(k, a, b) { DG.push({k: k, id: id, a: a || 0, b: b || 0}); };
      if (tag === 0) {
        el.dgClose.addEventListener('click', function() { push(DG.CLOSE); });
      } else if (tag === 1) {
        el.addEventListener('focusout', function(e) {
          // Only a control of the same form takes the focus from the field:
          // another window or the browser's chrome does not leave it.
          var to = e.relatedTarget;
          if (to && DG.formOf(to) === DG.formOf(el)) push(DG.LEAVE);
        });
        el.addEventListener('keydown', function(e) {
          if (e.key === 'Enter') {
            e.preventDefault();
            push(DG.ENTER);
          }
        });
      } else if (tag === 2) {
        el.addEventListener('click', function() { push(DG.CLICK); });
      } else if (tag === 6 || tag === 7) {
        DG.listenTurning(el, id);
      }
    },
    // Drags, the wheel and keys over a view's picture turn it.
    listenTurning: function(el, id) {
      var push = function(k, a, b, c) { DG.push({k: k, id: id, a: a || 0, b: b || 0, c: c || 0}); };
      var drag = null;
      el.addEventListener('pointerdown', function(e) {
        if (e.button !== 0) return;
        drag = {x: e.screenX, y: e.screenY};
        el.setPointerCapture(e.pointerId);
        e.preventDefault();
      });
      el.addEventListener('pointermove', function(e) {
        if (!drag) return;
        var dx = Math.round(e.screenX - drag.x), dy = Math.round(e.screenY - drag.y);
        if (dx === 0 && dy === 0) return;
        drag.x += dx;
        drag.y += dy;
        push(DG.DRAG, dx, dy, e.shiftKey ? 1 : 0);
      });
      var end = function() {
        if (!drag) return;
        drag = null;
        push(DG.TURN_END);
      };
      el.addEventListener('pointerup', end);
      el.addEventListener('pointercancel', end);
      el.addEventListener('wheel', function(e) {
        e.preventDefault();
        // Eighths of a degree, 120 a notch, away from the user positive.
        var delta = e.deltaMode === 0 ? -e.deltaY * 1.2 : -e.deltaY * 40;
        push(DG.WHEEL, Math.round(delta));
      }, {passive: false});
      el.addEventListener('keydown', function(e) {
        var keys = {ArrowLeft: 1, ArrowRight: 2, ArrowUp: 3, ArrowDown: 4, PageUp: 5, PageDown: 6};
        if (!(e.key in keys)) return;
        e.preventDefault();
        push(DG.KEY, keys[e.key], e.shiftKey ? 1 : 0);
      });
    },
  },

  dg_create__deps: ['$DG'],
  dg_create: function(tag, parent, textPtr) {
    var el = DG.make(tag, parent, DG.text(textPtr));
    var id = DG.els.length;
    DG.els.push(el);
    el.dgId = id;
    DG.listen(tag, el, id);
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
  dg_set_geometry__deps: ['$DG'],
  dg_set_geometry: function(id, left, top, width, height) {
    var el = DG.els[id];
    var s = el.style;
    s.left = left + 'px';
    s.top = top + 'px';
    if (el.dgClient) {
      el.dgClient.style.width = width + 'px';
      el.dgClient.style.height = height + 'px';
    } else {
      s.width = width + 'px';
      s.height = height + 'px';
    }
  },
  dg_fit_text__deps: ['$DG'],
  dg_fit_text: function(id) {
    // The size the element takes by itself: its text in its font.
    var el = DG.els[id];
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
  dg_set_visible__deps: ['$DG'],
  dg_set_visible: function(id, visible) {
    DG.els[id].style.display = visible ? '' : 'none';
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
  dg_set_text__deps: ['$DG'],
  dg_set_text: function(id, textPtr) {
    var el = DG.els[id];
    if (el.tagName === 'INPUT') el.value = DG.text(textPtr);
    else el.textContent = DG.text(textPtr);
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
    if (form) input.name = 'dg-radio-' + form.dgId;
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
  dg_set_tab_order__deps: ['$DG'],
  dg_set_tab_order: function(formId, ids, count) {
    // The controls are placed absolutely, so their order in the page is
    // free to be the order of the focus chain.
    var client = DG.els[formId].dgClient;
    for (var i = 0; i < count; i++) {
      var el = DG.els[HEAP32[(ids >> 2) + i]];
      if (el && el.parentNode === client) client.appendChild(el);
    }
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
    DG.timers[id] = {periodic: !!periodic,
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
  dg_next_event__deps: ['$DG'],
  dg_next_event: function(out) {
    var e = DG.queue.shift();
    DG.last = e || null;
    if (!e) return 0;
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
  dg_wait__deps: ['$DG'],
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

  dg_error_open__deps: ['$DG'],
  dg_error_open: function(captionPtr, textPtr) {
    DG.errorOpen = true;
    DG.messageBox('dg-error', 'alertdialog', DG.text(captionPtr), DG.text(textPtr), function() {
      DG.errorOpen = false;
      DG.push({k: DG.WAKE, id: 0, a: 0, b: 0});
    });
  },
  // About: the same box, which the module does not wait for.
  dg_about_open__deps: ['$DG'],
  dg_about_open: function(captionPtr, textPtr) {
    DG.messageBox('dg-about', 'dialog', DG.text(captionPtr), DG.text(textPtr), function() {});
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
  $DGPicture: {
    COMMAND: 12,
    // Command numbers, as features/web/PictureCommands.cpp reads them.
    SAVE: 0, COPY: 1, PRINT: 2, ZOOM_IN: 3, ZOOM_OUT: 4, ACTUAL: 5, SAVE_PNG: 6, SAVE_SVG: 7,
    LONG_PRESS_MS: 500,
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
    box: function(kind, text, child) {
      var old = document.querySelector('.' + kind);
      if (old) old.remove();
      var box = document.createElement('div');
      box.className = kind + ' dg-box';
      box.setAttribute('role', 'alert');
      if (text) {
        var said = document.createElement('p');
        said.textContent = text;
        box.appendChild(said);
      }
      if (child) box.appendChild(child);
      var close = document.createElement('button');
      close.type = 'button';
      close.className = 'dg-close';
      close.textContent = '\u00d7';
      close.setAttribute('aria-label', 'Close');
      close.addEventListener('click', function() { box.remove(); });
      box.appendChild(close);
      document.body.appendChild(box);
      return box;
    },
    // A file for the user: downloaded at once while the click that asked
    // for it still counts as the user's; later (WebKit refuses a script's
    // download after the gesture, as iPads do) offered as a link to tap.
    download: function(blob, name, offer) {
      var link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      setTimeout(function() { URL.revokeObjectURL(link.href); }, 600000);
      var activation = navigator.userActivation;
      if (activation && !activation.isActive && offer) {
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

  dg_picture_menu__deps: ['$DG', '$DGPicture'],
  dg_picture_menu: function(formId, imageId, captionsPtr) {
    // Save, copy, print, zoom in, zoom out, actual size, then the two
    // formats that saving offers.
    var captions = DG.text(captionsPtr).split('\n');
    var form = DG.els[formId], image = DG.els[imageId];
    var command = function(n) { DG.push({k: DGPicture.COMMAND, id: formId, a: n, b: 0}); };
    var menu = null;
    var close = function() {
      if (!menu) return;
      menu.remove();
      menu = null;
      document.removeEventListener('pointerdown', outside, true);
    };
    var outside = function(e) { if (menu && !menu.contains(e.target)) close(); };
    var fill = function(entries) {
      menu.textContent = '';
      entries.forEach(function(entry) {
        var item = document.createElement('button');
        item.type = 'button';
        item.className = 'dg-popup-item';
        item.setAttribute('role', 'menuitem');
        item.textContent = captions[entry];
        item.dataset.command = String(entry);
        item.addEventListener('click', function() {
          if (entry === DGPicture.SAVE) {
            fill([DGPicture.SAVE_PNG, DGPicture.SAVE_SVG]);
            return;
          }
          close();
          command(entry);
        });
        menu.appendChild(item);
      });
      menu.firstChild.focus();
    };
    var open = function(x, y, entries) {
      close();
      menu = document.createElement('div');
      menu.className = 'dg-popup';
      menu.setAttribute('role', 'menu');
      menu.style.left = x + 'px';
      menu.style.top = y + 'px';
      menu.style.zIndex = String(++DG.top);
      menu.addEventListener('keydown', function(e) { if (e.key === 'Escape') close(); });
      document.body.appendChild(menu);
      fill(entries);
      document.addEventListener('pointerdown', outside, true);
    };
    var all = [DGPicture.SAVE, DGPicture.COPY, DGPicture.PRINT, DGPicture.ZOOM_IN,
               DGPicture.ZOOM_OUT, DGPicture.ACTUAL];
    form.addEventListener('contextmenu', function(e) {
      e.preventDefault();
      open(e.clientX, e.clientY, all);
    });
    // A long press without moving opens the menu on a touch screen.
    var press = null;
    image.addEventListener('pointerdown', function(e) {
      if (e.pointerType !== 'touch') return;
      var at = {x: e.clientX, y: e.clientY};
      press = {at: at, timer: setTimeout(function() { press = null; open(at.x, at.y, all); },
                                         DGPicture.LONG_PRESS_MS)};
    });
    var cancel = function(e) {
      if (!press) return;
      if (e.type === 'pointermove' && Math.abs(e.clientX - press.at.x) < 10 &&
          Math.abs(e.clientY - press.at.y) < 10)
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
      var keys = {s: -1, c: DGPicture.COPY, p: DGPicture.PRINT, '+': DGPicture.ZOOM_IN,
                  '=': DGPicture.ZOOM_IN, '-': DGPicture.ZOOM_OUT, '0': DGPicture.ACTUAL};
      var key = e.key.toLowerCase();
      if (!(key in keys)) return;
      e.preventDefault();
      if (keys[key] < 0) {
        var box = image.getBoundingClientRect();
        open(box.left + 8, box.top + 8, [DGPicture.SAVE_PNG, DGPicture.SAVE_SVG]);
      } else {
        command(keys[key]);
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

// The File menu of a panel (features/web/Menus.cpp): the menu bar between
// the caption bar and the client area, by mouse, touch and keys (F10 or
// Alt+F, arrows, Enter, Escape) while the focus stays where it was; the
// file picker, a file dropped onto the panel, the download of a saved file
// and the copy of a link. A chosen command goes to the module as a click of
// the menu bar's element carrying the command's text; a file's bytes go as
// base64url in {"open": NAME, "bytes": ...}. Texts are set as text only.
mergeInto(LibraryManager.library, {
  $DGMenu__deps: ['$DG'],
  $DGMenu: {
    send: function(id, text) {
      DG.push({k: DG.CLICK, id: id, a: 0, b: 0, s: text});
    },
    base64url: function(buffer) {
      var bytes = new Uint8Array(buffer), text = '';
      for (var i = 0; i < bytes.length; i += 0x8000)
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
    },
    // Sends a file's bytes, refusing a file larger than the reader takes
    // before reading it.
    sendFile: function(id, name, size, read, maxBytes) {
      if (size > maxBytes) {
        DGMenu.send(id, JSON.stringify({open: name, tooLarge: true}));
        return;
      }
      read().then(function(buffer) {
        var refused = buffer.byteLength > maxBytes;
        DGMenu.send(id, JSON.stringify(refused ? {open: name, tooLarge: true}
                                               : {open: name, bytes: DGMenu.base64url(buffer)}));
      }, function() {
        DGMenu.send(id, JSON.stringify({open: name}));
      });
    },
    // The menu bar's state: the open menus, outermost first, and the item
    // marked in the innermost.
    open: [],
    close: function() {
      DGMenu.open.forEach(function(m) { m.list.hidden = true; m.owner.classList.remove('dg-open'); });
      DGMenu.open = [];
    },
    items: function(list) {
      return Array.prototype.filter.call(list.children, function(el) {
        return el.classList.contains('dg-menu-item') && !el.disabled;
      });
    },
    mark: function(item) {
      var level = DGMenu.open[DGMenu.open.length - 1];
      if (!level) return;
      if (level.marked) level.marked.classList.remove('dg-marked');
      level.marked = item || null;
      if (item) item.classList.add('dg-marked');
    },
    // Opens a list under (or, for a submenu, beside) its owner.
    show: function(owner, list, depth) {
      while (DGMenu.open.length > depth) {
        var last = DGMenu.open.pop();
        last.list.hidden = true;
        last.owner.classList.remove('dg-open');
      }
      // The top list under its title, a submenu beside its item.
      if (depth === 0) list.style.left = owner.offsetLeft + 'px';
      else list.style.top = owner.offsetTop + 'px';
      list.hidden = false;
      owner.classList.add('dg-open');
      DGMenu.open.push({owner: owner, list: list, marked: null});
    },
    // Fills a list at level depth of the open menus (0: under its title).
    build: function(id, list, items, depth) {
      items.forEach(function(item) {
        if (item.separator) {
          var line = document.createElement('div');
          line.className = 'dg-menu-separator';
          list.appendChild(line);
          return;
        }
        var el = document.createElement('button');
        el.type = 'button';
        el.tabIndex = -1;
        el.className = 'dg-menu-item';
        el.setAttribute('role', 'menuitem');
        el.textContent = item.title;
        if (item.shortcut) {
          var keys = document.createElement('span');
          keys.className = 'dg-menu-keys';
          keys.textContent = item.shortcut;
          el.appendChild(keys);
          el.setAttribute('aria-keyshortcuts', item.shortcut);
        }
        if (item.tip) el.title = item.tip;
        if (item.disabled) el.disabled = true;
        if (item.group) {
          el.setAttribute('role', 'menuitemradio');
          el.setAttribute('aria-checked', 'false');
          el.dataset.group = item.group;
        }
        list.appendChild(el);
        if (item.items) {
          var sub = document.createElement('div');
          sub.className = 'dg-menu dg-submenu';
          sub.setAttribute('role', 'menu');
          sub.hidden = true;
          el.setAttribute('aria-haspopup', 'menu');
          el.dgSubmenu = sub;
          DGMenu.build(id, sub, item.items, depth + 1);
          list.appendChild(sub);
          var open = function() {
            DGMenu.show(DGMenu.open[depth].owner, list, depth);
            DGMenu.mark(el);
            DGMenu.show(el, sub, depth + 1);
          };
          el.addEventListener('click', open);
          el.addEventListener('pointerenter', function(e) { if (e.pointerType === 'mouse') open(); });
        } else {
          el.dgCommand = item.command;
          el.addEventListener('click', function() {
            DGMenu.close();
            DGMenu.send(id, item.command);
          });
          el.addEventListener('pointerenter', function(e) {
            if (e.pointerType !== 'mouse') return;
            // A submenu beside this list closes when the pointer comes back.
            DGMenu.show(DGMenu.open[depth].owner, list, depth);
            DGMenu.mark(el);
          });
        }
      });
    },
    // Keys while a menu is open; true when the key was the menu's.
    key: function(e) {
      var level = DGMenu.open[DGMenu.open.length - 1];
      if (!level) return false;
      var items = DGMenu.items(level.list);
      var at = items.indexOf(level.marked);
      switch (e.key) {
        case 'ArrowDown':
          DGMenu.mark(items[(at + 1) % items.length]);
          return true;
        case 'ArrowUp':
          DGMenu.mark(items[(at - 1 + items.length) % items.length]);
          return true;
        case 'ArrowRight':
          if (level.marked && level.marked.dgSubmenu) {
            level.marked.click();
            DGMenu.mark(DGMenu.items(level.marked.dgSubmenu)[0]);
          }
          return true;
        case 'ArrowLeft':
          if (DGMenu.open.length > 1) {
            var inner = DGMenu.open.pop();
            inner.list.hidden = true;
            inner.owner.classList.remove('dg-open');
          }
          return true;
        case 'Enter':
        case ' ':
          if (level.marked) {
            level.marked.click();
            if (level.marked.dgSubmenu) DGMenu.mark(DGMenu.items(level.marked.dgSubmenu)[0]);
          }
          return true;
        case 'Escape':
        case 'Tab':
          DGMenu.close();
          return true;
      }
      return true;  // no other key reaches the panel while a menu is open
    },
  },

  // Makes the element id the menu bar of its form from its layout:
  // {menus: [{title, items: [{title, command, shortcut, tip, disabled, items, separator}]}],
  //  maxBytes}. An item's shortcut (a key such as F1) runs its command from
  // the form as from the menu.
  dg_menu_bar__deps: ['$DG', '$DGMenu'],
  // Checks the item of the group whose command is given, unchecks the rest.
  dg_menu_check__deps: ['$DG'],
  dg_menu_check: function(id, groupPtr, commandPtr) {
    var group = DG.text(groupPtr), command = DG.text(commandPtr);
    DG.els[id].querySelectorAll('.dg-menu-item').forEach(function(el) {
      if (el.dataset.group === group) el.setAttribute('aria-checked', el.dgCommand === command ? 'true' : 'false');
    });
  },
  dg_menu_bar: function(id, layoutPtr) {
    var layout = JSON.parse(DG.text(layoutPtr));
    var bar = DG.els[id];
    var form = DG.formOf(bar);
    bar.className = 'dg-menubar';
    bar.setAttribute('role', 'menubar');
    bar.style.position = '';
    form.insertBefore(bar, form.dgClient);
    // A click on the menus keeps the focus where it is, as on the desktop:
    // a field being typed in is not left.
    bar.addEventListener('mousedown', function(e) { e.preventDefault(); });
    layout.menus.forEach(function(menu) {
      var title = document.createElement('button');
      title.type = 'button';
      title.tabIndex = -1;
      title.className = 'dg-menu-title';
      title.setAttribute('aria-haspopup', 'menu');
      title.textContent = menu.title;
      var list = document.createElement('div');
      list.className = 'dg-menu';
      list.setAttribute('role', 'menu');
      list.hidden = true;
      DGMenu.build(id, list, menu.items, 0);
      title.addEventListener('click', function() {
        var wasOpen = DGMenu.open.length > 0 && DGMenu.open[0].owner === title;
        DGMenu.close();
        if (!wasOpen) DGMenu.show(title, list, 0);
      });
      bar.appendChild(title);
      bar.appendChild(list);
    });
    var shortcuts = {};
    var collect = function(items) {
      items.forEach(function(item) {
        if (item.shortcut && item.command) shortcuts[item.shortcut] = item.command;
        if (item.items) collect(item.items);
      });
    };
    layout.menus.forEach(function(menu) { collect(menu.items); });
    document.addEventListener('pointerdown', function(e) {
      if (DGMenu.open.length > 0 && !bar.contains(e.target)) DGMenu.close();
    }, true);
    document.addEventListener('keydown', function(e) {
      if (DGMenu.open.length > 0) {
        if (DGMenu.key(e)) {
          e.preventDefault();
          e.stopPropagation();
        }
        return;
      }
      var focus = document.activeElement;
      if (focus && focus !== document.body && !form.contains(focus)) return;
      if (e.key === 'F10' || (e.altKey && (e.key === 'f' || e.key === 'F'))) {
        e.preventDefault();
        e.stopPropagation();
        form.style.zIndex = String(++DG.top);
        var first = bar.querySelector('.dg-menu-title');
        first.click();
        DGMenu.mark(DGMenu.items(first.nextSibling)[0]);
      } else if (!e.altKey && !e.ctrlKey && !e.metaKey &&
                 Object.prototype.hasOwnProperty.call(shortcuts, e.key)) {
        e.preventDefault();
        e.stopPropagation();
        DGMenu.send(id, shortcuts[e.key]);
      }
    }, true);
    // A settings file dropped onto the panel opens as the menu opens it.
    form.addEventListener('dragover', function(e) {
      if (e.dataTransfer && Array.prototype.indexOf.call(e.dataTransfer.types, 'Files') >= 0) {
        e.preventDefault();
        e.dataTransfer.dropEffect = 'copy';
      }
    });
    form.addEventListener('drop', function(e) {
      var files = e.dataTransfer ? e.dataTransfer.files : null;
      if (!files || files.length === 0) return;
      e.preventDefault();
      if (files.length !== 1) return;
      var file = files[0];
      DGMenu.sendFile(id, file.name, file.size, function() { return file.arrayBuffer(); },
                      layout.maxBytes);
    });
  },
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
  dg_copy_link__deps: ['$DG', '$DGPicture'],
  dg_copy_link: function(fragmentPtr, refusedPtr) {
    var link = window.location.origin + window.location.pathname + '#' + DG.text(fragmentPtr);
    var refused = DG.text(refusedPtr);
    var show = function() {
      var text = document.createElement('input');
      text.type = 'text';
      text.readOnly = true;
      text.value = link;
      DGPicture.box('dg-link', refused, text);
      text.focus();
      text.select();
    };
    if (navigator.clipboard && navigator.clipboard.writeText)
      navigator.clipboard.writeText(link).then(function() {}, show);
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
  dg_formula_help__deps: ['$DG', '$DGMenu'],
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
    close.setAttribute('aria-label', 'Close');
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
    var before = document.activeElement;
    var shut = function() {
      dialog.close();
      dialog.remove();
      if (before && before.isConnected && before.focus) before.focus();
    };
    close.addEventListener('click', shut);
    dialog.addEventListener('keydown', function(e) {
      if (e.key !== 'Escape') return;
      e.preventDefault();
      e.stopPropagation();
      shut();
    });
    dialog.addEventListener('cancel', function(e) { e.preventDefault(); shut(); });
    DG.movable(dialog, caption, close);
    dialog.dgPage = page;
    dialog.style.zIndex = String(++DG.top);
    document.body.appendChild(dialog);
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
});
