/*
 * Turns twip sizes into pixels at the logical DPI of the widget's screen, falling back to the
 * primary screen and then to 96.
 */
#include "shell/widget_twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zorv {

double LogicalDpi(const QWidget* widget)
{
    // A widget not yet on a screen reports none, so the primary screen stands in.
    const QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 0.0;
    return dpi > 0 ? dpi : 96.0;
}

QSize TwipsSize(int widthTwips, int heightTwips, const QWidget* widget)
{
    const double dpi = LogicalDpi(widget);
    return QSize(TwipsToPixels(widthTwips, dpi), TwipsToPixels(heightTwips, dpi));
}

} // namespace zorv
