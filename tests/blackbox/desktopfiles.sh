#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The menu entry and the software-centre description pass the freedesktop
# validators. The description is validated with its addresses looked up, as
# a software centre would fetch them: it may name only addresses that answer.
# The description is the one the build made, with the project's version and
# release date; the pedantic checks hold too.
# desktopfiles.sh <source folder> <build folder>
set -u
src="$1"
build="$2"
id=org.telvaro.BrevixSetup
status=0

desktop-file-validate "$src/packaging/$id.desktop" || status=1
appstreamcli validate --pedantic "$build/packaging/$id.metainfo.xml" || status=1

[ $status -eq 0 ] && echo ok
exit $status
