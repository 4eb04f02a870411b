# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Debian packages the project needs, by purpose. Sourced by the scripts.
BUILD_PACKAGES="cmake make g++ qt6-base-dev libxcb1-dev"
TEST_PACKAGES="xvfb xauth x11-xkb-utils x11-xserver-utils icewm openbox metacity xfwm4 tint2 xfce4-panel picom xcompmgr weston xwayland qt6-wayland xdotool xclip wmctrl x11-utils imagemagick strace fontconfig desktop-file-utils appstream dpkg-dev dbus-daemon dbus-bin dbus-x11 at-spi2-core python3-pyatspi orca"
# The format check of the sources (ctest -L format).
TEST_PACKAGES="$TEST_PACKAGES clang-format"
# The package checks (ctest -L package) and the licence check of the tree.
TEST_PACKAGES="$TEST_PACKAGES lintian reuse man-db"
