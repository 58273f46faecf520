/*
 * Builds the Ration tab's widgets and connects them to a RationSheet, which holds every text the
 * grid shows. A fill builds the sheet from the group's stored ration, copies its texts into the
 * grid, fits the grid to the page and, depending on the model flags, runs the model before
 * refreshing the summary lines. Each grid edit passes through the sheet's beforeEdit, validateEdit
 * and afterEdit; an accepted edit ends in store, which writes the changed rows into the current
 * group. sheet_ is the only record of the cells: the grid is redrawn from it after every change
 * the sheet makes.
 */
#include "screens/groups/ration_tab.h"

#include "platform/document/qt/report_printer.h"
#include "platform/grid/grid.h"
#include "platform/numberbox/number_box.h"
#include "screens/groups/number_boxes.h"
#include "screens/groups/ration_fit_view.h"
#include "screens/groups/ration_intake_controls.h"
#include "screens/groups/ration_view.h"
#include "screens/groups/summary_panel_view.h"
#include "screens/reports/stored_printer_view.h"
#include "shell/event_handler.h"
#include "shell/model_call.h"
#include "shell/command_binder.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zorv {
namespace {

// The module name under which every handler and trapped block of this page reports its errors.
constexpr const char* kModule = "frmGroups";
// The fixed cells and the area beyond the cells.
constexpr GridColor kGridGrey = GridRgb(0xE0, 0xE0, 0xE0);

// Qt's parent owns the label and deletes it with the page; the object name gives the control a
// findable name.
QLabel* Label(QWidget* parent, const char* objectName, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    return label;
}

QPushButton* Button(QWidget* parent, const char* objectName, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    return button;
}

} // namespace

// buildControls must run before connectGrid and the command wiring below, because those
// dereference grid_ and compute_, which stay null until it has built them.
RationTab::RationTab(ShellContext& context, ShellServices& shell, NumberBoxes& boxes, std::function<bool()> startingUp,
                     QWidget* parent)
    : GroupInputPage(GroupTab::Ration, parent), context_(context), boxes_(boxes),
      startingUp_(std::move(startingUp)),
      printer_(std::make_unique<ReportPrinter>(context.printDialogs))
{
    setObjectName(QStringLiteral("pageRation"));
    buildControls(shell);
    connectGrid();
    // Each wired command body runs through RunHandler, so an error inside it is reported under
    // kModule and the procedure name instead of escaping into Qt's event loop.
    const ControlSite controls{this, shell, [this](const char* procedure, const std::function<void()>& body) {
                                   RunHandler(context_.errorTrap, kModule, procedure, body);
                               }};
    ConnectCommand(controls, *compute_, "cmdCompute_Click", CommandKind::Move, [this] { runComputations(); });
    ConnectGrid(controls, *grid_);
}

RationTab::~RationTab() = default;

void RationTab::buildControls(ShellServices& shell)
{
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    // The stretch factors give the grid's column three fifths of any spare width and the results
    // column two fifths.
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);

    basis_ = Label(this, "lblBasisLabel", QString());
    QFont caption = basis_->font();
    caption.setBold(true);
    basis_->setFont(caption);
    left->addWidget(basis_);

    grid_ = new Grid(this);
    grid_->setObjectName(QStringLiteral("grdRation"));
    grid_->setCols(kRationColumns);
    // A placeholder row count; every fill resets it to the sheet's row count in showSheet.
    grid_->setRows(3);
    grid_->setFixedRows(1);
    grid_->setFixedCols(1);
    grid_->setFixedBackColor(kGridGrey);
    grid_->setEmptyAreaColor(kGridGrey);
    grid_->setScrollBars(GridScrollBars::Vertical);
    grid_->setEditMode(GridEditMode::Keyboard);
    grid_->setAllowUserResizing(true);
    grid_->setFontName(QStringLiteral("Arial"));
    grid_->setFontSize(kRationGridFontSize);
    // The page watches the grid's resizes so that eventFilter can fit the columns again.
    grid_->installEventFilter(this);
    left->addWidget(grid_, 1);

    // Total Intake and the scalar, their buttons in the columns to the
    // right (ration_intake_controls.h).
    auto* intake = new QGridLayout;
    intake->addWidget(Label(this, "lblPredIntake", tr("Total Intake")), 0, 0);
    predIntake_ = boxes_.make("txtPredIntake", this);
    // The box is at least as wide as a three-digit value with three decimals and the longer unit,
    // plus two spaces.
    predIntake_->setMinimumWidth(predIntake_->fontMetrics().horizontalAdvance(QStringLiteral("000.000 lb/d  ")));
    intake->addWidget(predIntake_, 0, 1);
    intake->addWidget(Label(this, "lblIntakeScalar", tr("Intake Scalar")), 1, 0);
    scalar_ = new QComboBox(this);
    scalar_->setObjectName(QStringLiteral("cboIntakeScalar"));
    scalar_->setMinimumContentsLength(6);
    intake->addWidget(scalar_, 1, 1);
    // Column 4 takes all the spare width, so the labels, the boxes and the buttons the intake
    // controls add stay at their natural widths.
    intake->setColumnStretch(4, 1);
    // Built only after predIntake_ and scalar_ exist, since it is handed both, together with the
    // layout it adds its buttons to.
    intake_ = new RationIntakeControls(*this, context_, shell, *predIntake_, *scalar_, *intake);
    left->addLayout(intake);
    auto* mixes = new QHBoxLayout;
    createMix_ = Button(this, "cmdCreateMix", tr("Define Mix"));
    decomposeMix_ = Button(this, "cmdDecomposeMix", tr("Decompose Mix"));
    minVit_ = Button(this, "cmdMinVit", tr("Create Min/Vit"));
    for (QPushButton* b : {createMix_, decomposeMix_, minVit_})
        mixes->addWidget(b);
    mixes->addStretch(1);
    left->addLayout(mixes);

    auto* frame = new QGroupBox(tr("Summary Results"), this);
    frame->setObjectName(QStringLiteral("fraSummaryResults"));
    auto* lines = new QVBoxLayout(frame);
    for (int i = 0; i < kSummaryLineCount; ++i) {
        // Each line is named lblResults0, lblResults1, and so on, and is kept in summary_ under
        // the same index that fillSummaryResults writes to.
        QLabel* line = Label(frame, ("lblResults" + std::to_string(i)).c_str(), QString());
        lines->addWidget(line);
        summary_[static_cast<std::size_t>(i)] = line;
    }
    // The frame takes the column's spare height, its lines at the top.
    lines->addStretch(1);
    right->addWidget(frame, 1);
    compute_ = Button(this, "cmdCompute", tr("Run Computations"));
    right->addWidget(compute_);

    auto* quick = new QHBoxLayout;
    quick->addWidget(Label(this, "lblQuickPrint", tr("Quick Report")));
    quickReports_ = new QComboBox(this);
    quickReports_->setObjectName(QStringLiteral("cboQuickPrint"));
    // The list is sized for 18 characters rather than for its longest entry, so a long report name
    // does not widen the column.
    quickReports_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    quickReports_->setMinimumContentsLength(18);
    quick->addWidget(quickReports_, 1);
    right->addLayout(quick);
    auto* quickButtons = new QHBoxLayout;
    quickView_ = Button(this, "cmdQuickView", tr("View"));
    quickPrint_ = Button(this, "cmdQuickPrint", tr("Print"));
    quickPageSetup_ = Button(this, "cmdQuickPageSetup", tr("Page Setup"));
    for (QPushButton* b : {quickView_, quickPrint_, quickPageSetup_})
        quickButtons->addWidget(b);
    right->addLayout(quickButtons);
    optimizer_ = Button(this, "cmdGoToLPOptimizer", tr("Least Cost Optimizer"));
    right->addWidget(optimizer_);
}

void RationTab::connectGrid()
{
    // The edit structs are captured by reference, so a cancel that a handler sets reaches the
    // grid, which then refuses the edit.
    connect(grid_, &Grid::beforeEdit, this, [this](GridBeforeEdit& edit) {
        RunHandler(context_.errorTrap, kModule, "grdRation_BeforeEdit", [&] { beforeEdit(edit); });
    });
    connect(grid_, &Grid::validateEdit, this, [this](GridValidateEdit& edit) {
        RunHandler(context_.errorTrap, kModule, "grdRation_ValidateEdit", [&] { validateEdit(edit); });
    });
    connect(grid_, &Grid::afterEdit, this, [this](int row, int col) {
        RunHandler(context_.errorTrap, kModule, "grdRation_AfterEdit", [&] { afterEdit(row, col); });
    });
    connect(grid_, &Grid::leaveCell, this,
            [this] { RunHandler(context_.errorTrap, kModule, "grdRation_LeaveCell", [&] { leaveCell(); }); });
}

AnimalGroupClass* RationTab::currentGroup() const
{
    // The result is null when no group has the current name; the group a caller passes to fill or
    // store is not checked against it.
    const AnimalGroupPtr* group = context_.sim.AnimalGroupsCollection.find(context_.sim.CurrentGroupName);
    return group != nullptr ? group->get() : nullptr;
}

// --- Filling ---------------------------------------------------------------

void RationTab::fill(AnimalGroupClass& group)
{
    Trapped(kModule, "FillRationInput", [&] {
        Simulation& sim = context_.sim;
        // Cancels an open editor so that its text is dropped rather than written into a cell of
        // the rebuilt grid.
        grid_->cancelEdit();
        sheet_ = RationSheet::Fill(sim, group, RationDisplayOf(sim));
        // The group's PredIntake becomes the sum of the quantities the fill shows.
        group.PredIntake = sheet_.totalIntake();
        showSheet();
        intake_->filled(group);
        // Places the cursor on the first row's quantity cell whenever the grid has a row under its
        // heading.
        if (grid_->rows() > 1)
            grid_->setCurrentCell(1, kRationQuantityColumn);
        basis_->setText(QString::fromLatin1(RationBasisCaption(sim.DryMatterBasis)));
        // Must follow showSheet, because the fit reads the row heights and the longest name of the
        // newly shown rows.
        fitGrid();

        // FillRunsModel can also rewrite the current group's TotalDMFed, so the summary on the
        // next lines reads the value as it stands after that.
        if (FillRunsModel(sim, currentGroup(), startingUp_()))
            runModel("frmGroups.FillRationInput");
        if (const AnimalGroupClass* current = currentGroup())
            fillSummaryResults(current->TotalDMFed);

        compute_->setVisible(ComputeButtonShown(sim));
        compute_->setEnabled(ComputeButtonShown(sim));
        fillQuickReports();
        usePrinter();
        // Emitted last, when every control already reflects the new group.
        emit filled();
    });
}

void RationTab::showSheet()
{
    // Redrawing is switched off while every cell is written, so the grid paints once.
    grid_->setRedraw(false);
    grid_->setRows(sheet_.rows());
    grid_->setCellBold(0, 0, 0, kRationColumns - 1, true);
    for (int row = 0; row < sheet_.rows(); ++row)
        showRow(row);
    for (int col = 0; col < kRationColumns; ++col)
        grid_->setColumnAlignment(col, GridAlignment::Center);
    grid_->setRedraw(true);
}

void RationTab::showRow(int row)
{
    for (int col = 0; col < kRationColumns; ++col)
        grid_->setText(row, col, sheet_.text(row, col));
}

// The grid fits its page's width: the font steps down while the columns do
// not fit, never below its floor; the height is that of its rows, or less
// with a scroll bar when the page is short.
void RationTab::fitGrid()
{
    const QString family = grid_->fontName();
    // Texts are measured in bold at the size being tried, with 6 pixels added; a name 80 pixels
    // wide therefore counts as 86.
    const TextWidth measure = [family](const std::string& text, double points) {
        QFont font(family);
        font.setPointSizeF(points);
        font.setBold(true);
        return QFontMetrics(font).horizontalAdvance(QString::fromStdString(text)) + 6;
    };
    // The room of the cells, a vertical scroll bar's width kept free whether
    // it shows or not, so the fit does not change with it.
    const int width = grid_->width() - 2 * grid_->frameWidth() - grid_->verticalScrollBar()->sizeHint().width();
    const RationFitInput input{width, sheet_.longestName(), RationUnitText(sheet_.display().metric)};
    const RationFit fit = FitRationGrid(input, measure);
    grid_->setRedraw(false);
    // The heading row's cells are resized along with the grid's font, and both are changed only
    // when the fit picks a different size.
    if (grid_->fontSize() != fit.fontSize) {
        grid_->setFontSize(fit.fontSize);
        grid_->setCellFontSize(0, 0, 0, kRationColumns - 1, fit.fontSize);
    }
    for (int col = 0; col < kRationColumns; ++col)
        grid_->setColWidth(col, fit.columnWidths[static_cast<std::size_t>(col)]);
    std::vector<int> rowHeights;
    // Row heights are read after the font change, so they match the new size.
    for (int row = 0; row < grid_->rows(); ++row)
        rowHeights.push_back(grid_->rowHeight(row));
    grid_->setMinimumHeight(LeastRationGridHeight(grid_->frameWidth(), rowHeights));
    grid_->setRedraw(true);
}

bool RationTab::eventFilter(QObject* watched, QEvent* event)
{
    // Before the first fill the sheet has no rows and there is nothing to fit.
    if (watched == grid_ && event->type() == QEvent::Resize && sheet_.rows() > 0)
        RunHandler(context_.errorTrap, kModule, "grdRation_Resize", [&] { fitGrid(); });
    return GroupInputPage::eventFilter(watched, event);
}

// The quick reports of the solution level in force, "Summary Report" chosen.
void RationTab::fillQuickReports()
{
    // Cleared first so that repeated fills do not add the entries again.
    quickReports_->clear();
    for (const std::string& entry : QuickReportEntries(context_.sim.LevelOne))
        quickReports_->addItem(QString::fromStdString(entry));
    // On a combo box that cannot be edited, this selects the matching entry; if no entry matches,
    // the selection is left as it is.
    quickReports_->setCurrentText(QString::fromLatin1(kSummaryReportText));
}

// The quick reports print on the printer last used, in portrait.
void RationTab::usePrinter()
{
    printer_->printer().setPageOrientation(QPageLayout::Portrait);
    // Passes the stored device name to the report printer, with one callback that applies a name
    // and one that reads back the name in use.
    TakeStoredPrinter(
        context_.sim.PrinterDeviceName,
        [this](const std::string& name) { return printer_->setPrinterName(QString::fromStdString(name)); },
        [this] { return printer_->printerName().toStdString(); });
}

// --- Storing and computing ---------------------------------------------------

void RationTab::store(AnimalGroupClass& group)
{
    Trapped(kModule, "RetrieveRation", [&] {
        // What is being typed counts: an accepted entry is stored by its
        // edit, which ends in this store; a Total Intake typed applies.
        intake_->commitTyping();
        // A committed edit runs afterEdit, which stores again; returning here keeps the rows from
        // being stored twice. A refused commit falls through and stores the rest.
        if (grid_->isEditing() && grid_->commitEdit())
            return;
        Simulation& sim = context_.sim;
        sheet_.retrieveRation(sim, group);
        // Saved so that usePrinter picks the same printer on the next fill.
        sim.PrinterDeviceName = printer_->printerName().toStdString();
        AnimalGroupClass* current = currentGroup();
        if (current == nullptr)
            return;
        // RunsOnChange reads the TotalDMFed that retrieveRation has just set.
        if (RunsOnChange(sim, *current))
            runModel("frmGroups.RetrieveRation");
        fillSummaryResults(current->TotalDMFed);
    });
}

// A copy of the sheet takes what store() would take: an entry still open in
// the grid, as its check and Enter take it, and a Total Intake being typed.
// The model does not run: it works in the program's one model state.
void RationTab::writeTypedWork(Simulation& sim, AnimalGroupClass& group) const
{
    // Working on a copy leaves the tab's own sheet and grid untouched.
    RationSheet sheet = sheet_;
    intake_->writeTypedIntake(sheet, sim, group);
    const int row = grid_->editRow();
    const int col = grid_->editCol();
    // Only an open editor in a quantity or share cell counts; a name cell's text is not applied.
    if (grid_->isEditing() && col > kRationNameColumn) {
        const std::string typed = grid_->editText().toStdString();
        // An empty result means the text is accepted, and the copy then takes it the way afterEdit
        // does on the page.
        if (!sheet.validateEdit(col, typed)) {
            sheet.setText(row, col, typed);
            sheet.afterEdit(row, col, totalIntake());
        }
    }
    sheet.retrieveRation(sim, group);
    sim.PrinterDeviceName = printer_->printerName().toStdString();
}

void RationTab::runComputations()
{
    AnimalGroupClass* group = currentGroup();
    if (group == nullptr)
        return;
    // TotalDMFed is recomputed even when the model does not run, so an empty ration shows its zero
    // total in the summary.
    if (ComputationsRun(context_.sim, *group))
        runModel("frmGroups.cmdCompute");
    fillSummaryResults(group->TotalDMFed);
}

// A failed run is told by the model call; the screen goes on with the
// results the group holds.
void RationTab::runModel(const char* caller)
{
    (void)GroupOutputComputations(context_, context_.sim.CurrentGroupName, caller);
}

void RationTab::fillSummaryResults(float totalDMFed)
{
    Trapped(kModule, "FillSummaryResults", [&] {
        const AnimalGroupClass* group = currentGroup();
        if (group == nullptr)
            return;
        const SummaryPanelLines panel = FillSummaryResults(context_.sim, *group, totalDMFed);
        for (int i = 0; i < kSummaryLineCount; ++i) {
            QLabel* line = summary_[static_cast<std::size_t>(i)];
            line->setText(QString::fromStdString(panel.lines[static_cast<std::size_t>(i)]));
            // Each line is centred or left-aligned as the panel decides for it.
            line->setAlignment((LineCentred(panel, i) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        }
    });
}

float RationTab::totalIntake() const
{
    return predIntake_->value();
}

void RationTab::getTotals()
{
    Trapped(kModule, "GetTotals", [&] {
        sheet_.getTotals(totalIntake());
        // Only the last row, the Totals row, is redrawn.
        showRow(sheet_.rows() - 1);
    });
}

// --- The grid's edits ----------------------------------------------------------

void RationTab::beforeEdit(GridBeforeEdit& edit)
{
    if (const auto refusal = sheet_.beforeEdit(edit.row, edit.col, totalIntake())) {
        edit.cancel = true;
        // A refusal with an empty text cancels the edit without a message.
        if (!refusal->text.empty())
            context_.dialogs.inform(refusal->text, kRationEditErrorTitle, MessageIcon::Critical);
        return;
    }
    // The editor opens on the sheet's text for the cell; for a share cell this is the bare number
    // without " %".
    grid_->setText(edit.row, edit.col, sheet_.text(edit.row, edit.col));
}

void RationTab::validateEdit(GridValidateEdit& edit)
{
    if (const auto message = sheet_.validateEdit(edit.col, grid_->editText().toStdString())) {
        context_.dialogs.inform(*message, kRationEditErrorTitle, MessageIcon::Critical);
        edit.cancel = true;
    }
}

void RationTab::afterEdit(int row, int col)
{
    // A name cell's edit leaves the sheet unchanged and stores nothing.
    if (col <= kRationNameColumn)
        return;
    // The sheet takes the accepted text first, because its afterEdit derives the row's other cell
    // and the Totals from it.
    sheet_.setText(row, col, grid_->text(row, col).toStdString());
    sheet_.afterEdit(row, col, totalIntake());
    showRow(row);
    showRow(sheet_.rows() - 1);
    if (AnimalGroupClass* group = currentGroup())
        store(*group);
}

void RationTab::leaveCell()
{
    const int row = grid_->row();
    const int col = grid_->col();
    // Only quantity and share cells of feed and mix rows are reformatted when the cursor leaves
    // them.
    if (!sheet_.isEntryCell(row, col))
        return;
    sheet_.setText(row, col, grid_->text(row, col).toStdString());
    sheet_.leaveCell(row, col);
    grid_->setText(row, col, sheet_.text(row, col));
}

} // namespace zorv
