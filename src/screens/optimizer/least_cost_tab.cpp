/*
 * Builds and runs the least-cost tab: its group list, the ration and constraints grids under inner
 * tabs, the run options and the Run, Reset and Edit Ration commands. SetUp fills both grids from
 * the current group and records its ration in rations_, which Reset and each run then replace.
 * RunOptimization passes the tab's texts and rations_ to RunLeastCost with a RunHost, which sends
 * the engine's status, caption, clipboard and grid calls back into the tab. Between RunStarts and
 * RunEnds the host holds a WorkLock, and startRun and endRun set running_ and show or hide the
 * progress label. In both grids row 0 holds the headers, and row r holds constraint r or feed r.
 */
#include "screens/optimizer/least_cost_tab.h"

#include "model/group_output_computations.h"
#include "platform/grid/grid.h"
#include "screens/optimizer/least_cost_layout_view.h"
#include "screens/optimizer/optimizer_group_switch.h"
#include "shell/event_handler.h"
#include "shell/shell_services.h"
#include "shell/widget_twips.h"
#include "shell/wait_cursor.h"
#include "shell/work_lock.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace zorv {
namespace {

// Row 0 holds the headers, so the loops over constraints run r from 1 to kConstraintRows - 1 and
// read balances[r - 1].
constexpr int kConstraintRows = static_cast<int>(kConstraintRowCount) + 1; // with the header

} // namespace

// The Run command's way to the tab and the program: the error routine, the
// status bar, the lock on the rest of the program while the engine runs, the
// progress caption, the events, the clipboard and the grids.
class LeastCostTab::RunHost final : public LeastCostRunHost {
  public:
    // Made on the stack inside RunOptimization, so the reference to the tab and the lock never
    // outlive one run.
    explicit RunHost(LeastCostTab& tab) : tab_(tab) {}

    void ReportModelError(const ProgramError& error, const std::string& groupName) override
    {
        // ReportModelErrorsTo builds a reporter on the tab's error trap, which is called at once
        // with this failure.
        ReportModelErrorsTo(tab_.context_.errorTrap)(error, groupName);
    }
    void ReportRunError(int number, const std::string& description) override
    {
        // kOptimizerCaller is passed as both of the last two arguments.
        tab_.context_.errorTrap.ReportError(number, description, kOptimizerCaller, kOptimizerCaller);
    }
    // Elapsed time and the solver come from the tab's clock_ and solver_ members, not straight
    // from steady_clock or lp::Solve.
    std::chrono::steady_clock::time_point Now() override { return tab_.clock_(); }
    LeastCostSolver Solver() override { return tab_.solver_; }

    void ShowStatus(const std::string& text) override { tab_.shell_.SetStatusBar(kOptimizerLocation, text); }
    // The lock is taken before startRun shows the progress label; progress_ is passed to it as the
    // widget that stays readable.
    void RunStarts() override
    {
        // Nothing else of the program takes a command until the run ends;
        // the progress caption stays readable.
        lock_.emplace(tab_.shell_, nullptr, nullptr, tab_.progress_);
        tab_.startRun();
    }
    void ShowCaption(const std::string& caption) override { tab_.progress_->setText(Text(caption)); }
    void LetEventsRun() override
    {
        // lock_ is empty outside RunStarts..RunEnds, so a call at any other time does nothing.
        if (lock_)
            lock_->letEventsRun();
    }
    // Both clipboard calls go to Qt's application-wide clipboard.
    void ClearClipboard() override { QGuiApplication::clipboard()->clear(); }
    void CopyRecord(const std::string& record) override { QGuiApplication::clipboard()->setText(Text(record)); }
    // Rewrites every feed row's amount from the group's QtyFed.
    void ShowRation() override { tab_.showAmounts(); }
    // The shell is told by group name that this group's ration was replaced as a whole.
    void RationPutIn() override { tab_.shell_.RationReplaced(tab_.context_.sim.CurrentGroupName); }
    void ShowTotal(const std::string& total) override { tab_.showTotal(total); }
    void ShowBalances() override { tab_.FillConstraintBalances(); }
    void RunEnds() override
    {
        // endRun hides the progress label and clears running_ before the lock is released.
        // RunLeastCost calls this from a destructor, so the lock also goes when the engine throws.
        tab_.endRun();
        lock_.reset();
    }

  private:
    LeastCostTab& tab_;
    std::optional<WorkLock> lock_;
};

LeastCostTab::LeastCostTab(ShellContext& context, ShellServices& shell, QWidget* parent)
    : OptimizerTab(context, shell, "LinearOptimization", parent)
{
    // connectHandlers wires the widgets that buildControls creates, so this order is required.
    buildControls();
    connectHandlers();
}

void LeastCostTab::buildControls()
{
    groupLabel_ = new QLabel(tr("Animal Group"), this);
    groupLabel_->setObjectName(QStringLiteral("lblLPAnimalGroup"));
    groups_ = new QComboBox(this);
    groups_->setObjectName(QStringLiteral("cboLPAnimalGroup"));
    groups_->setMinimumContentsLength(24);
    progress_ = new QLabel(this);
    progress_->setObjectName(QStringLiteral("lblOptProgress"));
    progress_->setAlignment(Qt::AlignCenter);
    QFont big = progress_->font();
    big.setBold(true);
    progress_->setFont(big);
    // Hidden until startRun shows it for a run.
    progress_->hide();

    innerTabs_ = new QTabWidget(this);
    innerTabs_->setObjectName(QStringLiteral("LPTabs"));
    auto* rationPage = new QWidget(innerTabs_);
    auto* constraintsPage = new QWidget(innerTabs_);
    ration_ = new Grid(rationPage);
    ration_->setObjectName(QStringLiteral("grdLPFeeds"));
    constraints_ = new Grid(constraintsPage);
    constraints_->setObjectName(QStringLiteral("grdLPConstraints"));
    // Both grids share the same settings: one fixed header row, no fixed column, vertical scroll
    // bar only, edits by keyboard and mouse.
    for (Grid* grid : {ration_, constraints_}) {
        grid->setScrollBars(GridScrollBars::Vertical);
        grid->setFixedRows(1);
        grid->setFixedCols(0);
        grid->setEditMode(GridEditMode::KeyboardMouse);
        grid->setAllowUserResizing(false);
    }
    innerTabs_->addTab(rationPage, tr("Ration Values"));
    innerTabs_->addTab(constraintsPage, tr("Constraints"));

    optimize_ = new QPushButton(tr("Run &Optimization"), this);
    optimize_->setObjectName(QStringLiteral("cmdLPOptimize"));
    reset_ = new QPushButton(tr("&Reset"), this);
    reset_->setObjectName(QStringLiteral("cmdLPReset"));
    editRation_ = new QPushButton(tr("&Edit Ration"), this);
    editRation_->setObjectName(QStringLiteral("cmdEditRation"));

    // Each frame gets a QVBoxLayout here, which is what option's static_cast relies on.
    const auto frame = [this](const char* name, const QString& title) {
        auto* box = new QGroupBox(title, this);
        box->setObjectName(QString::fromLatin1(name));
        new QVBoxLayout(box);
        return box;
    };
    const auto option = [](QGroupBox* box, const char* name, const QString& caption) {
        auto* button = new QRadioButton(caption, box);
        button->setObjectName(QString::fromLatin1(name));
        // As wide as its caption however wide the frame grows.
        static_cast<QVBoxLayout*>(box->layout())->addWidget(button, 0, Qt::AlignLeft);
        return button;
    };
    dmiFrame_ = frame("fraDMI", tr("Dry Matter Intake"));
    currentDMI_ = option(dmiFrame_, "optCurrentDMI", tr("Current DMI"));
    predictedDMI_ = option(dmiFrame_, "optPredictedDMI", tr("Predicted DMI"));
    dietFrame_ = frame("fraInitialDiet", tr("Initial Diet"));
    currentDiet_ = option(dietFrame_, "optCurrentDiet", tr("Current Diet"));
    standardDiet_ = option(dietFrame_, "optStandardDiet", tr("Standard Diet"));
    typeFrame_ = frame("fraOptimizationType", tr("Optimization Type"));
    singleRun_ = option(typeFrame_, "optSingleRun", tr("Single Run"));
    iterative_ = option(typeFrame_, "optIterative", tr("Iterative"));
    sensitivityLabel_ = new QLabel(tr("Sensitivity"), typeFrame_);
    sensitivityLabel_->setObjectName(QStringLiteral("lblSensitivity"));
    sensitivity_ = new QComboBox(typeFrame_);
    sensitivity_->setObjectName(QStringLiteral("cboFeedVariation"));
    auto* sensitivityRow = new QHBoxLayout;
    sensitivityRow->addWidget(sensitivityLabel_);
    sensitivityRow->addWidget(sensitivity_);
    static_cast<QVBoxLayout*>(typeFrame_->layout())->addLayout(sensitivityRow);
    // These defaults are set before connectHandlers connects optIterative_Click, so no handler
    // runs; sensitivity_ starts enabled, which matches Iterative being checked.
    currentDMI_->setChecked(true);
    currentDiet_->setChecked(true);
    iterative_->setChecked(true);
    for (const std::string& item : SensitivityItems())
        sensitivity_->addItem(Text(item));
    // " 5%" is one of the items SensitivityItems returns, so setCurrentText finds it.
    sensitivity_->setCurrentText(QString::fromLatin1(kStandardSensitivityItem));
}

void LeastCostTab::connectHandlers()
{
    const ControlSite site = controls();
    // Each command is registered under its procedure name and runs through ConnectCommand.
    ConnectCommand(site, *optimize_, "cmdLPOptimize_Click", CommandKind::Move, [this] { RunOptimization(); });
    ConnectCommand(site, *reset_, "cmdLPReset_Click", CommandKind::Move, [this] { Reset(); });
    ConnectCommand(site, *editRation_, "cmdEditRation_Click", CommandKind::Move, [this] { EditRation(); });
    connectGroupList(*groups_, "cboLPAnimalGroup_Click", [this](const std::string& name) { ChooseGroup(name); });
    ConnectGrid(site, *ration_);
    ConnectGrid(site, *constraints_);
    // A page left with a value open in its grid would hide it.
    ConnectChoice(
        site, *innerTabs_, "LPTabs_Click",
        [this](int page) {
            shownPage_ = page;
            // fitGrid measures innerTabs_->currentWidget(), so both grids are fitted again for the
            // new page.
            fitConstraintsGrid();
            fitRationGrid();
        },
        [this] { innerTabs_->setCurrentIndex(shownPage_); });
    // Sensitivity can be chosen only while Iterative is checked.
    ConnectSignal(site, *iterative_, &QRadioButton::toggled, "optIterative_Click",
                  [this](bool checked) { sensitivity_->setEnabled(checked); });
    ConnectUnconfirmed(site, *standardDiet_, "optStandardDiet_Click", [this] {
        // Which DMI option to check after a Standard Diet click is left to
        // CurrentDMIAfterStandardDietClick.
        const bool current =
            CurrentDMIAfterStandardDietClick(currentDMI_->isChecked(), standardDiet_->isChecked());
        (current ? currentDMI_ : predictedDMI_)->setChecked(true);
    });
    // Each grid event runs inside handle under its own procedure name.
    connect(constraints_, &Grid::beforeEdit, this, [this](GridBeforeEdit& e) {
        handle("grdLPConstraints_BeforeEdit", [&] { constraintBeforeEdit(e); });
    });
    connect(constraints_, &Grid::validateEdit, this, [this](GridValidateEdit& e) {
        handle("grdLPConstraints_ValidateEdit", [&] { constraintValidateEdit(e); });
    });
    connect(constraints_, &Grid::afterEdit, this, [this](int row, int col) {
        handle("grdLPConstraints_AfterEdit", [&] { constraintAfterEdit(row, col); });
    });
    connect(ration_, &Grid::beforeEdit, this,
            [this](GridBeforeEdit& e) { handle("grdLPFeeds_BeforeEdit", [&] { rationBeforeEdit(e); }); });
    connect(ration_, &Grid::validateEdit, this,
            [this](GridValidateEdit& e) { handle("grdLPFeeds_ValidateEdit", [&] { rationValidateEdit(e); }); });
    connect(ration_, &Grid::afterEdit, this, [this](int row, int col) {
        handle("grdLPFeeds_AfterEdit", [&] { rationAfterEdit(row, col); });
    });
}

// --- Set-up ---

void LeastCostTab::RebuildFeedNameList()
{
    // fillRationGrid compares this kept list with the feeds to tell whether the feed list has
    // changed.
    feedNameList_ = FeedNameList(context_.sim.FeedsCollection);
}

void LeastCostTab::SetUp()
{
    Trapped(kOptimizerModule, "LPSetUp", [&] {
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        // The layout scale uses the screen's width, or 1280 when no screen is found.
        scale_ = LayoutScale(screen ? screen->geometry().width() : 1280);
        fillLists();
        AnimalGroupClass* group = currentGroup();
        // Layout comes before the grids are fitted, because fitGrid reads the inner tabs' sizes.
        layOut();
        if (group) {
            fillConstraintsGrid(*group);
            FillConstraintBalances();
            fitConstraintsGrid();
            fillRationGrid(*group);
            // Taken after fillRationGrid, from the group's ration, as both the set-up and the last
            // ration.
            rations_ = RationsAtSetUp(context_.sim, *group);
        } else {
            // With no group both grids keep only their header row and rations_ is emptied;
            // RunOptimization returns at once without a group.
            constraints_->setRows(1);
            ration_->setRows(1);
            rations_ = {};
        }
        fitRationGrid();
        innerTabs_->setCurrentIndex(0);
        // The first page's caption depends on DryMatterBasis.
        innerTabs_->setTabText(0, QString::fromLatin1(RationPageCaption(context_.sim.DryMatterBasis)));
        innerTabs_->setTabText(1, tr("Constraints"));
    });
}

void LeastCostTab::fillLists()
{
    fillGroupList(*groups_);
    // Every set-up puts Sensitivity back to " 5%", whatever was chosen before.
    sensitivity_->setCurrentText(QString::fromLatin1(kStandardSensitivityItem));
}

void LeastCostTab::fillConstraintsGrid(const AnimalGroupClass& group)
{
    Grid& g = *constraints_;
    // Redraw stays off while the cells are written and is turned back on at the end.
    g.setRedraw(false);
    g.setRows(kConstraintRows);
    g.setCols(static_cast<int>(kConstraintHeaders.size()));
    for (int c = 0; c < g.cols(); ++c) {
        g.setText(0, c, kConstraintHeaders[static_cast<std::size_t>(c)]);
        g.setColumnAlignment(c, GridAlignment::Center);
    }
    g.setCellBold(0, 0, 0, g.cols() - 1, true);
    g.setBooleanColumn(kUseColumn, true);
    for (int r = 1; r < kConstraintRows; ++r)
        g.setText(r, kVariableColumn, ConstraintRowAt(r).variable);
    const ConstraintSetUp setUp = ConstraintTextsAtSetUp(group, style());
    // The set-up's switches go into switches_ before its texts are shown; writeTypedFactors and
    // StoreFactors later read switches_.ndfHeld.
    RememberSetUp(setUp, switches_);
    showConstraintTexts(setUp.texts);
    // The columns nobody types into look fixed.
    const GridColor fixed = g.fixedBackColor();
    // Paints the rectangle from kVariableColumn to kRequiredColumn, and then kCurrentColumn,
    // across rows 1 to the last.
    g.setCellBackColor(1, kVariableColumn, kConstraintRows - 1, kRequiredColumn, fixed);
    g.setCellBackColor(1, kCurrentColumn, kConstraintRows - 1, kCurrentColumn, fixed);
    g.setRedraw(true);
}

void LeastCostTab::FillConstraintBalances()
{
    Trapped(kOptimizerModule, "FillConstraintBalances", [&] {
        const AnimalGroupClass* group = currentGroup();
        if (!group)
            return;
        // The model is run on the current group first; when the run is not OK, ran = false goes to
        // ConstraintBalanceTexts for the texts it returns.
        const bool ran = modelRun(context_.sim.CurrentGroupName, "FillConstraintBalances") == kModelRunOK;
        const ConstraintBalances balances = ConstraintBalanceTexts(*group, ran, context_.sim.Metric, style());
        for (int r = 1; r < kConstraintRows; ++r) {
            const BalanceTexts& b = balances[static_cast<std::size_t>(r - 1)];
            constraints_->setText(r, kRequiredColumn, b.required);
            constraints_->setText(r, kCurrentColumn, b.current);
        }
    });
}

void LeastCostTab::fillRationGrid(const AnimalGroupClass& group)
{
    const FeedCollection& feeds = context_.sim.FeedsCollection;
    const bool changed = FeedListChanged(feedNameList_, feeds);
    if (changed)
        feedNameList_ = FeedNameList(feeds);
    Grid& g = *ration_;
    g.setRedraw(false);
    // Every row shown before, read by its feed's name: the feeds may have
    // changed since.
    const std::vector<FeedRowTexts> shown = rationRows(g.rows() - 1);
    // Header plus one row per feed; a Total row left from a successful run is cut off.
    g.setRows(feeds.size() + 1); // a "Total" row goes
    g.setCols(4);
    const auto headers = RationHeaders(context_.sim.Metric);
    for (int c = 0; c < 4; ++c) {
        g.setText(0, c, headers[static_cast<std::size_t>(c)]);
        g.setColumnAlignment(c, GridAlignment::Center);
    }
    g.setCellBold(0, 0, 0, 3, true);
    // RationRowsAtSetUp gets the rows shown before and whether the feeds changed.
    showRationRows(RationRowsAtSetUp(context_.sim, group, shown, changed));
    g.setRedraw(true);
}

// --- Grid texts ---

LeastCostTabTexts LeastCostTab::tabTexts() const
{
    LeastCostTabTexts tab;
    tab.constraints = constraintTexts();
    tab.keepGroupNDF = switches_.ndfHeld;
    tab.ration = rationRows();
    tab.currentDMI = currentDMI_->isChecked();
    tab.currentDiet = currentDiet_->isChecked();
    tab.singleRun = singleRun_->isChecked();
    // Kept as the item's text, for example " 5%", not as a number.
    tab.sensitivity = sensitivity_->currentText().toStdString();
    return tab;
}

ConstraintTexts LeastCostTab::constraintTexts() const
{
    ConstraintTexts texts;
    // Bounded by the grid's real row count too, so a grid cut to its header row gives texts with
    // no rows read.
    for (int r = 1; r < kConstraintRows && r < constraints_->rows(); ++r) {
        ConstraintRowTexts& t = RowTexts(texts, r);
        t.use = constraints_->isChecked(r, kUseColumn);
        t.lower = constraints_->text(r, kLowerColumn).toStdString();
        t.upper = constraints_->text(r, kUpperColumn).toStdString();
    }
    return texts;
}

void LeastCostTab::showConstraintTexts(const ConstraintTexts& texts)
{
    for (int r = 1; r < kConstraintRows; ++r) {
        const ConstraintRowTexts& t = RowTexts(texts, r);
        constraints_->setChecked(r, kUseColumn, t.use);
        constraints_->setText(r, kLowerColumn, t.lower);
        constraints_->setText(r, kUpperColumn, t.upper);
    }
}

std::vector<FeedRowTexts> LeastCostTab::rationRows() const
{
    // Reads only as many rows as there are feeds. With n feeds and a Total row the grid has n + 2
    // rows, and min(n + 1, n) = n, so the Total row is never read.
    return rationRows(context_.sim.FeedsCollection.size());
}

std::vector<FeedRowTexts> LeastCostTab::rationRows(int count) const
{
    std::vector<FeedRowTexts> rows;
    const int feeds = std::min(ration_->rows() - 1, count);
    // Before the grid has its four columns, as on the first set-up, no rows are read.
    for (int r = 1; r <= feeds && ration_->cols() >= 4; ++r) {
        rows.push_back({ration_->text(r, kFeedNameColumn).toStdString(), ration_->text(r, kValueColumn).toStdString(),
                        ration_->text(r, kMinColumn).toStdString(), ration_->text(r, kMaxColumn).toStdString()});
    }
    return rows;
}

void LeastCostTab::showRationRows(const std::vector<FeedRowTexts>& rows)
{
    // Writes row i + 1 for rows[i] and never changes the row count; the caller sizes the grid
    // first.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        ration_->setText(r, kFeedNameColumn, rows[i].name);
        ration_->setText(r, kValueColumn, rows[i].value);
        ration_->setText(r, kMinColumn, rows[i].min);
        ration_->setText(r, kMaxColumn, rows[i].max);
    }
}

// --- Layout ---

void LeastCostTab::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The base resize comes first; layOut and then the fits use the new sizes.
    layOut();
    fitConstraintsGrid();
    fitRationGrid();
}

void LeastCostTab::layOut()
{
    LeastCostLayoutInput in;
    static_cast<TabHeadSizes&>(in) = headSizes(*groupLabel_, *groups_);
    // Buttons are at least 1980 by 450 twips, or larger if their size hint asks for more.
    const QSize button = optimize_->sizeHint().expandedTo(QSize(pixels(1980), pixels(450)));
    in.buttonWidth = twips(button.width());
    in.buttonHeight = twips(button.height());
    QGroupBox* frames[] = {dmiFrame_, dietFrame_, typeFrame_};
    int frameHeight = 0;
    for (int i = 0; i < 3; ++i) {
        in.frameWidths[i] = twips(frames[i]->sizeHint().width());
        // All three frames use the tallest frame's height.
        frameHeight = std::max(frameHeight, frames[i]->sizeHint().height());
    }
    in.frameHeight = twips(frameHeight);
    const LeastCostLayout out = LayOutLeastCostTab(in);
    place(groupLabel_, out.label);
    place(groups_, out.combo);
    place(progress_, out.progress);
    place(innerTabs_, out.innerTabs);
    QPushButton* buttons[] = {optimize_, reset_, editRation_};
    for (int i = 0; i < 3; ++i) {
        place(buttons[i], out.buttons[i]);
        place(frames[i], out.frames[i]);
    }
}

// The grids fill 98 % of the inner tabs' width: smaller type until their
// columns fit, down to 8 points, then the columns share what is left.
void LeastCostTab::fitGrid(Grid& g, double fontStep, double spareTwips, double extraTwips)
{
    if (g.cols() == 0)
        return;
    const double dpi = LogicalDpi(this);
    const QWidget* page = innerTabs_->currentWidget();
    // 98 % of the page's width leaves a 1 % margin on each side, because x below is (page width -
    // width) / 2.
    const int width = static_cast<int>(0.98 * page->width());
    const int spare = TwipsToPixels(spareTwips, dpi);
    const int last = g.cols() - 1;
    ShrinkTypeToFit(g, last, spare, width, fontStep, TwipsToPixels(120, dpi));
    const int inside = width - 2 * g.frameWidth() - g.verticalScrollBar()->sizeHint().width();
    // Spare width is shared out by integer division. For example, 50 pixels over 4 columns adds 12
    // to each, and 2 pixels stay unused.
    const int left = inside - SumOfWidths(g, 0, last);
    if (left > 0) {
        for (int c = 0; c <= last; ++c)
            g.setColWidth(c, g.colWidth(c) + left / (last + 1));
    }
    // Every row in view when the page has room for it.
    const double innerHeight = PixelsToTwips(innerTabs_->height(), dpi);
    // The taller of the header row and the first body row, so a grid with only a header still has
    // a row height.
    const int rowHeight = std::max(g.rowHeight(0), g.rows() > 1 ? g.rowHeight(1) : 0);
    const double height = GridHeight(PixelsToTwips(rowHeight, dpi), g.rows(), extraTwips, innerHeight);
    g.setGeometry((page->width() - width) / 2, TwipsToPixels(60, dpi), width,
                  std::max(TwipsToPixels(height, dpi) + 2 * g.frameWidth(), rowHeight));
}

void LeastCostTab::fitConstraintsGrid()
{
    // Constraints shrink in 1-point steps with 400 spare twips and an extra height of 100 *
    // scale_; the ration grid shrinks in 2-point steps with no spare width and an extra of 100.
    fitGrid(*constraints_, 1, 400, 100 * scale_);
}

void LeastCostTab::fitRationGrid()
{
    fitGrid(*ration_, 2, 0, 100);
}

// --- Ration restores ---

void LeastCostTab::showAmount(int row, float kgDM)
{
    // row is both the grid row and the 1-based feed index. Only the name and amount are written;
    // the limits stay as they are.
    const FeedClass& feed = *context_.sim.FeedsCollection.at(row);
    ration_->setText(row, kFeedNameColumn, feed.FeedName);
    ration_->setText(row, kValueColumn, AmountText(kgDM, feed, context_.sim));
}

// Every feed row the grid has.
void LeastCostTab::showAmounts()
{
    const AnimalGroupClass* group = currentGroup();
    if (!group)
        return;
    const FeedCollection& feeds = context_.sim.FeedsCollection;
    // Limited to the feed rows the grid has, so neither a short grid nor the Total row is written
    // past.
    const int n = std::min(feeds.size(), ration_->rows() - 1);
    for (int i = 1; i <= n; ++i)
        showAmount(i, group->QtyFed.at(feeds.at(i)->FeedName));
}

// The set-up ration back in the group and the grid, the limits at their
// set-up values.
void LeastCostTab::Reset()
{
    if (AnimalGroupClass* group = currentGroup()) {
        // ResetRation puts the set-up amounts into the group and resets rations_, so the next
        // failed run puts the set-up ration back.
        showRationRows(ResetRation(context_.sim, *group, rations_));
        shell_.RationReplaced(context_.sim.CurrentGroupName);
    }
    // A successful run's total and balances belong to its ration, not to this one.
    ration_->setRows(context_.sim.FeedsCollection.size() + 1);
    fitRationGrid();
    FillConstraintBalances();
}

// --- The run ---

void LeastCostTab::RunOptimization()
{
    // running_ is true between startRun and endRun; a call in that time returns at once.
    if (running_ || !currentGroup())
        return;
    // An edit still open ends first; one refused keeps the run from starting.
    if (!CommitOpenEdits(*this))
        return;
    // The wait cursor and the host last for the whole call, including the messages told after the
    // engine.
    WaitCursor wait;
    RunHost host(*this);
    // The result's rations replace rations_: after a success last holds the ration found; a
    // refusal gives back what was passed in.
    rations_ = RunLeastCost(context_.sim, context_.model, tabTexts(), rations_, context_.dialogs, host).rations;
}

void LeastCostTab::startRun()
{
    running_ = true;
    progress_->clear();
    progress_->show();
    // Cuts off a Total row left from an earlier successful run.
    ration_->setRows(context_.sim.FeedsCollection.size() + 1);
}

void LeastCostTab::endRun()
{
    progress_->clear();
    progress_->hide();
    running_ = false;
}

void LeastCostTab::showTotal(const std::string& total)
{
    const int n = context_.sim.FeedsCollection.size();
    // Header, n feed rows, and the Total row at n + 1; its name and value cells are set in bold.
    ration_->setRows(n + 2);
    ration_->setText(n + 1, kFeedNameColumn, kTotalRowName);
    ration_->setText(n + 1, kValueColumn, total);
    ration_->setCellBold(n + 1, 0, n + 1, 1, true);
    // The row count has changed, so the grid's height is fitted again.
    fitRationGrid();
}

// --- Group, Edit Ration, factors ---

void LeastCostTab::ChooseGroup(const std::string& name)
{
    // The tab is set up again only when the switch to the new group went through.
    if (SwitchOptimizerGroup(context_, shell_, *groups_, name, OptimizerCaller("cboLPAnimalGroup_Click")))
        SetUp();
}

void LeastCostTab::EditRation()
{
    // GroupInputTab is set before the move to the Groups screen.
    context_.sim.GroupInputTab = kGroupsRationTab;
    const std::string r = shell_.MoveTo("Groups");
    // On "OK" the buttons are set up for "Groups"; otherwise for whatever MoveTo returned.
    shell_.SetUpButtons(r == "OK" ? "Groups" : r);
    if (context_.sim.ShowTree)
        shell_.SelectCurrentTreeNode();
}

void LeastCostTab::StoreFactors()
{
    // Stores the grid's texts as they stand; text still being typed in a cell is not included
    // here.
    if (AnimalGroupClass* group = currentGroup())
        zorv::StoreFactors(constraintTexts(), *group, switches_.ndfHeld, style());
}

void LeastCostTab::writeTypedFactors(Simulation& sim) const
{
    AnimalGroupPtr* group = sim.AnimalGroupsCollection.find(sim.CurrentGroupName);
    if (group == nullptr)
        return;
    ConstraintTexts texts = constraintTexts();
    const int row = constraints_->editRow();
    const int col = constraints_->editCol();
    // Text still being typed in a Lower or Upper cell is included only when CheckFactorEdit
    // accepts it, in its after-edit form; otherwise the grid's text stands.
    if (constraints_->isEditing() && row >= 1 && (col == kLowerColumn || col == kUpperColumn)) {
        const std::string typed = constraints_->editText().toStdString();
        if (CheckFactorEdit(texts, row, col, typed, style()).accepted)
            (col == kLowerColumn ? RowTexts(texts, row).lower : RowTexts(texts, row).upper) =
                FactorCellAfterEdit(typed, style());
    }
    zorv::StoreFactors(texts, **group, switches_.ndfHeld, style());
}

// --- Grid events ---

void LeastCostTab::constraintBeforeEdit(GridBeforeEdit& edit)
{
    // The header row and the Use column are never cancelled here; any other cell is editable as
    // FactorCellEditable decides.
    if (edit.row < 1 || edit.col == kUseColumn)
        return;
    edit.cancel = !FactorCellEditable(constraintTexts(), edit.row, edit.col);
}

void LeastCostTab::constraintValidateEdit(GridValidateEdit& edit)
{
    const EditCheck check =
        CheckFactorEdit(constraintTexts(), edit.row, edit.col, constraints_->editText().toStdString(), style());
    // A message can come with an accepted edit as well as a refused one; only accepted decides
    // whether the edit is cancelled.
    if (check.message)
        context_.dialogs.message(*check.message);
    edit.cancel = !check.accepted;
}

void LeastCostTab::constraintAfterEdit(int row, int col)
{
    if (row < 1)
        return;
    if (col != kUseColumn) {
        // A Lower or Upper cell is rewritten in its after-edit form.
        constraints_->setText(row, col, FactorCellAfterEdit(constraints_->text(row, col).toStdString(), style()));
        return;
    }
    ConstraintTexts texts = constraintTexts();
    // A Use switch can change other cells of the texts, so the whole grid is rewritten from them.
    SwitchConstraintRow(texts, switches_, row, style());
    showConstraintTexts(texts);
}

void LeastCostTab::rationBeforeEdit(GridBeforeEdit& edit)
{
    // The check sees every feed row's texts; any message it gives is shown before the edit is
    // cancelled or allowed.
    const EditCheck check = CheckLimitEditStart(rationRows(), edit.row, edit.col);
    if (check.message)
        context_.dialogs.message(*check.message);
    edit.cancel = !check.accepted;
}

void LeastCostTab::rationValidateEdit(GridValidateEdit& edit)
{
    const std::vector<FeedRowTexts> rows = rationRows();
    // The header and Total rows pass without a check.
    if (edit.row < 1 || edit.row > static_cast<int>(rows.size()))
        return;
    edit.cancel = !LimitEditAccepted(rows[static_cast<std::size_t>(edit.row - 1)], edit.col,
                                     ration_->editText().toStdString(), style());
}

void LeastCostTab::rationAfterEdit(int row, int col)
{
    // Only the Min and Max cells are reformatted after an edit.
    if (col == kMinColumn || col == kMaxColumn)
        ration_->setText(row, col, LimitCellAfterEdit(ration_->text(row, col).toStdString(), style()));
}

} // namespace zorv
