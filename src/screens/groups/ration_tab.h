// The Ration tab: the ration grid with its quantities and shares, the basis
// caption, Total Intake and the intake scalar, the nine summary lines with
// "Run Computations", the quick-report list and "Least Cost Optimizer".
// The grid's texts and its edit protocol are the RationSheet's; this page
// wires them to the widgets, stores edits at once and runs the model
// through the shell's model call.
#pragma once

#include "screens/groups/input_page.h"
#include "screens/groups/ration_sheet_view.h"
#include "shell/shell_context.h"

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace zorv {

class Grid;
class RationIntakeControls;
class ReportPrinter;
struct GridBeforeEdit;
struct GridValidateEdit;
class ShellServices;

class RationTab : public GroupInputPage {
    Q_OBJECT

  public:
    // startingUp tells whether the screen is being set up (the fill then
    // runs the model for the group shown). The tab's commands take what is
    // being typed in the grid first (shell).
    RationTab(ShellContext& context, ShellServices& shell, NumberBoxes& boxes, std::function<bool()> startingUp,
              QWidget* parent);
    ~RationTab() override;

    // FillRationInput: the grid, Total Intake, the scalar, the summary, the
    // Run Computations button, the quick-report list and the printer. It
    // writes no quantity fed: outside the set-up it totals the stored ration
    // into TotalDMFed, runs the model when RunCompOnChange is on and the
    // ration is not empty, and fills the summary.
    void fill(AnimalGroupClass& group) override;
    // RetrieveRation: stores the rows the user changed, then (for the current
    // group) the model run when RunCompOnChange is on and the summary.
    void store(AnimalGroupClass& group) override;
    void writeTypedWork(Simulation& sim, AnimalGroupClass& group) const override;

    // "Run Computations".
    void runComputations();
    // The nine summary lines for the current group.
    void fillSummaryResults(float totalDMFed);

    // The Totals row from the cells (after an edit or a change of Total
    // Intake).
    void getTotals();
    // The grid shows the sheet's texts again (after Total Intake or the
    // scalar changed them).
    void showSheet();
    // Total Intake as the box shows it.
    float totalIntake() const;

    // The screen's printer for quick reports.
    ReportPrinter& printer() { return *printer_; }

    // The controls, for the screen's frame and for tests.
    Grid& grid() const { return *grid_; }
    const RationSheet& sheet() const { return sheet_; }
    RationSheet& sheet() { return sheet_; }
    RationIntakeControls& intake() const { return *intake_; }
    QPushButton& computeButton() const { return *compute_; }
    QPushButton& optimizerButton() const { return *optimizer_; }
    QComboBox& quickReports() const { return *quickReports_; }
    QComboBox& intakeScalar() const { return *scalar_; }
    NumberBox& predIntake() const { return *predIntake_; }
    QLabel& basisLabel() const { return *basis_; }
    QLabel& summaryLabel(int line) const { return *summary_[static_cast<std::size_t>(line)]; }
    // The mix and supplement commands (ration_commands.h) and the quick
    // reports (quick_reports.h) wire these.
    QPushButton& createMixButton() const { return *createMix_; }
    QPushButton& decomposeMixButton() const { return *decomposeMix_; }
    QPushButton& minVitButton() const { return *minVit_; }
    QPushButton& quickViewButton() const { return *quickView_; }
    QPushButton& quickPrintButton() const { return *quickPrint_; }
    QPushButton& quickPageSetupButton() const { return *quickPageSetup_; }

  signals:
    // FillRationInput has built the tab anew.
    void filled();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls(ShellServices& shell);
    void connectGrid();
    AnimalGroupClass* currentGroup() const;
    void showRow(int row);
    void fitGrid();
    void fillQuickReports();
    void usePrinter();
    void runModel(const char* caller);

    void beforeEdit(GridBeforeEdit& edit);
    void validateEdit(GridValidateEdit& edit);
    void afterEdit(int row, int col);
    void leaveCell();

    ShellContext& context_;
    NumberBoxes& boxes_;
    std::function<bool()> startingUp_;
    RationSheet sheet_;
    std::unique_ptr<ReportPrinter> printer_;

    QLabel* basis_ = nullptr;
    Grid* grid_ = nullptr;
    NumberBox* predIntake_ = nullptr;
    QComboBox* scalar_ = nullptr;
    RationIntakeControls* intake_ = nullptr;
    std::array<QLabel*, 9> summary_{};
    QPushButton* compute_ = nullptr;
    QComboBox* quickReports_ = nullptr;
    QPushButton* optimizer_ = nullptr;
    QPushButton* createMix_ = nullptr;
    QPushButton* decomposeMix_ = nullptr;
    QPushButton* minVit_ = nullptr;
    QPushButton* quickView_ = nullptr;
    QPushButton* quickPrint_ = nullptr;
    QPushButton* quickPageSetup_ = nullptr;
};

} // namespace zorv
