// The about box: the program's version, description, disclaimer and licence,
// with buttons for the update check, the program's web page, the system
// information tool and the help document.
#pragma once

#include "shell/shell_context.h"

#include <QDialog>

#include <functional>

namespace zorv {

class ShellServices;

class AboutBox : public QDialog {
    Q_OBJECT

  public:
    // checkForUpdate runs the update check of the about box.
    AboutBox(ShellContext& context, ShellServices& shell, std::function<void(QWidget*)> checkForUpdate,
             QWidget* parent = nullptr);

    // Starts the system-information tool, or says it is not available.
    void StartSysInfo();

  private:
    ShellContext& context_;
};

inline constexpr const char* kSysInfoUnavailableText = "System Information is unavailable at this time";

// Where the system-information tool is, from the system's registry; empty
// when the system has none (every system but Windows).
QString SystemInformationProgram();

} // namespace zorv
