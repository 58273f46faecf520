// The windows a user works in for long (Edit Inputs, Add Feeds) open over
// most of the screen and come back at the size and place the user left them.
// The place is kept in the per-user settings store under the window's object
// name, never in the default settings file. Every kept place, the main
// window's included, comes back only where the user can reach the window.
#pragma once

#include <QRect>
#include <QString>

#include <optional>
#include <span>
#include <vector>

class QWidget;

namespace zorv {

class SettingsStore;

// The share of the screen's free area, across and down, such a window
// opens at the first time.
inline constexpr double kWorkWindowShare = 0.85;

// The first place of such a window on a screen whose free area (without
// panels and task bars) is `available`: that share of it, centred.
QRect WorkWindowOpeningRect(const QRect& available);

// The share of its own size (or of the screen's free area, when that is
// less) that a window cut to the screen must keep each way.
inline constexpr double kLeastKeptShare = 0.5;

// Where a window kept at `window` (its inside, with a title bar of
// titleBarHeight pixels above it) comes back on screens whose free areas are
// `areas`. It comes back as it was when it lies wholly on the area that its
// title bar's top-left corner lies on; one that reaches beyond that area is
// cut to it there, so that it is never larger than the screen and its whole
// title bar is on it, as long as it keeps the least share each way. None
// (the window takes its default place) for an empty window, a corner on no
// screen, or a window that would keep less than that share.
std::optional<QRect> PlaceOnScreen(const QRect& window, int titleBarHeight, std::span<const QRect> areas);

// The free areas of the screens, and the height of a window's title bar as
// its style gives it (the frame is not known before the window is shown).
std::vector<QRect> ScreenAreas();
int TitleBarHeight(const QWidget& window);

// The settings key of a window's place.
QString WorkWindowPlaceKey(const QWidget& window);

// Puts the window where it was last hidden, or at its opening place on its
// screen the first time (and whenever the place kept would not be on the
// screen), and keeps its place each time it is hidden from now on. The
// store must outlive the window.
void PlaceWorkWindow(QWidget& window, SettingsStore& store);

} // namespace zorv
