// The report header and footer dialog, "Select Report Headers/Footers": the
// Reports screen's View and Print and the Groups screen's quick reports show
// it, modal, before a report while ShowReportOptions is on. It shows the
// header and footer items and a ticked box; however it is closed
// ("&Continue" or its close box), it stores the items and the box, and the
// report goes on with them. It cannot cancel the report.
#pragma once

#include "shell/shell_context.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace zorv {

class HeaderFooterBoxes;
class ShellServices;

class ReportTextDialog : public QDialog {
    Q_OBJECT

  public:
    ReportTextDialog(ShellContext& context, ShellServices& shell, QWidget* parent = nullptr);

    HeaderFooterBoxes& boxes() const { return *boxes_; }
    QCheckBox* showEveryTime() const { return showEveryTime_; }
    QPushButton* continueButton() const { return continue_; }

    // Every way of closing stores the choices first.
    void done(int result) override;

  private:
    ShellContext& context_;
    HeaderFooterBoxes* boxes_ = nullptr;
    QCheckBox* showEveryTime_ = nullptr;
    QPushButton* continue_ = nullptr;
};

// The hook the main window calls (ScreenFactories::reportHeadersAndFooters):
// shows the dialog and returns once it is closed.
void ShowReportTextDialog(ShellContext& context, ShellServices& shell, QWidget* parent);

inline constexpr const char* kReportTextTitle = "Select Report Headers/Footers";
inline constexpr const char* kReportTextShowBox = "Show this Header/Footer Edit Screen for Every Report";

} // namespace zorv
