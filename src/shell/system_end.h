// The system ending the program. SIGTERM and SIGHUP (a logout or shutdown
// without a session manager, a closed terminal) end the program without
// questions, as no one is there to answer them. A session manager's request
// to save the session (QGuiApplication::commitDataRequest for a save of type
// Global, saveStateRequest for Local, both for Both; at a checkpoint and at
// a logout alike: Qt tells them apart for no one) asks nothing and ends
// nothing (MainWindow::SaveSession, once for each request); at a logout the
// manager's die message follows as the application's Quit, which is taken
// here, before QApplication closes any window, and ends the program as a
// signal does.
//
// The signals are handled from the first moment of main() to its last:
// - until the main window has started (its start-up is over), the handler
//   ends the program at once with status 0: nothing the user did can be
//   lost yet, and nothing is written;
// - from then on the handler only writes a byte into a socket pair; the
//   event loop, a dialog's included, reads it and runs the main window's end
//   (MainWindow::EndWithoutQuestions), which ends the program with status 0;
// - once the event loop is over, or the window gone, a signal changes
//   nothing: the program's own exit is under way and ends it with status 0.
#pragma once

#include <QObject>
#include <QString>

class QSessionManager;
class QSocketNotifier;

namespace zorv {

class MainWindow;

class SystemEnd : public QObject {
    Q_OBJECT

  public:
    // First thing in main(), before the application: the signals end the
    // program at once. One at a time: the signals have one handler.
    SystemEnd();
    // The same, with the end taken by window (endThrough).
    explicit SystemEnd(MainWindow& window);
    // The handling stays to the program's last step: a signal after this
    // changes nothing.
    ~SystemEnd() override;
    SystemEnd(const SystemEnd&) = delete;
    SystemEnd& operator=(const SystemEnd&) = delete;

    // The window takes the end once it has started (at once when it has),
    // the session manager's request and the application's Quit; until the
    // event loop is over or the window is gone. Once, with the application
    // made.
    void endThrough(MainWindow& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void sessionSaved(QSessionManager& manager);
    void signalled();
    void programEnding();

    MainWindow* window_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
    // The session key of the last save of the session.
    QString savedKey_;
};

} // namespace zorv
