#pragma once

#include <QStringList>

class QWidget;

namespace DrawnText {

// The texts a widget and its visible children paint, in the order they are drawn, as the painter
// receives them (after any eliding).
QStringList of(QWidget *widget);

} // namespace DrawnText
