#!/usr/bin/env python3
"""Copies a translation file and offers every finished text also under the
shared context "zev", where code outside QObject classes looks its texts up
(see ProgramTranslator). Texts already present in "zev" keep their own
translation.

usage: AddSharedContext.py INPUT.ts OUTPUT.ts
"""
import os
import sys
import xml.etree.ElementTree as ET

SHARED = "zev"


def key(message):
    return (message.findtext("source"), message.findtext("comment"), message.get("numerus"))


def finished(message):
    translation = message.find("translation")
    return translation is not None and translation.get("type") not in ("unfinished", "obsolete", "vanished")


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    shared = None
    for context in root.findall("context"):
        if context.findtext("name") == SHARED:
            shared = context
    if shared is None:
        shared = ET.SubElement(root, "context")
        ET.SubElement(shared, "name").text = SHARED
    known = {key(m) for m in shared.findall("message")}
    for context in root.findall("context"):
        if context is shared:
            continue
        for message in context.findall("message"):
            if finished(message) and key(message) not in known:
                known.add(key(message))
                copy = ET.fromstring(ET.tostring(message))
                for location in copy.findall("location"):
                    copy.remove(location)
                shared.append(copy)
    temporary = target + ".tmp"
    tree.write(temporary, encoding="utf-8", xml_declaration=True)
    os.replace(temporary, target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
