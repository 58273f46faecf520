// The yardstick of the program's start-up: a bare Qt window. It shows an
// empty QMainWindow and quits once the window has been painted, so its
// processor time is what any Qt Widgets program pays to put a window up.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

namespace {

class BareWindow : public QMainWindow {
  protected:
    bool event(QEvent* e) override
    {
        const bool handled = QMainWindow::event(e);
        if (e->type() == QEvent::Paint || e->type() == QEvent::UpdateRequest)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return handled;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
