// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

// A label as the setup pages use it: fixed size, opaque unless told
// otherwise (it then hides what the page picture paints beneath it), lines
// broken only where the caption breaks them, and "&" marks an accelerator
// as on a button caption.
class TLabel final : public QWidget {
    Q_OBJECT

public:
    TLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption = {});

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool transparent);

    // The text as drawn: line breaks normalised, trimmed to what can show.
    QString drawnText() const { return m_drawn; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void prepare();

    QString m_caption;
    QString m_drawn;
    bool m_transparent = false;
};
