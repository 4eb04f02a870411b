#include "widgets/TEdit.h"

#include <limits>

TEdit::TEdit(QWidget* parent, const QString& name, const QRect& geometry, const QString& text)
    : QLineEdit(text, parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setMaxLength(std::numeric_limits<int>::max());
}
