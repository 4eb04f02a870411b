// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The small pictures of the lists and menus, each as an RGB image of palette
// colours (the highlighted menu icons also use the highlight navy).
namespace ImageLists {

// 16 x 16 hard drive of the volume tables; fuchsia where transparent.
QImage driveImage();

// The five 33 x 16 install-state images of the component tree. Image 0 has
// an opaque silver face; 1 to 4 have a fuchsia (transparent) face.
QImage stateImage(int index);
constexpr int StateImageCount = 5;

// The six install-state menu icons, on silver or on the highlight navy.
QImage menuIcon(int number, bool highlighted);
constexpr int MenuIconCount = 6;

// The setup icon (32 or 16 pixels square, each size its own drawing) on
// fuchsia, and its transparency as an index image (1 where transparent) for
// the icon file's mask.
QImage setupIconOnFuchsia(int size = 32);
QImage setupIconMask(int size = 32);

} // namespace ImageLists
