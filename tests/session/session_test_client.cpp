// A small Qt program for the tests of the tests' own session manager
// (tests/common/xsmp_manager.h): a QApplication with one window, which
// prints, one line each, what the session manager's messages reach it as.
//
//   --interact         asks to interact in commitDataRequest (allowsInteraction)
//   --interact-errors  asks to interact for an error there (allowsErrorInteraction)
//   --cancel           cancels there (QSessionManager::cancel)
//   --phase2           asks for the second phase in its first saveStateRequest
#include <QApplication>
#include <QEvent>
#include <QSessionManager>
#include <QWidget>

#include <cstdio>

namespace {

void Print(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QString YesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// "phase2=no saving=yes"
QString SaveState(const QSessionManager& manager)
{
    return QStringLiteral("phase2=%1 saving=%2")
        .arg(YesNo(manager.isPhase2()), YesNo(qApp->isSavingSession()));
}

// Tells of the application's Quit event and the window's Close event.
class EventWatcher : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Quit && watched == qApp)
            Print(QStringLiteral("Quit event spontaneous=%1").arg(YesNo(event->spontaneous())));
        else if (event->type() == QEvent::Close && watched->isWidgetType())
            Print(QStringLiteral("Close event spontaneous=%1").arg(YesNo(event->spontaneous())));
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList options = app.arguments();
    const bool interact = options.contains(QStringLiteral("--interact"));
    const bool interactErrors = options.contains(QStringLiteral("--interact-errors"));
    const bool cancel = options.contains(QStringLiteral("--cancel"));
    const bool phase2 = options.contains(QStringLiteral("--phase2"));

    QObject::connect(&app, &QGuiApplication::commitDataRequest, [&](QSessionManager& manager) {
        Print(QStringLiteral("commitDataRequest ") + SaveState(manager));
        if (interact)
            Print(QStringLiteral("allowsInteraction ") + YesNo(manager.allowsInteraction()));
        if (interactErrors)
            Print(QStringLiteral("allowsErrorInteraction ") + YesNo(manager.allowsErrorInteraction()));
        if (cancel) {
            manager.cancel();
            Print(QStringLiteral("cancel"));
        }
    });
    QObject::connect(&app, &QGuiApplication::saveStateRequest, [&](QSessionManager& manager) {
        Print(QStringLiteral("saveStateRequest ") + SaveState(manager));
        if (phase2 && !manager.isPhase2()) {
            manager.requestPhase2();
            Print(QStringLiteral("requestPhase2"));
        }
    });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { Print(QStringLiteral("aboutToQuit")); });

    EventWatcher watcher;
    app.installEventFilter(&watcher);
    QWidget window;
    window.installEventFilter(&watcher);
    window.resize(200, 100);
    window.show();

    Print(QStringLiteral("started session=") + app.sessionId());
    const int status = app.exec();
    Print(QStringLiteral("exit %1").arg(status));
    return status;
}
