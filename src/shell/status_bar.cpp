#include "shell/status_bar.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>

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

} // namespace

ProgramStatusBar::ProgramStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar"));
    setSizeGripEnabled(true);
    location_ = Panel(this, "Location");
    status_ = Panel(this, "Status");
    status_->setMinimumWidth(
        fontMetrics().horizontalAdvance(QStringLiteral("Loading Simulation Data File...")) + 12);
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

void ProgramStatusBar::setStatus(const QString& text)
{
    status_->setText(text);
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
