#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Makes the built site usable offline and installable: writes the service
worker (sw.js) with the list of the site's files and a version made from
their contents, and a web app manifest for the list and for each program
page, each with its picture as the icon.
Usage: make_offline.py SOURCE_DIR SITE_DIR"""

import hashlib
import json
import pathlib
import shutil
import sys

from make_site import programs

# Made here, so not part of the version or of the list they make.
MADE = {"sw.js"}


def manifest(name, start, icon, description):
    return json.dumps({
        "name": name,
        "short_name": name,
        "description": description,
        "start_url": start,
        "scope": "./",
        "display": "standalone",
        "background_color": "#3a6ea5",
        "theme_color": "#0a246a",
        "icons": [{"src": icon, "sizes": "500x500", "type": "image/png", "purpose": "any"}],
    }, ensure_ascii=False, indent=1, sort_keys=True) + "\n"


def main():
    source, site = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    web = source / "web"
    shutil.copyfile(web / "offline.js", site / "offline.js")
    names = []
    for name, english, _czech in programs(source):
        names.append(name)
        (site / (name + ".webmanifest")).write_text(
            manifest(name, name + ".html", "gallery/" + name + ".png", english), encoding="utf-8")
    (site / "index.webmanifest").write_text(
        manifest("Descriptive geometry", "index.html", "gallery/PerspectiveSheet.png",
                 "Twenty-one programs for teaching descriptive geometry"), encoding="utf-8")
    files = sorted(p.relative_to(site).as_posix() for p in site.rglob("*")
                   if p.is_file() and p.name not in MADE)
    version = hashlib.sha256()
    for name in files:
        version.update(name.encode("utf-8") + b"\0" + (site / name).read_bytes())
    worker = (web / "sw.in.js").read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", version.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(["./"] + files, indent=1))
    (site / "sw.js").write_text(worker, encoding="utf-8")


if __name__ == "__main__":
    main()
