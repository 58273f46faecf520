// The hourglass for as long as the object lives, over every window of the
// program (a report being made, an optimization running).
#pragma once

#include <QGuiApplication>

namespace zorv {

class WaitCursor {
  public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace zorv
