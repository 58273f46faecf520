// Twips on a widget's screen: window positions and sizes are kept in twips
// (1/1440 inch), the unit of the settings file; on screen they become pixels
// at the display's logical DPI.
#pragma once

#include "core/twips.h"

#include <QRect>
#include <QSize>

class QWidget;

namespace zorv {

// The logical DPI of the screen widget is on (96 when it has none yet).
double LogicalDpi(const QWidget* widget);
QSize TwipsSize(int widthTwips, int heightTwips, const QWidget* widget);

} // namespace zorv
