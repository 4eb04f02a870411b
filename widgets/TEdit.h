// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

// A single-line edit field of a setup page: at its fixed place, with no limit
// on the length of what is typed.
class TEdit final : public QLineEdit {
    Q_OBJECT

public:
    TEdit(QWidget* parent, const QString& name, const QRect& geometry, const QString& text = {});
};
