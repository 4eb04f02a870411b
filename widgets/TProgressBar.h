// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProgressBar>

// A smooth progress bar: a sunken frame filled from the left with one
// continuous block of the highlight colour, in proportion to its position.
// (The classic style draws separate chunks instead.)
class TProgressBar final : public QProgressBar {
    Q_OBJECT

public:
    TProgressBar(QWidget* parent, const QString& name, const QRect& geometry);

    // The part of the bar that the fill may cover.
    QRect fillArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintBar(QPainter& painter);
};
