#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the interface's translation for the browser: a JSON object from
"CONTEXT\\u0004SOURCE" to the translated text, read from a Qt Linguist
catalogue (the desktop's). Usage: make_catalogue.py FILE.ts OUT.json"""

import json
import sys
import xml.etree.ElementTree as ElementTree


def catalogue(path):
    texts = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") or not translation.text:
                continue
            texts[name + "\u0004" + message.findtext("source")] = translation.text
    return texts


def main():
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        json.dump(catalogue(sys.argv[1]), out, ensure_ascii=False, sort_keys=True)


if __name__ == "__main__":
    main()
