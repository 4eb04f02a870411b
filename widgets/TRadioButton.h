// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRadioButton>

// A radio button whose group behaves as a classic one: the choices of one
// parent form one Tab stop, and an arrow key moves to the next or previous
// choice of the group, round at its ends, and checks it, as a click would,
// whether or not the choice it leaves was checked.
class TRadioButton final : public QRadioButton {
    Q_OBJECT

public:
    TRadioButton(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QList<TRadioButton*> group() const;
};
