#pragma once

#include <QPlainTextEdit>

// A read-only multi-line text box with a vertical scroll bar. Like the
// period's memo it keeps Enter for itself, so Enter typed into it never
// reaches the default button of its page.
class TMemo final : public QPlainTextEdit {
    Q_OBJECT

public:
    TMemo(QWidget* parent, const QString& name, const QRect& geometry);

    // Replaces the text and shows it from its first line.
    void setLines(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
