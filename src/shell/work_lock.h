// The lock a screen holds while long work runs: an optimizer's run or search,
// a report being made. For as long as the guard lives the main window's
// menus, toolbar and tree and every control but the work's own Cancel are
// disabled, and closing the main window is refused (taken as Cancel when the
// work has one). The work's progress bar, which takes no input, stays as it
// is, drawn live rather than greyed. The lock is released when the guard goes, on every way out,
// errors included:
//     void OptimizerScreen::runSearch()
//     {
//         WorkLock lock(shell_, cancelButton_, [this] { cancelRequested_ = true; }, progress_);
//         while (...) {
//             ...
//             lock.letEventsRun(); // repaint, and let a Cancel click in
//         }
//     }
#pragma once

#include <functional>

class QWidget;

namespace zorv {

class ShellServices;

class WorkLock {
  public:
    explicit WorkLock(ShellServices& shell, QWidget* cancelButton = nullptr,
                      std::function<void()> cancel = {}, QWidget* progress = nullptr);
    ~WorkLock();
    WorkLock(const WorkLock&) = delete;
    WorkLock& operator=(const WorkLock&) = delete;

    // Runs the events that are waiting, the user's included: the windows
    // repaint, a progress bar moves and a click on the work's Cancel is
    // handled; everything else is disabled, so no other command can start.
    void letEventsRun();

  private:
    ShellServices& shell_;
};

} // namespace zorv
