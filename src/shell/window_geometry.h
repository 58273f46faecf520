// The windows a user works in for long (Edit Inputs, Add Feeds) open over
// most of the screen and come back at the size and place the user left them.
// The place is kept in the per-user settings store under the window's object
// name, never in the default settings file.
#pragma once

#include <QRect>
#include <QString>

class QSettings;
class QWidget;

namespace zorv {

// The share of the screen's free area, across and down, such a window
// opens at the first time.
inline constexpr double kWorkWindowShare = 0.85;

// The first place of such a window on a screen whose free area (without
// panels and task bars) is `available`: that share of it, centred.
QRect WorkWindowOpeningRect(const QRect& available);

// The settings key of a window's place.
QString WorkWindowPlaceKey(const QWidget& window);

// Puts the window where it was last hidden, or at its opening place on its
// screen the first time, and keeps its place each time it is hidden from
// now on. The store must outlive the window.
void PlaceWorkWindow(QWidget& window, QSettings& store);

} // namespace zorv
