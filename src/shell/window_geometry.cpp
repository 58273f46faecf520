/*
 * Restores a work window's kept geometry from the settings store, checks it against the screens'
 * free areas and otherwise falls back to a centred opening rectangle. PlaceOnScreen decides
 * whether the kept place stays, is cut or is dropped, and a PlaceKeeper parented to the window
 * writes the geometry back on every Hide.
 */
#include "shell/window_geometry.h"

#include "shell/settings_store.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace zorv {
namespace {

// Writes the window's place into the store whenever the window is hidden
// (closed, accepted, rejected).
class PlaceKeeper : public QObject {
  public:
    PlaceKeeper(QWidget& window, SettingsStore& store) : QObject(&window), window_(window), store_(store) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Hide) {
            // Synced at once, so the place is written out now rather than at some later sync.
            store_.setValue(WorkWindowPlaceKey(window_), window_.saveGeometry());
            store_.sync();
        }
        // Returns false so the Hide still reaches the window.
        return false;
    }

  private:
    QWidget& window_;
    SettingsStore& store_;
};

QRect AvailableArea(const QWidget& window)
{
    // A window with a parent opens on the screen of its parent's top-level window.
    const QWidget* owner = window.parentWidget() != nullptr ? window.parentWidget()->window() : &window;
    const QScreen* screen = owner->screen() != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The least a window cut to a screen keeps of `own` pixels with `room`
// pixels of screen: the share of the smaller, and at least one pixel.
qint64 LeastKept(qint64 own, qint64 room)
{
    // E.g. own 2000, room 1920: ceil(0.5 × 1920) = 960; own 1 gives ceil(0.5) = 1.
    return std::max<qint64>(
        1, static_cast<qint64>(std::ceil(kLeastKeptShare * static_cast<double>(std::min(own, room)))));
}

} // namespace

QRect WorkWindowOpeningRect(const QRect& available)
{
    const int width = static_cast<int>(std::lround(kWorkWindowShare * available.width()));
    const int height = static_cast<int>(std::lround(kWorkWindowShare * available.height()));
    // E.g. available 0,0 1920×1040 gives 1632×884 at (144, 78).
    return QRect(available.left() + (available.width() - width) / 2,
                 available.top() + (available.height() - height) / 2, width, height);
}

std::optional<QRect> PlaceOnScreen(const QRect& window, int titleBarHeight, std::span<const QRect> areas)
{
    // The edges in 64 bits: a kept rectangle may hold any coordinates.
    const qint64 left = window.left();
    const qint64 top = window.top();
    // Computed from right() in 64 bits, so a far-off kept rectangle cannot overflow int.
    const qint64 width = static_cast<qint64>(window.right()) - left + 1;
    const qint64 height = static_cast<qint64>(window.bottom()) - top + 1;
    const qint64 frameTop = top - titleBarHeight;
    if (width < 1 || height < 1)
        return std::nullopt;
    for (const QRect& area : areas) {
        // The first area holding the frame's top-left corner is the one used; the areas after it
        // are not looked at.
        if (left < area.left() || left > area.right() || frameTop < area.top() || frameTop > area.bottom())
            continue;
        const qint64 across = std::min(width, static_cast<qint64>(area.right()) - left + 1);
        const qint64 down = std::min(height, static_cast<qint64>(area.bottom()) - top + 1);
        // E.g. window at (100, 50), 2000×900, title bar 30, area 0,0 1920×1040: across 1820 ≥ 960
        // and down 900 ≥ 450, so it comes back at (100, 50), 1820×900.
        if (across < LeastKept(width, area.width()) ||
            down < LeastKept(height, area.height() - titleBarHeight))
            return std::nullopt;
        return QRect(window.left(), window.top(), static_cast<int>(across), static_cast<int>(down));
    }
    return std::nullopt;
}

std::vector<QRect> ScreenAreas()
{
    std::vector<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.push_back(screen->availableGeometry());
    return areas;
}

int TitleBarHeight(const QWidget& window)
{
    return window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
}

QString WorkWindowPlaceKey(const QWidget& window)
{
    return QStringLiteral("Windows/%1/Geometry").arg(window.objectName());
}

void PlaceWorkWindow(QWidget& window, SettingsStore& store)
{
    const QByteArray kept = store.value(WorkWindowPlaceKey(window)).toByteArray();
    std::optional<QRect> place;
    QRect restored;
    if (!kept.isEmpty() && window.restoreGeometry(kept)) {
        restored = window.normalGeometry();
        place = PlaceOnScreen(restored, TitleBarHeight(window), ScreenAreas());
    }
    // A kept place that comes back unchanged keeps what restoreGeometry set, maximized state
    // included; a cut or dropped one first leaves maximized and full screen before it is given its
    // new rectangle.
    if (!place || *place != restored) {
        window.setWindowState(window.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        window.setGeometry(place.value_or(WorkWindowOpeningRect(AvailableArea(window))));
    }
    // The keeper is the window's child, so it is deleted with the window.
    window.installEventFilter(new PlaceKeeper(window, store));
}

} // namespace zorv
