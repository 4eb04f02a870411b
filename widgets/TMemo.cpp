#include "widgets/TMemo.h"

#include <QKeyEvent>
#include <QTextCursor>

TMemo::TMemo(QWidget* parent, const QString& name, const QRect& geometry)
    : QPlainTextEdit(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setReadOnly(true);
    // Read-only, the text can still be walked and selected with the keys.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void TMemo::setLines(const QString& text)
{
    setPlainText(text);
    moveCursor(QTextCursor::Start);
    ensureCursorVisible();
}

void TMemo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
