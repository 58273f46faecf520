/*
 * RAII guard: the constructor calls ShellServices::BeginWork with the cancel button, the progress
 * widget and the callback, and the destructor calls EndWork.
 */
#include "shell/work_lock.h"

#include "shell/shell_services.h"

#include <QApplication>

namespace zorv {

WorkLock::WorkLock(ShellServices& shell, QWidget* cancelButton, std::function<void()> cancel,
                   QWidget* progress)
    : shell_(shell)
{
    shell_.BeginWork(cancelButton, progress, std::move(cancel));
}

WorkLock::~WorkLock()
{
    shell_.EndWork();
}

void WorkLock::letEventsRun()
{
    QApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace zorv
