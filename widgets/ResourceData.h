// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// A compiled-in file's bytes. Stored uncompressed, they are the program
// image itself, shared rather than copied; a compressed one is unpacked.
// Empty for a path that names no resource.
QByteArray resourceData(const QString& path);
