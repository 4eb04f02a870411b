#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Gives every committed source file that says nothing of its licence the
# project's two SPDX lines, in the file's own comment form: after a "#!" line
# or an XML declaration, else at the top. Files that cannot carry a comment
# (pictures, fonts, the texts the program shows, JSON) are described in
# .reuse/dep5 instead and are left alone here. Run it after adding files;
# `reuse lint` then says whether anything is still without a licence.
# spdx_headers.sh [file...]   (default: every file git knows)
set -eu
cd "$(dirname "$0")/.."
# The tags below are the ones written, not this file's own.
# REUSE-IgnoreStart
copyright="SPDX-FileCopyrightText: 2026 Brevix setup simulator developers"
licence="SPDX-License-Identifier: GPL-3.0-or-later"

[ $# -gt 0 ] || set -- $(git ls-files)
for file in "$@"; do
    [ -f "$file" ] || continue
    case "$file" in
    *.cpp | *.h | *.cc | *.hpp | *.c | *.qml | *.js) open="// " close="" ;;
    *.sh | *.py | *.cmake | */CMakeLists.txt | CMakeLists.txt | *.supp | *.desktop | *.yml | *.yaml | \
        *.toml | *.ini | *.cfg | *.conf | .gitignore | */.gitignore | .clang-format | .clang-tidy | .ci/*)
        open="# " close="" ;;
    *.md | *.xml | *.xml.in | *.qrc | *.ui | *.svg) open="<!-- " close=" -->" ;;
    *) continue ;;
    esac
    head -n 12 "$file" | grep -q "SPDX-License-Identifier:" && continue
    header="$open$copyright$close
$open$licence$close"
    first=$(head -n 1 "$file")
    case "$first" in
    '#!'* | '<?xml'*) keep=1 ;;
    *) keep=0 ;;
    esac
    # Between the header and what follows: the comment mark where the file's
    # own opening comment goes on, an empty line before anything else, and
    # nothing inside an XML document.
    next=$(tail -n +$((keep + 1)) "$file" | head -n 1)
    mark=${open% }
    if [ "$first" != "${first#<?xml}" ]; then
        gap=none
    elif [ -z "$close" ] && [ "$next" != "${next#"$mark"}" ]; then
        gap=mark
    else
        gap=blank
    fi
    {
        [ "$keep" = 1 ] && printf "%s\n" "$first"
        printf "%s\n" "$header"
        case $gap in
        mark) printf "%s\n" "$mark" ;;
        blank) echo ;;
        esac
        tail -n +$((keep + 1)) "$file"
    } >"$file.spdx"
    # Keep the file's mode (scripts stay executable).
    cat "$file.spdx" >"$file"
    rm -f "$file.spdx"
    echo "$file"
done
# REUSE-IgnoreEnd
