// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>

// A read-only multi-line text box with a vertical scroll bar. Like the
// period's memo it keeps Enter for itself, so Enter typed into it never
// reaches the default button of its page.
class TMemo final : public QPlainTextEdit {
    Q_OBJECT

public:
    TMemo(QWidget* parent, const QString& name, const QRect& geometry);

    // Replaces the text and shows it from its first line. A memo not shown
    // yet takes it when first shown: laying out a long text on a hidden page
    // would only load its font and fill memory early.
    void setLines(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showLines(const QString& text);

    QString m_pendingLines;
    bool m_linesPending = false;
};
