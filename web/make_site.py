#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the site's pages: the list of programs and a page per program,
from packaging/programs.txt; copies the style, the hook, the default
pictures and the examples (with a list of each program's) beside them.
Usage: make_site.py SOURCE_DIR SITE_DIR"""

import html
import json
import re
import pathlib
import shutil
import sys


def programs(source):
    for line in (source / "packaging" / "programs.txt").read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        name, _actions, english, czech = line.split("|")
        yield name, english, czech


# The list of a program's examples beside them on the site.
LIST = "index.json"


def examples(folder, program):
    """The settings files of the program in the folder, by name, with their
    titles and descriptions; a file that is not the program's is left out."""
    listed = []
    for path in sorted(folder.glob("*.json")) if folder.is_dir() else []:
        try:
            document = json.loads(path.read_text(encoding="utf-8-sig"))
        except (ValueError, UnicodeDecodeError):
            continue
        if not isinstance(document, dict) or document.get("program") != program:
            continue
        title, description = document.get("title", ""), document.get("description", "")
        # The titles and descriptions in other languages: "title_cs", ...
        translations = {key: value for key, value in document.items()
                        if re.fullmatch(r"(title|description)_[a-z]{2}", key)
                        and isinstance(value, str)}
        listed.append({"file": path.name,
                       "title": title if isinstance(title, str) else "",
                       "description": description if isinstance(description, str) else "",
                       "translations": translations})
    return listed


def fill(template, **values):
    for key, value in values.items():
        template = template.replace("@" + key + "@", value)
    return template


# The licence lines of About, as the pages' footer in both languages.
LICENCE = ("Licence: GNU GPL version 3 or later", "This program comes with absolutely no warranty.")


def footer(czech_texts):
    def lines(language, texts):
        return '<p lang="{0}">{1}</p>'.format(language, " · ".join(html.escape(t) for t in texts))
    czech = [czech_texts.get("Help\u0004" + text, text) for text in LICENCE]
    return '<footer class="dg-footer">' + lines("en", LICENCE) + lines("cs", czech) + "</footer>"


def main():
    source, site = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    web = source / "web"
    from make_catalogue import catalogue
    czech_texts = catalogue(source / "translations" / "descriptive-geometry_cs.ts")
    licence = footer(czech_texts)
    site.mkdir(parents=True, exist_ok=True)
    (site / "gallery").mkdir(exist_ok=True)
    page = (web / "program.html").read_text(encoding="utf-8")
    items = []
    for name, english, czech in programs(source):
        (site / (name + ".html")).write_text(
            fill(page, NAME=html.escape(name), DESCRIPTION=html.escape(english), FOOTER=licence), encoding="utf-8")
        shutil.copyfile(source / "docs" / "gallery" / (name + ".png"), site / "gallery" / (name + ".png"))
        items.append(
            '<li><a href="{0}.html"><img src="gallery/{0}.png" alt="" width="500" height="500">'
            '<strong>{0}</strong><span>{1}</span><br><span lang="cs">{2}</span></a></li>'.format(
                html.escape(name), html.escape(english), html.escape(czech)))
    index = (web / "index.html").read_text(encoding="utf-8")
    (site / "index.html").write_text(fill(index, PROGRAMS="\n".join(items), FOOTER=licence), encoding="utf-8")
    for name in ("style.css", "hook.js", "list.js"):
        shutil.copyfile(web / name, site / name)
    # The Czech interface's catalogue, made from the desktop's.
    with open(site / "cs.json", "w", encoding="utf-8") as out:
        json.dump(czech_texts, out,
                  ensure_ascii=False, sort_keys=True)
    # The library of examples, the File menu's and the links' settings files,
    # and beside each program's a list of them for its Examples menu.
    shutil.copytree(source / "examples", site / "examples", dirs_exist_ok=True,
                    ignore=shutil.ignore_patterns("CMakeLists.txt"))
    for name, _english, _czech in programs(source):
        folder = site / "examples" / name
        folder.mkdir(parents=True, exist_ok=True)
        with open(folder / LIST, "w", encoding="utf-8") as out:
            json.dump(examples(source / "examples" / name, name), out, ensure_ascii=False)


if __name__ == "__main__":
    main()
