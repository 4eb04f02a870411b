# The Debian packages the project needs, by purpose. Sourced by the scripts.
BUILD_PACKAGES="cmake make g++ qt6-base-dev"
TEST_PACKAGES="xvfb xauth icewm xdotool wmctrl x11-utils imagemagick strace desktop-file-utils appstream dpkg-dev"
