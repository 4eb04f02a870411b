#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The menu entry and the software-centre description pass the freedesktop
# validators. The description is validated with its addresses looked up, as
# a software centre would fetch them: it may name only addresses that answer.
# desktopfiles.sh <source folder>
set -u
src="$1"
id=org.telvaro.BrevixSetup
status=0

desktop-file-validate "$src/packaging/$id.desktop" || status=1
appstreamcli validate "$src/packaging/$id.metainfo.xml" || status=1

[ $status -eq 0 ] && echo ok
exit $status
