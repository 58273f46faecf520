// The splash screen of the start-up: the program's emblem and banner, its
// version, the system it runs on and its description, with a 20-second
// countdown. Any click or key closes it at once; a click on the countdown
// starts it again.
#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QTimer;

namespace zorv {

class SplashScreen : public QDialog {
    Q_OBJECT

  public:
    explicit SplashScreen(const QString& aboutText, QWidget* parent = nullptr);

    static constexpr int kSeconds = 20;
    int secondsLeft() const;
    QProgressBar* countdown() const { return countdown_; }

    // One tick of the countdown (every 500 ms): shows the seconds left and
    // closes the splash when they have run out.
    void tick();
    // Restarts the countdown (a click on the progress bar).
    void restartCountdown();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QProgressBar* countdown_;
    QTimer* timer_;
    QElapsedTimer elapsed_;
};

} // namespace zorv
