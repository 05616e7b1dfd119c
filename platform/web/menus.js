// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The menus of a panel (features/web/Menus.cpp): the menu bar between the
// caption bar and the client area, by mouse, touch and keys (F10 or Alt and
// a menu's letter, arrows, Enter, Escape) as the menubar pattern of the
// ARIA Authoring Practices has it, and a file dropped onto the panel. Keys
// move the focus into the menus and give it back when they close; the field
// left for a menu is not left for the panel (page.js: DG.pending). A chosen command goes to the module as a click of
// the menu bar's element carrying the command's text; a file's bytes go as
// base64url in {"open": NAME, "bytes": ...}. Texts are set as text only.
mergeInto(LibraryManager.library, {
  $DGMenu__deps: ['$DG', '$DGAccess', '$DGLayout'],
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
    // The menu bar's state: the open menus, outermost first, each with the
    // item marked in it; the element that had the focus before they opened
    // (it has it again when they close); whether keys move the focus
    // through the items (a menu opened by keys, or a key used in it) or it
    // stays where it was (a menu opened by mouse or touch).
    open: [],
    active: null,  // makes the page active again (DG.inertExcept)
    returnTo: null,
    focusing: false,
    hide: function(level) {
      level.list.hidden = true;
      level.owner.classList.remove('dg-open');
      level.owner.setAttribute('aria-expanded', 'false');
      if (level.marked) level.marked.classList.remove('dg-marked');
    },
    // Closes every open menu; with restore, the focus goes back to where
    // it was before they opened (never to the page's body: else to the
    // menu's title, the bar's stop in the tab order).
    close: function(restore) {
      var top = DGMenu.open[0];
      DGMenu.open.forEach(DGMenu.hide);
      DGMenu.open = [];
      if (DGMenu.active) DGMenu.active();
      DGMenu.active = null;
      var back = DGMenu.returnTo;
      DGMenu.returnTo = null;
      DGMenu.focusing = false;
      if (!restore || !top) return;
      if (!back || !back.isConnected || back === document.body || DGMenu.inMenus(back)) back = top.owner;
      back.focus();
    },
    inMenus: function(el) {
      return !!(el && el.closest && el.closest('.dg-menu'));
    },
    // The items of a list, disabled ones too: they take the focus, as the
    // menubar pattern has it, but run nothing.
    items: function(list) {
      return Array.prototype.filter.call(list.children, function(el) {
        return el.classList.contains('dg-menu-item');
      });
    },
    mark: function(item) {
      var level = DGMenu.open[DGMenu.open.length - 1];
      if (!level) return;
      if (level.marked) level.marked.classList.remove('dg-marked');
      level.marked = item || null;
      if (!item) return;
      item.classList.add('dg-marked');
      if (DGMenu.focusing) item.focus();
    },
    // Opens a list under (or, for a submenu, beside) its owner.
    show: function(owner, list, depth) {
      if (DGMenu.open.length === 0 && !DGMenu.returnTo) DGMenu.returnTo = document.activeElement;
      if (!DGMenu.active) DGMenu.active = DG.inertExcept([owner.closest('.dg-menubar')]);
      while (DGMenu.open.length > depth) DGMenu.hide(DGMenu.open.pop());
      if (depth === 0) {
        list.style.left = owner.offsetLeft + 'px';
        // The title of the menu opened last is the bar's stop in the tab order.
        owner.parentNode.querySelectorAll('.dg-menu-title').forEach(function(title) {
          title.tabIndex = title === owner ? 0 : -1;
        });
      } else {
        // A submenu lies in the bar beside its item's list (not inside it:
        // a menu holds only items).
        var parent = DGMenu.open[depth - 1].list;
        list.style.left = (parent.offsetLeft + parent.offsetWidth) + 'px';
        list.style.top = (parent.offsetTop + owner.offsetTop) + 'px';
      }
      list.hidden = false;
      DGLayout.keepInView(list);
      owner.classList.add('dg-open');
      owner.setAttribute('aria-expanded', 'true');
      DGMenu.open.push({owner: owner, list: list, marked: null});
    },
    // Runs an item as a click or Enter does: a submenu opens (its first
    // item marked when by keys), a command closes the menus, gives the
    // focus back and goes to the module; a disabled item does nothing.
    choose: function(id, item) {
      if (item.getAttribute('aria-disabled') === 'true') return;
      if (item.dgSubmenu) {
        var depth = DGMenu.open.length;
        for (var d = 0; d < DGMenu.open.length; d++)
          if (DGMenu.open[d].list === item.parentNode) depth = d + 1;
        DGMenu.show(DGMenu.open[depth - 1].owner, item.parentNode, depth - 1);
        DGMenu.mark(item);
        DGMenu.show(item, item.dgSubmenu, depth);
        if (DGMenu.focusing) DGMenu.mark(DGMenu.items(item.dgSubmenu)[0]);
        return;
      }
      DGMenu.close(true);
      DGMenu.send(id, item.dgCommand);
    },
    // Fills a list at level depth of the open menus (0: under its title);
    // submenus go into holder.
    build: function(id, list, items, depth, holder) {
      items.forEach(function(item) {
        if (item.separator) {
          var line = document.createElement('div');
          line.className = 'dg-menu-separator';
          line.setAttribute('role', 'separator');
          list.appendChild(line);
          return;
        }
        var el = document.createElement('button');
        el.type = 'button';
        el.tabIndex = -1;
        el.className = 'dg-menu-item';
        el.id = 'dg-menu-item-' + (++DGMenu.made);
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
        if (item.disabled) el.setAttribute('aria-disabled', 'true');
        // A check item ("checked") is a checkbox, one of a group a radio
        // button, checked alone; dg_menu_check marks either by its group.
        if (item.checked !== undefined || item.check || item.group) {
          el.setAttribute('role', item.checked !== undefined || item.check ? 'menuitemcheckbox'
                                                                           : 'menuitemradio');
          el.setAttribute('aria-checked', item.checked ? 'true' : 'false');
          if (item.group) el.dataset.group = item.group;
        }
        list.appendChild(el);
        if (item.items) {
          var sub = document.createElement('div');
          sub.className = 'dg-menu dg-submenu';
          sub.setAttribute('role', 'menu');
          sub.setAttribute('aria-labelledby', el.id);
          sub.hidden = true;
          el.setAttribute('aria-haspopup', 'menu');
          el.setAttribute('aria-expanded', 'false');
          el.dgSubmenu = sub;
          holder.appendChild(sub);
          DGMenu.build(id, sub, item.items, depth + 1, holder);
          el.addEventListener('pointerenter', function(e) {
            if (e.pointerType === 'mouse') DGMenu.choose(id, el);
          });
        } else {
          el.dgCommand = item.command;
          el.addEventListener('pointerenter', function(e) {
            if (e.pointerType !== 'mouse') return;
            // A submenu beside this list closes when the pointer comes back.
            DGMenu.show(DGMenu.open[depth].owner, list, depth);
            DGMenu.mark(el);
          });
        }
        el.addEventListener('click', function() { DGMenu.choose(id, el); });
      });
    },
    made: 0,
    // The top menus of the bar: [{title, list, keys}].
    menus: [],
    // Opens the n-th top menu by keys, its first (or last) item focused.
    openByKeys: function(n, last) {
      var count = DGMenu.menus.length;
      var menu = DGMenu.menus[((n % count) + count) % count];
      var back = DGMenu.returnTo || document.activeElement;
      DGMenu.close(false);
      DGMenu.returnTo = back;
      DGMenu.focusing = true;
      var form = DG.formOf(menu.title);
      if (form) form.style.zIndex = String(++DG.top);
      DGMenu.show(menu.title, menu.list, 0);
      var items = DGMenu.items(menu.list);
      DGMenu.mark(items[last ? items.length - 1 : 0]);
    },
    topIndex: function() {
      var top = DGMenu.open[0];
      for (var n = 0; n < DGMenu.menus.length; n++)
        if (top && DGMenu.menus[n].title === top.owner) return n;
      return 0;
    },
    // Keys while a menu is open; true when the key was the menu's.
    key: function(id, e) {
      var level = DGMenu.open[DGMenu.open.length - 1];
      if (!level) return false;
      var items = DGMenu.items(level.list);
      var at = items.indexOf(level.marked);
      var move = function(to) {
        DGMenu.focusing = true;
        DGMenu.mark(items[(to + items.length) % items.length]);
      };
      switch (e.key) {
        case 'ArrowDown':
          move(at + 1);
          return true;
        case 'ArrowUp':
          move(at < 0 ? items.length - 1 : at - 1);
          return true;
        case 'Home':
          move(0);
          return true;
        case 'End':
          move(items.length - 1);
          return true;
        case 'ArrowRight':
          if (level.marked && level.marked.dgSubmenu) {
            DGMenu.focusing = true;
            DGMenu.choose(id, level.marked);
          } else {
            DGMenu.openByKeys(DGMenu.topIndex() + 1);
          }
          return true;
        case 'ArrowLeft':
          if (DGMenu.open.length > 1) {
            DGMenu.focusing = true;
            DGMenu.hide(DGMenu.open.pop());
            DGMenu.mark(DGMenu.open[DGMenu.open.length - 1].marked);
          } else {
            DGMenu.openByKeys(DGMenu.topIndex() - 1);
          }
          return true;
        case 'Enter':
        case ' ':
          if (level.marked) {
            DGMenu.focusing = true;
            DGMenu.choose(id, level.marked);
          }
          return true;
        case 'Escape':
          // A submenu reached by keys goes back to its item; a top menu, or
          // menus opened by the pointer (the focus was never in them), close.
          if (DGMenu.open.length > 1 && DGMenu.focusing) {
            DGMenu.focusing = true;
            var inner = DGMenu.open.pop();
            DGMenu.hide(inner);
            DGMenu.mark(inner.owner);
          } else {
            DGMenu.close(true);
          }
          return true;
        case 'Tab':
          // The menus close; Tab then goes on from where the focus was.
          DGMenu.close(true);
          return false;
      }
      return true;  // no other key reaches the panel while a menu is open
    },
  },

  // Makes the element id the menu bar of its form from its layout:
  // {menus: [{title, keys, items: [{title, command, shortcut, tip, disabled, group, checked,
  //  items, separator}]}], maxBytes, texts}. Alt and one of a menu's keys
  // (letters) open it; an item's shortcut (a key such as F1) runs its
  // command from the form as from the menu; texts are the page's chrome
  // (access.js).
  dg_menu_bar__deps: ['$DG', '$DGMenu', '$DGAccess'],
  // Checks the item of the group whose command is given, unchecks the rest
  // (a check item alone in its group: checked by its command, else not).
  dg_menu_check__deps: ['$DG'],
  dg_menu_check: function(id, groupPtr, commandPtr) {
    var group = DG.text(groupPtr), command = DG.text(commandPtr);
    DG.els[id].querySelectorAll('.dg-menu-item').forEach(function(el) {
      if (el.dataset.group === group) el.setAttribute('aria-checked', el.dgCommand === command ? 'true' : 'false');
    });
  },
  dg_menu_bar: function(id, layoutPtr) {
    var layout = JSON.parse(DG.text(layoutPtr));
    if (layout.texts) DGAccess.setTexts(layout.texts);
    var bar = DG.els[id];
    var form = DG.formOf(bar);
    bar.className = 'dg-menubar';
    bar.style.position = '';
    form.insertBefore(bar, form.dgClient);
    // The menubar holds each menu's title, then its menu, labelled by the
    // title; the submenus lie in a holder of their own after them.
    bar.setAttribute('role', 'menubar');
    bar.setAttribute('aria-label', DGAccess.say('menubar'));
    var holder = document.createElement('div');
    holder.className = 'dg-submenus';
    // A click on the menus keeps the focus where it is, as on the desktop:
    // a field being typed in is not left.
    bar.addEventListener('mousedown', function(e) { e.preventDefault(); });
    layout.menus.forEach(function(menu, n) {
      var title = document.createElement('button');
      title.type = 'button';
      title.tabIndex = n === 0 ? 0 : -1;
      title.className = 'dg-menu-title';
      title.id = 'dg-menu-title-' + id + '-' + n;
      title.setAttribute('role', 'menuitem');
      title.setAttribute('aria-haspopup', 'menu');
      title.setAttribute('aria-expanded', 'false');
      title.textContent = menu.title;
      var list = document.createElement('div');
      list.className = 'dg-menu';
      list.setAttribute('role', 'menu');
      list.setAttribute('aria-labelledby', title.id);
      list.hidden = true;
      DGMenu.build(id, list, menu.items, 0, holder);
      title.addEventListener('click', function() {
        var wasOpen = DGMenu.open.length > 0 && DGMenu.open[0].owner === title;
        if (wasOpen) {
          DGMenu.close(true);
          return;
        }
        var back = DGMenu.returnTo;
        DGMenu.close(false);
        DGMenu.returnTo = back;
        DGMenu.show(title, list, 0);
      });
      // On the title, the bar's stop: the arrows go along the bar, Down,
      // Enter and Space open the menu.
      title.addEventListener('keydown', function(e) {
        if (DGMenu.open.length > 0) return;
        var step = {ArrowRight: 1, ArrowLeft: -1}[e.key];
        if (step) {
          e.preventDefault();
          var next = DGMenu.menus[(n + step + DGMenu.menus.length) % DGMenu.menus.length].title;
          title.tabIndex = -1;
          next.tabIndex = 0;
          next.focus();
        } else if (e.key === 'ArrowDown' || e.key === 'Enter' || e.key === ' ' || e.key === 'ArrowUp') {
          e.preventDefault();
          e.stopPropagation();
          DGMenu.returnTo = title;
          DGMenu.openByKeys(n, e.key === 'ArrowUp');
        }
      });
      bar.appendChild(title);
      bar.appendChild(list);
      DGMenu.menus.push({title: title, list: list, keys: menu.keys || []});
    });
    bar.appendChild(holder);
    var shortcuts = {};
    var collect = function(items) {
      items.forEach(function(item) {
        if (item.shortcut && item.command) shortcuts[item.shortcut] = item.command;
        if (item.items) collect(item.items);
      });
    };
    layout.menus.forEach(function(menu) { collect(menu.items); });
    // A press elsewhere closes the menus, and the focus goes back.
    document.addEventListener('pointerdown', function(e) {
      if (DGMenu.open.length > 0 && !bar.contains(e.target)) DGMenu.close(true);
    }, true);
    document.addEventListener('keydown', function(e) {
      if (DGMenu.open.length > 0) {
        if (DGMenu.key(id, e)) {
          e.preventDefault();
          e.stopPropagation();
        }
        return;
      }
      // F10 and Alt with a menu's letter, from anywhere but a dialog or
      // another window's menu.
      var focus = document.activeElement;
      if (focus && focus.closest && focus.closest('dialog[open], .dg-popup')) return;
      var letter = e.altKey && !e.ctrlKey && !e.metaKey && e.key.length === 1 ? e.key.toLowerCase() : '';
      var menu = -1;
      if (e.key === 'F10' && !e.shiftKey && !e.altKey && !e.ctrlKey) menu = 0;
      // The interface language's letters first, then the English ones.
      for (var k = 0; letter && menu < 0 && k < 2; k++)
        for (var n = 0; menu < 0 && n < DGMenu.menus.length; n++)
          if (DGMenu.menus[n].keys[k] === letter) menu = n;
      if (menu >= 0) {
        e.preventDefault();
        e.stopPropagation();
        DGMenu.returnTo = focus;
        DGMenu.openByKeys(menu);
        return;
      }
      if (focus && focus !== document.body && !form.contains(focus)) return;
      if (!e.altKey && !e.ctrlKey && !e.metaKey &&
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
});
