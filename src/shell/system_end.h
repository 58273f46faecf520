// The system ending the program. A session manager's request to keep the
// session's data (QGuiApplication::commitDataRequest) runs the exit, its
// questions asked only where the manager allows them; SIGTERM and SIGHUP (a
// logout or shutdown without a session manager, a closed terminal) end the
// program without questions, as no one is there to answer them. The signal
// handler only writes a byte into a socket pair; the event loop, a dialog's
// included, reads it and runs the main window's end
// (MainWindow::EndWithoutQuestions).
#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace zorv {

class MainWindow;

class SystemEnd : public QObject {
    Q_OBJECT

  public:
    // One at a time: the signals have one handler.
    explicit SystemEnd(MainWindow& window);
    // The signals are handled as they were before.
    ~SystemEnd() override;
    SystemEnd(const SystemEnd&) = delete;
    SystemEnd& operator=(const SystemEnd&) = delete;

  private:
    void signalled();

    MainWindow& window_;
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previousTerm_ {};
    struct sigaction previousHangUp_ {};
};

} // namespace zorv
