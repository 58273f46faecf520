// The main window's status bar: the Location and Status panels the program
// writes, then the time of day and the date, which keep themselves.
#pragma once

#include <QStatusBar>

class QLabel;
class QTimer;

namespace zorv {

class ProgramStatusBar : public QStatusBar {
    Q_OBJECT

  public:
    explicit ProgramStatusBar(QWidget* parent = nullptr);

    void setLocation(const QString& text);
    void setStatus(const QString& text);
    QString location() const;
    QString status() const;

  private:
    void showClock();
    int panelWidth(const QString& text) const;

    QLabel* location_;
    QLabel* status_;
    QLabel* time_;
    QLabel* date_;
    QTimer* clock_;
};

} // namespace zorv
