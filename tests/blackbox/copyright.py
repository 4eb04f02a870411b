#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Reads a package's copyright file as a distribution's tools read it (the
# machine-readable format, paragraph by paragraph) and checks what it says of
# the program and of every font in resources/fonts/: each is named in a
# paragraph (not only matched by a pattern) whose holders and licence are
# those the source tree gives it in .reuse/dep5, and which says where it
# comes from. Every licence named has its paragraph: a common licence refers
# to its file in /usr/share/common-licenses, any other holds the whole text
# of LICENSES/<name>.txt.
# copyright.py <copyright file> <source folder>
import os
import re
import sys

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
# Debian's short names for the licences the tree names by SPDX identifier.
DEBIAN_NAMES = {"GPL-3.0-or-later": "GPL-3+", "LGPL-2.1-or-later": "LGPL-2.1+", "OFL-1.1": "OFL-1.1"}
COMMON_LICENCES = {"GPL-3+": "GPL-3", "LGPL-2.1+": "LGPL-2.1"}

faults = []


def fault(text):
    faults.append(text)


def paragraphs(path):
    """The paragraphs of a deb822 file as lists of (field, value) pairs, the
    value's continuation lines joined with newlines."""
    result, current = [], []
    with open(path, encoding="utf-8") as file:
        for number, line in enumerate(file.read().split("\n"), 1):
            if not line.strip():
                if current:
                    result.append(current)
                current = []
            elif line[0] in " \t":
                if not current:
                    fault(f"{path}:{number}: a continuation line outside a field")
                    continue
                field, value = current[-1]
                current[-1] = (field, value + "\n" + line[1:])
            else:
                match = re.match(r"([!-9;-~][!-9;-~]*):[ \t]*(.*)$", line)
                if not match:
                    fault(f"{path}:{number}: not a field: {line!r}")
                    continue
                if any(field.lower() == match.group(1).lower() for field, _ in current):
                    fault(f"{path}:{number}: field {match.group(1)} twice in one paragraph")
                current.append((match.group(1), match.group(2)))
    if current:
        result.append(current)
    return [dict(paragraph) for paragraph in result]


def holders(value):
    return sorted(line.strip() for line in value.split("\n") if line.strip())


def words(text):
    return " ".join(re.sub(r"^\.$", "", text, flags=re.MULTILINE).split())


copyright_file, source = sys.argv[1], sys.argv[2]
package = paragraphs(copyright_file)
tree = paragraphs(os.path.join(source, ".reuse", "dep5"))

if not package or package[0].get("Format") != FORMAT:
    fault(f"the first paragraph does not name the format {FORMAT}")
header, rest = package[0], package[1:]
for field in ("Upstream-Name", "Upstream-Contact"):
    if not header.get(field):
        fault(f"the header has no {field}")
files = [p for p in rest if "Files" in p]
licences = {p["License"].split("\n")[0].strip(): p["License"] for p in rest if "Files" not in p}
for paragraph in files:
    for field in ("Copyright", "License"):
        if not paragraph.get(field, "").strip():
            fault(f"the paragraph for {paragraph['Files']} has no {field}")


def paragraph_for(paragraphs, name):
    """The last Files paragraph whose patterns match the file, as the format says."""
    found = None
    for paragraph in paragraphs:
        for pattern in paragraph["Files"].split():
            expression = re.escape(pattern).replace(r"\*", ".*").replace(r"\?", ".")
            if re.fullmatch(expression, name):
                found = paragraph
    return found


everything = [p for p in files if p["Files"].split() == ["*"]]
if not everything or everything[0]["License"].strip() != "GPL-3+":
    fault("no paragraph puts the program (Files: *) under the GPL-3+")

fonts = sorted(f for f in os.listdir(os.path.join(source, "resources", "fonts")) if f.endswith(".ttf"))
if not fonts:
    fault("no fonts found in the source folder")
for font in fonts:
    name = f"resources/fonts/{font}"
    mine = paragraph_for(files, name)
    theirs = paragraph_for([p for p in tree if "Files" in p], name)
    if mine is None or name not in mine["Files"].split():
        fault(f"{name} is not named by a paragraph of its own")
        continue
    if theirs is None:
        fault(f"{name} is not described in .reuse/dep5")
        continue
    if holders(mine["Copyright"]) != holders(theirs["Copyright"]):
        fault(f"{name}: holders {holders(mine['Copyright'])} instead of {holders(theirs['Copyright'])}")
    expected = DEBIAN_NAMES.get(theirs["License"].strip())
    if mine["License"].strip() != expected:
        fault(f"{name}: licence {mine['License'].strip()} instead of {expected} ({theirs['License'].strip()})")
    if "Debian package" not in mine.get("Comment", "") and "made from" not in mine.get("Comment", ""):
        fault(f"{name}: the comment does not say where the font comes from")

named = {p["License"].strip() for p in files}
for licence in sorted(named):
    if licence not in licences:
        fault(f"the licence {licence} has no paragraph")
    elif licence in COMMON_LICENCES:
        path = f"/usr/share/common-licenses/{COMMON_LICENCES[licence]}"
        if path not in licences[licence] or not os.path.exists(path):
            fault(f"the licence {licence} does not refer to {path}")
    else:
        spdx = next(k for k, v in DEBIAN_NAMES.items() if v == licence)
        with open(os.path.join(source, "LICENSES", f"{spdx}.txt"), encoding="utf-8") as file:
            text = file.read()
        body = licences[licence].split("\n", 1)[1] if "\n" in licences[licence] else ""
        if words(body) != words(text):
            fault(f"the text of {licence} is not that of LICENSES/{spdx}.txt")
for licence in sorted(set(licences) - named):
    fault(f"the licence {licence} has a paragraph but no file under it")

for text in faults:
    print(text, file=sys.stderr)
if faults:
    sys.exit(1)
print(f"ok: {len(files)} file paragraphs, fonts {', '.join(fonts)}")
