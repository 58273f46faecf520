// Helpers for the widget tests: a shown and active window, keys to whatever
// has the focus, the next entry of a combo box or tab of a tab widget, and
// answers to the modal windows the code under test opens.
#pragma once

#include "common/last_guard.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace zorv::testing {

inline bool ShowActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window, kLastGuardMs);
}

// The widget with the focus, once there is one again (a closed modal window
// hands the focus back a moment later).
inline QWidget* Focused()
{
    (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, kLastGuardMs);
    return QApplication::focusWidget();
}

// Each character goes to the widget that has the focus at that moment: the
// first may open an editor that takes the rest.
inline void Type(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClicks(Focused(), QString(c));
}

inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(Focused(), key, modifiers);
}

// The entry after the current one of a combo box (the first after the
// last) chosen as the user's choice comes, by its activated signal.
inline void ChooseNextEntry(QComboBox& combo)
{
    const int other = (combo.currentIndex() + 1) % combo.count();
    combo.setCurrentIndex(other);
    emit combo.activated(other);
}

// The first tab shown after the current one, going round; the current one
// where no other is shown.
inline int NextShownTab(const QTabWidget& tabs)
{
    int other = tabs.currentIndex();
    do
        other = (other + 1) % tabs.count();
    while (!tabs.isTabVisible(other) && other != tabs.currentIndex());
    return other;
}

// Runs act on the next modal window as soon as it is open. The window that
// was active is made active again afterwards, as a desktop does (the
// offscreen platform leaves no window active once a modal one closes).
inline void WhenModalOpens(std::function<void(QWidget*)> act)
{
    QPointer<QWidget> owner = QApplication::activeWindow();
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act, owner] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
            QTimer::singleShot(0, [owner] {
                if (owner != nullptr)
                    QApplication::setActiveWindow(owner);
            });
        }
    });
    timer->start();
}

// Answers the modal windows that open one after another, in order: each
// step acts on the next modal window once the one before has closed (the
// same dialog shown again counts as the next). Steps left over when the
// code under test stops asking are dropped with the timer at its next tick.
inline void AnswerModals(std::vector<std::function<void(QWidget*)>> steps)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto remaining = std::make_shared<std::vector<std::function<void(QWidget*)>>>(std::move(steps));
    auto last = std::make_shared<QPointer<QWidget>>();
    auto owner = std::make_shared<QPointer<QWidget>>(QApplication::activeWindow());
    QObject::connect(timer, &QTimer::timeout, [timer, remaining, last, owner] {
        if (*last != nullptr && (*last)->isVisible())
            return; // the window answered last is still closing
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible())
            return;
        if (remaining->empty()) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        auto step = std::move(remaining->front());
        remaining->erase(remaining->begin());
        *last = modal;
        step(modal);
        if (remaining->empty()) {
            timer->stop();
            timer->deleteLater();
            QTimer::singleShot(0, [owner] {
                if (*owner != nullptr)
                    QApplication::setActiveWindow(*owner);
            });
        }
    });
    timer->start();
}

} // namespace zorv::testing
