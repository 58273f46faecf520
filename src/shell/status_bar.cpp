#include "shell/status_bar.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include <algorithm>

namespace zorv {
namespace {

QLabel* Panel(QWidget* parent, const char* objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setTextFormat(Qt::PlainText);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setContentsMargins(4, 0, 4, 0);
    return label;
}

// The Status panel is never narrower than the longest status the program
// writes while it works.
constexpr const char* kWidestWorkingStatus = "Loading Simulation Data File...";

} // namespace

ProgramStatusBar::ProgramStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar"));
    setSizeGripEnabled(true);
    location_ = Panel(this, "Location");
    status_ = Panel(this, "Status");
    status_->setMinimumWidth(panelWidth(QString::fromLatin1(kWidestWorkingStatus)));
    time_ = Panel(this, "Time");
    date_ = Panel(this, "Date");
    addWidget(location_, 3);
    addWidget(status_, 2);
    addPermanentWidget(time_);
    addPermanentWidget(date_);
    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, &ProgramStatusBar::showClock);
    clock_->start();
    showClock();
}

void ProgramStatusBar::showClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    time_->setText(locale.toString(now.time(), QLocale::ShortFormat));
    date_->setText(locale.toString(now.date(), QLocale::ShortFormat));
}

void ProgramStatusBar::setLocation(const QString& text)
{
    location_->setText(text);
}

// The whole text shows, a command's stop told in a full sentence included:
// the Location panel gives way to it.
void ProgramStatusBar::setStatus(const QString& text)
{
    status_->setText(text);
    status_->setMinimumWidth(
        std::max(panelWidth(QString::fromLatin1(kWidestWorkingStatus)), panelWidth(text)));
}

// A panel's width for text: the text, its margins and its frame.
int ProgramStatusBar::panelWidth(const QString& text) const
{
    return fontMetrics().horizontalAdvance(text) + 12;
}

QString ProgramStatusBar::location() const
{
    return location_->text();
}

QString ProgramStatusBar::status() const
{
    return status_->text();
}

} // namespace zorv
