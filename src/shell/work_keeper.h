// Keeps the work as it changes, as a word processor keeps its recovery copy:
// a short time after the user last did something (a key, a click, the
// wheel, a drop), once the user pauses, or after the last command has closed
// (work that ended by itself, with no input after it), it asks the program
// to bring what it keeps for the next start up to date. While the user does
// nothing, nothing runs: a program left alone takes no time.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace zorv {

class WorkKeeper : public QObject {
    Q_OBJECT

  public:
    // How long the user pauses before the work is kept.
    static constexpr std::chrono::milliseconds kPause{3000};

    WorkKeeper(std::function<void()> keep, QObject* parent = nullptr);
    ~WorkKeeper() override;

    // Watches what the user does from now on (the start-up is over).
    void start();
    // Nothing more is kept (the program ends).
    void stop();
    // The work is kept after the pause, as after a key.
    void arm();
    // Whether the user has done anything since start().
    bool userActed() const { return acted_; }
    // Whether a keep is waiting for the pause to end.
    bool armed() const { return timer_.isActive(); }
    // The pause, shortened by the tests.
    void setPause(std::chrono::milliseconds pause) { timer_.setInterval(pause); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void keep();

    std::function<void()> keep_;
    QTimer timer_;
    bool watching_ = false;
    bool acted_ = false;
    bool keeping_ = false;
};

} // namespace zorv
