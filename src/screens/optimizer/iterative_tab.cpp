#include "screens/optimizer/iterative_tab.h"

#include "model/group_output_computations.h"
#include "platform/grid/grid.h"
#include "screens/optimizer/iterative_layout_view.h"
#include "screens/optimizer/optimizer_group_switch.h"
#include "shell/event_handler.h"
#include "shell/shell_services.h"
#include "shell/widget_twips.h"
#include "shell/work_lock.h"

#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <optional>

namespace zorv {

// The search's and the benchmark's way to the tab and the program: the error
// routine, the progress bar, the lock that lets only Cancel through while
// the search runs, and the Cancel button's flag.
class IterativeTab::SearchHost final : public GridSearchRunHost {
  public:
    explicit SearchHost(IterativeTab& tab) : tab_(tab) {}

    void ReportModelError(const ProgramError& error, const std::string& groupName) override
    {
        ReportModelErrorsTo(tab_.context_.errorTrap)(error, groupName);
    }
    void SearchStarts() override
    {
        tab_.cancelRequested_ = false;
        tab_.setSearching(true);
        // Only Cancel stays live; a request to close the program cancels.
        lock_.emplace(
            tab_.shell_, tab_.cancel_, [this] { tab_.cancelRequested_ = true; }, tab_.progress_);
    }
    void ShowProgress(std::int32_t value, std::int32_t maximum) override
    {
        tab_.progress_->setMaximum(std::max(maximum, 1));
        tab_.progress_->setValue(value);
    }
    void ProcessEvents() override
    {
        if (lock_)
            lock_->letEventsRun();
    }
    bool CancelRequested() override { return tab_.cancelRequested_; }
    void RationPutIn() override { tab_.shell_.RationReplaced(tab_.context_.sim.CurrentGroupName); }
    // What a turn costs is the bar's painting: with only Cancel live the
    // events take next to nothing. The rehearsal paints the bar off the
    // screen at its size.
    void RehearseEventTurn() override
    {
        const QProgressBar& bar = *tab_.progress_;
        QImage image(bar.size() * bar.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(bar.devicePixelRatio());
        tab_.progress_->render(&image);
    }
    void SearchEnds() override { lock_.reset(); }

  private:
    IterativeTab& tab_;
    std::optional<WorkLock> lock_;
};

IterativeTab::IterativeTab(ShellContext& context, ShellServices& shell, QWidget* parent)
    : OptimizerTab(context, shell, "IterativeOptimization", parent)
{
    buildControls();
    connectHandlers();
}

void IterativeTab::buildControls()
{
    const auto label = [this](const char* name, const QString& caption) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    const auto grid = [this](const char* name) {
        auto* g = new Grid(this);
        g->setObjectName(QString::fromLatin1(name));
        g->setScrollBars(GridScrollBars::Vertical);
        g->setFixedRows(1);
        g->setEditMode(GridEditMode::KeyboardMouse);
        g->setAllowUserResizing(false);
        return g;
    };
    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    groupLabel_ = label("lblAnimalGroup", tr("Animal Group"));
    groups_ = new QComboBox(this);
    groups_->setObjectName(QStringLiteral("cboAnimalGroup"));
    groups_->setMinimumContentsLength(24);
    rationLabel_ = label("lblRation", tr("Ration"));
    rationLabel_->setAlignment(Qt::AlignCenter);
    feeds_ = grid("grdFeeds");
    feeds_->setFixedCols(2); // the feed's name and the value found
    constraintsLabel_ = label("lblConstraints", tr("Constraints"));
    constraintsLabel_->setAlignment(Qt::AlignCenter);
    constraints_ = grid("grdConstraints");
    constraints_->setFixedCols(0);
    cancel_ = button("cmdCancel", tr("Cancel"));
    cancel_->hide();
    cancel_->setEnabled(false);
    listLabel_ = label("lblConstraintsList", tr("Constraints List"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstConstraints"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setAcceptDrops(true);
    list_->viewport()->setAcceptDrops(true);
    list_->viewport()->installEventFilter(this);
    optimize_ = button("cmdOptimize", tr("&Run Optimization"));
    reset_ = button("cmdReset", tr("&Reset"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("OptimizationProgress"));
    progress_->setTextVisible(false);
    progress_->hide();
    // Both grids have their columns from the start: the layout sizes them.
    fillFeeds(nullptr);
    showConstraintRows();
}

void IterativeTab::connectHandlers()
{
    const ControlSite site = controls();
    ConnectCommand(site, *optimize_, "cmdOptimize_Click", CommandKind::Move, [this] { RunOptimization(); });
    // The search's Cancel leaves what is being typed as it is.
    ConnectUnconfirmed(site, *cancel_, "cmdCancel_Click", [this] { CancelSearch(); });
    ConnectCommand(site, *reset_, "cmdReset_Click", CommandKind::Move, [this] { Reset(); });
    connectGroupList(*groups_, "cboAnimalGroup_Click", [this](const std::string& name) { ChooseGroup(name); });
    ConnectGrid(site, *feeds_);
    ConnectGrid(site, *constraints_);
    connect(feeds_, &Grid::beforeEdit, this,
            [this](GridBeforeEdit& e) { handle("grdFeeds_BeforeEdit", [&] { feedsBeforeEdit(e); }); });
    connect(feeds_, &Grid::validateEdit, this,
            [this](GridValidateEdit& e) { handle("grdFeeds_ValidateEdit", [&] { feedsValidateEdit(e); }); });
    connect(constraints_, &Grid::beforeEdit, this, [this](GridBeforeEdit& e) {
        handle("grdConstraints_BeforeEdit", [&] { constraintsBeforeEdit(e); });
    });
    connect(constraints_, &Grid::validateEdit, this, [this](GridValidateEdit& e) {
        handle("grdConstraints_ValidateEdit", [&] { constraintsValidateEdit(e); });
    });
    // A drag of a constraint, to its drop, is one command.
    ConnectSignal(site, *constraints_, &Grid::mouseDown, "grdConstraints_MouseDown",
                  [this](const GridMouse& m) { startDragFromGrid(m); });
    connect(constraints_, &Grid::labelDropped, this, [this](const GridLabelDrop& drop) {
        handle("grdConstraints_DragDrop", [&] { DropOnConstraintsGrid(drop.label); });
    });
    ConnectSignal(site, *list_, &QListWidget::itemPressed, "lstConstraints_MouseDown", [this] { startDragFromList(); });
    listDrop_ = ConnectDrops(site, *list_, "lstConstraints_DragDrop");
}

const AnimalGroupResults* IterativeTab::evaluateCurrentGroup()
{
    AnimalGroupClass* group = currentGroup();
    if (!group || modelRun(context_.sim.CurrentGroupName, "FillConstraintInfo") != kModelRunOK)
        return nullptr;
    return group;
}

// --- Set-up ---

void IterativeTab::SetUp()
{
    Trapped(kOptimizerModule, "BFSetUp", [&] {
        Simulation& sim = context_.sim;
        fillGroups();
        AnimalGroupClass* group = currentGroup();
        fillFeeds(group);
        lastRation_.clear();
        if (group)
            lastRation_.assign(group->QtyFed.begin(), group->QtyFed.end());
        if (firstSetUp_)
            startConstraints();
        else if (!chosen_.empty())
            refreshConstraints();
        else
            fillConstraintsList();
        layOut();
        SearchHost host(*this);
        benchMark_ = group ? SearchBenchMark(sim, context_.model, sim.CurrentGroupName, host) : SearchCosts{};
        firstSetUp_ = false;
    });
}

void IterativeTab::fillGroups()
{
    fillGroupList(*groups_);
}

void IterativeTab::fillFeeds(const AnimalGroupClass* group)
{
    const Simulation& sim = context_.sim;
    const FeedCollection& feeds = sim.FeedsCollection;
    Grid& g = *feeds_;
    g.setRedraw(false);
    g.setRows(feeds.size() + 1);
    g.setCols(kRangeColumnCount);
    const auto headers = FeedRangeHeaders(sim.Metric);
    for (int c = 0; c < kRangeColumnCount; ++c) {
        g.setText(0, c, headers[static_cast<std::size_t>(c)]);
        g.setColumnAlignment(c, GridAlignment::Center);
    }
    g.setCellBold(0, 0, 0, kRangeColumnCount - 1, true);
    const std::vector<FeedRangeTexts> rows = FeedRangesAtSetUp(sim, group);
    for (std::size_t i = 0; i < rows.size(); ++i)
        showFeedRow(static_cast<int>(i) + 1, rows[i]);
    g.setRedraw(true);
}

void IterativeTab::startConstraints()
{
    chosen_.clear();
    showConstraintRows();
    fillConstraintsList();
}

// Each chosen constraint is evaluated again for the group now current: its
// bounds 10 % either side of the value, no final value yet.
void IterativeTab::refreshConstraints()
{
    const AnimalGroupResults* results = evaluateCurrentGroup();
    for (ConstraintEntry& entry : chosen_)
        RefreshConstraint(entry, results, false, style());
    showConstraintRows();
}

void IterativeTab::fillConstraintsList()
{
    list_->clear();
    for (const std::string& name : AllConstraintNames())
        list_->addItem(Text(name));
}

// The chosen constraints, then one empty row to drop the next one on.
void IterativeTab::showConstraintRows()
{
    Grid& g = *constraints_;
    g.setRedraw(false);
    g.setCols(kConstraintColumnCount);
    g.setRows(static_cast<int>(chosen_.size()) + 2);
    for (int c = 0; c < kConstraintColumnCount; ++c) {
        g.setText(0, c, kConstraintGridHeaders[static_cast<std::size_t>(c)]);
        g.setColumnAlignment(c, GridAlignment::Center);
    }
    g.setCellBold(0, 0, 0, kConstraintColumnCount - 1, true);
    for (std::size_t j = 0; j < chosen_.size(); ++j) {
        const ChosenConstraintTexts texts = ChosenConstraintRow(chosen_[j], style());
        for (int c = 0; c < kConstraintColumnCount; ++c)
            g.setText(static_cast<int>(j) + 1, c, texts[static_cast<std::size_t>(c)]);
    }
    for (int c = 0; c < kConstraintColumnCount; ++c)
        g.setText(g.rows() - 1, c, QString());
    g.setRedraw(true);
    layOut();
}

// A constraint just chosen: it takes the empty row, and a new empty row
// follows. The rows above keep what the user typed in them.
void IterativeTab::appendConstraintRow()
{
    Grid& g = *constraints_;
    const int row = static_cast<int>(chosen_.size());
    g.setRows(row + 2);
    const ChosenConstraintTexts texts = ChosenConstraintRow(chosen_.back(), style());
    for (int c = 0; c < kConstraintColumnCount; ++c) {
        g.setText(row, c, texts[static_cast<std::size_t>(c)]);
        g.setText(row + 1, c, QString());
    }
    layOut();
}

// A constraint given back: its row goes and the rows below move up, each
// with the texts it shows.
void IterativeTab::removeConstraintRow(int row)
{
    Grid& g = *constraints_;
    for (int r = row; r + 1 < g.rows(); ++r) {
        for (int c = 0; c < kConstraintColumnCount; ++c)
            g.setText(r, c, g.text(r + 1, c));
    }
    g.setRows(g.rows() - 1);
    layOut();
}

// --- Grid texts ---

GridSearchTabTexts IterativeTab::gridTexts() const
{
    GridSearchTabTexts texts;
    texts.ranges = feedRows();
    for (std::size_t j = 0; j < chosen_.size(); ++j)
        texts.constraints.push_back(constraintRow(static_cast<int>(j) + 1));
    return texts;
}

std::vector<FeedRangeTexts> IterativeTab::feedRows() const
{
    std::vector<FeedRangeTexts> rows;
    for (int r = 1; r < feeds_->rows(); ++r) {
        FeedRangeTexts texts;
        for (int c = 0; c < kRangeColumnCount; ++c)
            texts[static_cast<std::size_t>(c)] = feeds_->text(r, c).toStdString();
        rows.push_back(std::move(texts));
    }
    return rows;
}

ChosenConstraintTexts IterativeTab::constraintRow(int row) const
{
    ChosenConstraintTexts texts;
    for (int c = 0; c < kConstraintColumnCount; ++c)
        texts[static_cast<std::size_t>(c)] = constraints_->text(row, c).toStdString();
    return texts;
}

void IterativeTab::showFeedRow(int row, const FeedRangeTexts& texts)
{
    for (int c = 0; c < kRangeColumnCount; ++c)
        feeds_->setText(row, c, texts[static_cast<std::size_t>(c)]);
}

// --- Layout ---

void IterativeTab::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

// The feed ranges in smaller type until their columns fit the page, down to
// 8 points; the Value, Min, Max and Step columns as wide as their headings;
// the feed names take what is left.
void IterativeTab::fitFeeds()
{
    Grid& g = *feeds_;
    const double dpi = LogicalDpi(this);
    const int spare = TwipsToPixels(400, dpi);
    const int room = width() - TwipsToPixels(300, dpi);
    const int last = kRangeColumnCount - 1;
    ShrinkTypeToFit(g, last, spare, room, 1);
    QFont bold(g.fontName());
    bold.setPointSizeF(g.fontSize());
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (int c = 1; c <= last; ++c)
        g.setColWidth(c, metrics.horizontalAdvance(g.text(0, c) + QStringLiteral("   ")));
    const int others = SumOfWidths(g, 1, last);
    if (SumOfWidths(g, 0, last) + spare > room)
        g.setColWidth(0, std::max(room - spare - others, metrics.horizontalAdvance(QStringLiteral("M"))));
}

void IterativeTab::fitConstraints()
{
    Grid& g = *constraints_;
    g.setFontSize(feeds_->fontSize());
    g.setCellFontSize(0, 0, 0, kConstraintColumnCount - 1, feeds_->fontSize());
    const int inside = g.width() - 2 * g.frameWidth();
    g.setColWidth(0, static_cast<int>(kConstraintNameShare * inside + 0.5));
    for (int c = 1; c < kConstraintColumnCount; ++c)
        g.setColWidth(c, static_cast<int>(kConstraintValueShare * inside + 0.5));
}

void IterativeTab::layOut()
{
    fitFeeds();
    const int rowHeight = feeds_->rowHeight(0);

    IterativeLayoutInput in;
    static_cast<TabHeadSizes&>(in) = headSizes(*groupLabel_, *groups_);
    in.feedGridHeight = twips(rowHeight * feeds_->rows()) + 300;
    in.minimumGridHeight = twips(rowHeight * 2) + 300;
    in.constraintGridHeight = twips(rowHeight * constraints_->rows()) + 300;
    const QSize cancel = cancel_->sizeHint();
    in.cancelWidth = twips(cancel.width());
    in.cancelHeight = twips(cancel.height());
    const QSize button = optimize_->sizeHint().expandedTo(QSize(pixels(1980), pixels(450)));
    in.buttonWidth = twips(button.width());
    in.buttonHeight = twips(button.height());
    in.progressHeight = twips(progress_->sizeHint().height());
    in.searching = searching_;

    const IterativeLayout out = LayOutIterativeTab(in);
    place(groupLabel_, out.groupLabel);
    place(groups_, out.groups);
    place(rationLabel_, out.rationLabel);
    place(feeds_, out.feeds);
    place(constraintsLabel_, out.constraintsLabel);
    place(constraints_, out.constraints);
    place(cancel_, out.cancel);
    place(listLabel_, out.listLabel);
    place(list_, out.list);
    place(optimize_, out.run);
    place(reset_, out.reset);
    place(progress_, out.progress);
    // The feed names take the grid's width beyond its columns.
    const QScrollBar* bar = feeds_->verticalScrollBar();
    const int inside = feeds_->width() - 2 * feeds_->frameWidth() - (bar->isVisible() ? bar->width() : 0);
    const int beyond = inside - SumOfWidths(*feeds_, 0, kRangeColumnCount - 1);
    if (beyond > 0)
        feeds_->setColWidth(0, feeds_->colWidth(0) + beyond);
    fitConstraints();
}

// --- Constraints by drag and drop ---

void IterativeTab::startDragFromList()
{
    const QListWidgetItem* item = list_->currentItem();
    if (!item || !item->isSelected() || searching_)
        return;
    const QRect rect = list_->visualItemRect(item);
    const int width = static_cast<int>(1.25 * list_->fontMetrics().horizontalAdvance(item->text()));
    const QRect outline(rect.left(), rect.top(), width, rect.height());
    StartLabelDrag(list_->viewport(), DragLabel{QString::fromLatin1(kFromConstraintsList), item->text()}, outline,
                   list_->viewport()->mapFromGlobal(QCursor::pos()));
}

void IterativeTab::startDragFromGrid(const GridMouse& mouse)
{
    if (searching_ || mouse.col != kConstraintNameColumn || mouse.row < 1 ||
        mouse.row > static_cast<int>(chosen_.size()))
        return;
    const QRect cell = constraints_->cellRect(mouse.row, kConstraintNameColumn);
    StartLabelDrag(constraints_, DragLabel{QString::fromLatin1(kFromConstraintsGrid),
                                           constraints_->text(mouse.row, kConstraintNameColumn)},
                   cell, mouse.pos);
}

bool IterativeTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != list_->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* move = static_cast<QDragMoveEvent*>(event);
        if (DragLabelFrom(move->mimeData())) {
            move->setDropAction(Qt::MoveAction);
            move->accept();
            return true;
        }
        return false;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const std::optional<DragLabel> label = DragLabelFrom(drop->mimeData());
        if (!label)
            return false;
        drop->setDropAction(Qt::MoveAction);
        drop->accept();
        listDrop_([&] { DropOnConstraintsList(*label); });
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// A constraint dragged from the list: it is evaluated for the group (one
// model run) and takes the empty row; a new empty row follows.
void IterativeTab::DropOnConstraintsGrid(const DragLabel& label)
{
    if (label.tag != QLatin1String(kFromConstraintsList))
        return;
    QListWidgetItem* item = list_->currentItem();
    if (!item || !item->isSelected())
        return;
    Trapped(kOptimizerModule, "AddConstraint", [&] {
        chosen_.push_back(ChosenConstraint(item->text().toStdString(), evaluateCurrentGroup(), style()));
    });
    delete list_->takeItem(list_->row(item));
    appendConstraintRow();
}

// A chosen constraint dragged back: its row goes, the rows below move up
// and its name is added at the end of the list.
void IterativeTab::DropOnConstraintsList(const DragLabel& label)
{
    if (label.tag != QLatin1String(kFromConstraintsGrid))
        return;
    const std::optional<std::size_t> removed = RemoveConstraint(chosen_, label.text.toStdString());
    if (!removed)
        return;
    list_->addItem(label.text);
    removeConstraintRow(static_cast<int>(*removed) + 1);
}

// --- The commands ---

void IterativeTab::setSearching(bool searching)
{
    searching_ = searching;
    progress_->setVisible(searching);
    optimize_->setVisible(!searching);
    optimize_->setEnabled(!searching);
    reset_->setVisible(!searching);
    reset_->setEnabled(!searching);
    cancel_->setVisible(searching);
    cancel_->setEnabled(searching);
    if (searching)
        progress_->setValue(0);
    layOut(); // room for Cancel and the progress bar, or none
}

void IterativeTab::RunOptimization()
{
    if (searching_ || !currentGroup())
        return;
    // An edit still open ends first; one refused keeps the search from starting.
    if (!CommitOpenEdits(*this))
        return;
    struct EndOfSearch {
        IterativeTab& tab;
        ~EndOfSearch()
        {
            if (tab.searching_)
                tab.setSearching(false);
        }
    } endOfSearch{*this};
    // The group is fed nothing before "Begin Optimizer?" is answered; from
    // then until the search has fed it the ration found, or left it as it
    // was, the work lock's scope has the system's end write it as it was.
    SearchHost host(*this);
    const GridSearchRunResult result =
        RunGridSearch(context_.sim, context_.model, gridTexts(), benchMark_, context_.dialogs, host);
    if (result.end != GridSearchRunEnd::Searched)
        return;
    chosen_ = result.chosen;
    if (result.search.outcome == GridSearchOutcome::Found)
        showRationFound(result.search.ration);
}

// The amounts found in the Value column, the constraints' final values.
void IterativeTab::showRationFound(const std::vector<float>& ration)
{
    for (std::size_t i = 0; i < ration.size(); ++i)
        feeds_->setText(static_cast<int>(i) + 1, kRangeValueColumn,
                        RangeAmountText(ration[i], context_.sim.Metric, style()));
    showConstraintRows();
}

// The ration of the set-up back in the group and in the grid, each feed's
// range closed on its amount again; the group's results are that ration's
// again, as the least-cost tab's Reset leaves them.
void IterativeTab::Reset()
{
    AnimalGroupClass* group = currentGroup();
    const FeedCollection& feeds = context_.sim.FeedsCollection;
    const int n = std::min({feeds.size(), static_cast<int>(lastRation_.size()), feeds_->rows() - 1});
    for (int i = 1; i <= n; ++i) {
        const float amount = lastRation_[static_cast<std::size_t>(i - 1)];
        showFeedRow(i, FeedRangeAtReset(feeds.at(i)->FeedName, amount, context_.sim.Metric, style()));
        if (group)
            group->QtyFed.at(i) = amount;
    }
    if (!group)
        return;
    shell_.RationReplaced(context_.sim.CurrentGroupName);
    modelRun(context_.sim.CurrentGroupName, "cmdReset_Click");
}

void IterativeTab::ChooseGroup(const std::string& name)
{
    if (SwitchOptimizerGroup(context_, shell_, *groups_, name, OptimizerCaller("cboAnimalGroup_Click")))
        SetUp();
}

// --- Grid events ---

void IterativeTab::feedsBeforeEdit(GridBeforeEdit& edit)
{
    edit.cancel = !FeedRangeCellEditable(edit.row, edit.col);
}

void IterativeTab::feedsValidateEdit(GridValidateEdit& edit)
{
    const std::vector<FeedRangeTexts> rows = feedRows();
    if (edit.row < 1 || edit.row > static_cast<int>(rows.size()))
        return;
    edit.cancel = !FeedRangeEntryAccepted(rows[static_cast<std::size_t>(edit.row - 1)], edit.col,
                                          feeds_->editText().toStdString(), style());
}

void IterativeTab::constraintsBeforeEdit(GridBeforeEdit& edit)
{
    edit.cancel = !ConstraintCellEditable(edit.row, edit.col, static_cast<int>(chosen_.size()));
}

void IterativeTab::constraintsValidateEdit(GridValidateEdit& edit)
{
    if (edit.row < 1 || edit.row >= constraints_->rows())
        return;
    edit.cancel = !ConstraintBoundAccepted(constraintRow(edit.row), edit.col,
                                           constraints_->editText().toStdString(), style());
}

} // namespace zorv
