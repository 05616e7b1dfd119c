// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a program page tells the module: the program it shows.
mergeInto(LibraryManager.library, {
  dg_program_name: function() {
    var name = document.body.dataset.program || '';
    var size = lengthBytesUTF8(name) + 1;
    var ptr = _malloc(size);
    stringToUTF8(name, ptr, size);
    return ptr;
  },
});
