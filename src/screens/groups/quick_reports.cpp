/*
 * Runs the ration tab's quick reports for the current group. view shows a preview in place of the
 * inputs, print sends the report to the printer, and page setup changes the printer shared with
 * the ration tab. One ReportOutput does the rendering: before each render it reruns the model for
 * the group, and it then draws the section that was chosen in the ration tab's list when the
 * report was asked for.
 */
#include "screens/groups/quick_reports.h"

#include "reports/quick_report.h"
#include "screens/groups/ration_tab.h"
#include "shell/model_call.h"
#include "shell/report_output.h"
#include "shell/shell_services.h"
#include "shell/command_binder.h"

#include <QComboBox>
#include <QPushButton>

namespace zorv {
namespace {

constexpr const char* kModule = "frmGroups";

} // namespace

QuickReports::QuickReports(ShellContext& context, ShellServices& shell, RationTab& ration, ScreenHandler handle,
                           QWidget* screen, std::function<void(bool)> showPreviewLayout)
    : QObject(screen), context_(context), shell_(shell), ration_(ration), handle_(std::move(handle)),
      showPreviewLayout_(std::move(showPreviewLayout))
{
    // Uses the ration tab's printer, so page setup and orientation are shared with it; hidden
    // until a preview is shown.
    output_ = new ReportOutput(context_, shell_, kModule, ration_.printer(), screen);
    output_->setObjectName(QStringLiteral("quickReportOutput"));
    output_->setButtonCaptions(tr("&Print"), tr("&Export Report"), tr("Page &Setup"), tr("&Return"));
    output_->hide();
    // A failed model run stops the render.
    output_->setRenderCheck([this] { return runModel(); });
    output_->setRender([this](ReportContext& report) {
        // With no current group nothing is drawn; section_ was captured by readyToReport.
        if (const AnimalGroupClass* group = currentGroup())
            RenderQuickReport(report, *group, section_);
    });
    connect(output_, &ReportOutput::returnRequested, this,
            [this] { handle_("cmdCancel_Click", [this] { returnToInputs(); }); });

    // A report shows the group as stored: what is being typed is taken
    // first. The page set-up leaves it as it is.
    const ControlSite controls{this, shell_, handle_};
    ConnectCommand(controls, ration_.quickViewButton(), "cmdQuickView_Click", CommandKind::Move, [this] { view(); });
    ConnectCommand(controls, ration_.quickPrintButton(), "cmdQuickPrint_Click", CommandKind::Move, [this] { print(); });
    ConnectUnconfirmed(controls, ration_.quickPageSetupButton(), "cmdQuickPageSetup_Click", [this] { pageSetup(); });
    // Each build of the tab starts the next report in portrait.
    connect(&ration_, &RationTab::filled, this, [this] { output_->resetOrientation(); });
}

AnimalGroupClass* QuickReports::currentGroup() const
{
    // Null when no group has the current name.
    const AnimalGroupPtr* group = context_.sim.AnimalGroupsCollection.find(context_.sim.CurrentGroupName);
    return group != nullptr ? group->get() : nullptr;
}

bool QuickReports::readyToReport()
{
    // A refused report shows its message. Otherwise the headers and footers are asked for, and the
    // section is captured for the render.
    if (const auto refusal = QuickReportRefusal(currentGroup())) {
        context_.dialogs.message(*refusal);
        return false;
    }
    shell_.AskReportHeadersAndFooters();
    section_ = ration_.quickReports().currentText().toStdString();
    return true;
}

// A report shows the group's results of this very ration: a run that fails
// (and has said why) makes none.
bool QuickReports::runModel()
{
    return GroupOutputComputations(context_, context_.sim.CurrentGroupName, "frmGroups.RenderDoc") == kModelRunOK;
}

void QuickReports::view()
{
    // When the preview cannot be shown, the inputs stay in place.
    if (!readyToReport() || !output_->showPreview())
        return;
    showPreviewLayout_(true);
    output_->show();
    previewShown_ = true;
}

void QuickReports::print()
{
    if (readyToReport())
        output_->printReport();
}

void QuickReports::pageSetup()
{
    output_->pageSetup();
}

void QuickReports::returnToInputs()
{
    output_->hide();
    showPreviewLayout_(false);
    previewShown_ = false;
    // Both the output and the shared printer go back to portrait for the next report.
    output_->resetOrientation();
    ration_.printer().printer().setPageOrientation(QPageLayout::Portrait);
}

} // namespace zorv
