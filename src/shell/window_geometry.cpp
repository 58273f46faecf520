#include "shell/window_geometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <cmath>

namespace zorv {
namespace {

// Writes the window's place into the store whenever the window is hidden
// (closed, accepted, rejected).
class PlaceKeeper : public QObject {
  public:
    PlaceKeeper(QWidget& window, QSettings& store) : QObject(&window), window_(window), store_(store) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Hide) {
            store_.setValue(WorkWindowPlaceKey(window_), window_.saveGeometry());
            store_.sync();
        }
        return false;
    }

  private:
    QWidget& window_;
    QSettings& store_;
};

QRect AvailableArea(const QWidget& window)
{
    const QWidget* owner = window.parentWidget() != nullptr ? window.parentWidget()->window() : &window;
    const QScreen* screen = owner->screen() != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

QRect WorkWindowOpeningRect(const QRect& available)
{
    const int width = static_cast<int>(std::lround(kWorkWindowShare * available.width()));
    const int height = static_cast<int>(std::lround(kWorkWindowShare * available.height()));
    return QRect(available.left() + (available.width() - width) / 2,
                 available.top() + (available.height() - height) / 2, width, height);
}

QString WorkWindowPlaceKey(const QWidget& window)
{
    return QStringLiteral("Windows/%1/Geometry").arg(window.objectName());
}

void PlaceWorkWindow(QWidget& window, QSettings& store)
{
    const QByteArray kept = store.value(WorkWindowPlaceKey(window)).toByteArray();
    if (kept.isEmpty() || !window.restoreGeometry(kept))
        window.setGeometry(WorkWindowOpeningRect(AvailableArea(window)));
    window.installEventFilter(new PlaceKeeper(window, store));
}

} // namespace zorv
