// The quick reports of the Ration tab: one report section of the current
// group, chosen in the tab's list, previewed inside the Groups screen (its
// selector and tabs give way to the preview and its four buttons "&Print",
// "&Export Report", "Page &Setup" and "&Return"), printed, or exported as
// RTF. Preview, printing and export are the Reports screen's ReportOutput,
// printing through the tab's printer; each request runs the group's model
// again and renders the section afresh, and a failed run makes no report.
#pragma once

#include "screens/groups/quick_reports_view.h"
#include "screens/groups/ration_commands.h"
#include "shell/shell_context.h"

#include <QObject>

#include <functional>
#include <string>

class QWidget;

namespace zorv {

class RationTab;
class ReportOutput;
class ShellServices;

class QuickReports : public QObject {
    Q_OBJECT

  public:
    // The preview is made a child of `screen`, hidden; showPreviewLayout
    // puts the screen into the preview layout (true) or back (false).
    QuickReports(ShellContext& context, ShellServices& shell, RationTab& ration, ScreenHandler handle,
                 QWidget* screen, std::function<void(bool)> showPreviewLayout);

    ReportOutput& output() const { return *output_; }
    bool previewShown() const { return previewShown_; }

    // "View", "Print" and "Page Setup" of the Ration tab.
    void view();
    void print();
    void pageSetup();
    // "&Return": the inputs again, portrait for the next report.
    void returnToInputs();

  private:
    AnimalGroupClass* currentGroup() const;
    // The ration check and the header and footer dialog before View and
    // Print; false when refused.
    bool readyToReport();
    bool runModel();

    ShellContext& context_;
    ShellServices& shell_;
    RationTab& ration_;
    ScreenHandler handle_;
    std::function<void(bool)> showPreviewLayout_;
    ReportOutput* output_ = nullptr;
    // The section of the report being made: the list's text at View or Print.
    std::string section_;
    bool previewShown_ = false;
};

} // namespace zorv
