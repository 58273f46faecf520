#include "screens/inputs/edit_inputs_window.h"

#include "core/text_encoding.h"
#include "platform/grid/grid.h"
#include "screens/inputs/edit_inputs_view.h"
#include "shell/dispatcher.h"
#include "shell/event_handler.h"
#include "shell/main_window.h"
#include "shell/model_call.h"
#include "shell/shell_services.h"
#include "shell/command_binder.h"
#include "shell/widget_twips.h"
#include "shell/window_geometry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace zorv {
namespace {

using namespace inputs;

// Room to spare in each column once the grid has rows.
constexpr int kColumnSpareTwips = 200;

QFont CaptionFont(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

// Copies the cells into the grid and lays it out: headers bold at the font
// size, every column centred and fitted to its texts.
void ShowCells(Grid& grid, const EditedCells& cells, int fontSize)
{
    const CellsLayout layout = LayoutOf(cells);
    grid.setRedraw(false);
    grid.setRows(cells.rows());
    grid.setCols(cells.cols());
    grid.setFixedRows(layout.fixedRows);
    grid.setFixedCols(layout.fixedCols);
    grid.setFontSize(fontSize);
    for (int row = 0; row < cells.rows(); ++row) {
        for (int col = 0; col < cells.cols(); ++col)
            grid.setText(row, col, cells.text(row, col));
    }
    const int last = cells.cols() - 1;
    for (int col = 0; col <= last; ++col)
        grid.setColumnAlignment(col, GridAlignment::Center);
    grid.setCellBold(0, 0, 0, last, true);
    grid.setCellFontSize(0, 0, 0, last, fontSize);
    const int spare = layout.spareRoom ? TwipsToPixels(kColumnSpareTwips, LogicalDpi(&grid)) : 0;
    grid.autoSize(0, last, spare);
    grid.setRedraw(true);
}

// A grid's header row, the total of its other rows (wide enough for any
// number of rows at any size) and its frame with `extra` pixels.
GridRows RowsOf(const Grid& grid, int extra)
{
    GridRows rows;
    for (int row = 1; row < grid.rows(); ++row)
        rows.others += grid.rowHeight(row);
    rows.header = grid.rows() > 0 ? grid.rowHeight(0) : 0;
    rows.frame = 2 * grid.frameWidth() + extra;
    return rows;
}

} // namespace

EditInputsWindow::EditInputsWindow(ShellContext& context, ShellServices& shell, QWidget* parent)
    : QDialog(parent), context_(context), shell_(shell)
{
    setObjectName(QString::fromLatin1(kWindowName));
    setWindowTitle(QString::fromLatin1(kWindowCaption));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setSizeGripEnabled(true);
    // The program ends (its exit already asked and saved): the window goes
    // with it, its edits dropped, without a question of its own.
    if (auto* main = qobject_cast<MainWindow*>(parent)) {
        connect(main, &MainWindow::programEnding, this, [this] {
            okToUnload_ = true;
            close();
        });
    }
    RunHandler(context_.errorTrap, kWindowName, "Form_Load", [&] {
        buildLayout();
        connectGrids();
        PlaceWorkWindow(*this, context_.store);
        fontSize_ = kStandardFontSize;
        showFontSize();
        fillAgain();
    });
}

void EditInputsWindow::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    groupLabel_ = new QLabel(QString::fromLatin1(kGroupDataCaption), this);
    groupLabel_->setObjectName(QStringLiteral("lblGroupData"));
    feedLabel_ = new QLabel(QString::fromLatin1(kFeedDataCaption), this);
    feedLabel_->setObjectName(QStringLiteral("lblFeedData"));
    for (QLabel* label : {groupLabel_, feedLabel_}) {
        label->setFont(CaptionFont(true));
        label->setAlignment(Qt::AlignCenter);
    }
    groupGrid_ = new Grid(this);
    groupGrid_->setObjectName(QStringLiteral("grdGroups"));
    feedGrid_ = new Grid(this);
    feedGrid_->setObjectName(QStringLiteral("grdFeeds"));
    for (Grid* grid : {groupGrid_, feedGrid_}) {
        grid->setEditMode(GridEditMode::KeyboardMouse);
        grid->setFontName(QStringLiteral("Arial"));
        // Their heights are the window's to share out (placeGrids).
        grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    }

    auto* sizeLabel = new QLabel(QString::fromLatin1(kFontSizeCaption), this);
    sizeLabel->setObjectName(QStringLiteral("lblFontSize"));
    sizeLabel->setFont(CaptionFont(true));
    fontSizes_ = new QComboBox(this);
    fontSizes_->setObjectName(QStringLiteral("cboFontSize"));
    fontSizes_->setFont(CaptionFont(false));
    for (const int size : kFontSizes)
        fontSizes_->addItem(QString::number(size));
    return_ = new QPushButton(QString::fromLatin1(kReturnCaption), this);
    return_->setObjectName(QStringLiteral("cmdReturn"));
    cancel_ = new QPushButton(QString::fromLatin1(kCancelCaption), this);
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* button : {return_, cancel_}) {
        button->setFont(CaptionFont(true));
        button->setAutoDefault(false); // Enter belongs to the grids
        button->setMinimumSize(TwipsSize(1500, 400, this));
    }

    // The grids take the window's width and the height its other controls
    // leave; the size list and the buttons stand under them.
    layout->addWidget(groupLabel_);
    layout->addWidget(groupGrid_);
    gap_ = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addSpacerItem(gap_);
    layout->addWidget(feedLabel_);
    layout->addWidget(feedGrid_);
    sizeRow_ = new QHBoxLayout;
    sizeRow_->addStretch(1);
    sizeRow_->addWidget(sizeLabel);
    sizeRow_->addWidget(fontSizes_);
    sizeRow_->addStretch(1);
    layout->addLayout(sizeRow_);
    // The free width lies 3 : 2 : 3 around and between the buttons.
    buttonRow_ = new QHBoxLayout;
    buttonRow_->addStretch(3);
    buttonRow_->addWidget(return_);
    buttonRow_->addStretch(2);
    buttonRow_->addWidget(cancel_);
    buttonRow_->addStretch(3);
    layout->addLayout(buttonRow_);

    // A new size and Return store the window's edits, with the main
    // window's screen's: what is being typed there is taken first. Cancel
    // drops the window's edits and leaves the main window's as they are.
    const ControlSite controls{this, shell_, [this](const char* procedure, const std::function<void()>& body) {
                                   RunHandler(context_.errorTrap, kWindowName, procedure, body);
                               }};
    ConnectChoice(
        controls, *fontSizes_, ComboChoice::Activated, "cboFontSize_Click",
        [this](int index) { fontSizeChosen(index); }, [this] { showFontSize(); });
    ConnectCommand(controls, *return_, "cmdReturn_Click", CommandKind::Move, [this] { returnClicked(); });
    ConnectUnconfirmed(controls, *cancel_, "cmdCancel_Click", [this] { cancelClicked(); });
    ConnectGrid(controls, *groupGrid_);
    ConnectGrid(controls, *feedGrid_);
}

void EditInputsWindow::connectGrids()
{
    connect(groupGrid_, &Grid::beforeEdit, this, [this](GridBeforeEdit& edit) {
        RunHandler(context_.errorTrap, kWindowName, "grdGroups_BeforeEdit", [&] {
            const BeforeEditAnswer answer = groups_.beforeEdit(edit.row, edit.col);
            if (answer.mixFeedRefused)
                context_.dialogs.inform(kMixFeedText, kMixFeedTitle, MessageIcon::Information);
            edit.cancel = answer.refuse;
            edit.list = QString::fromStdString(answer.list);
        });
    });
    connect(groupGrid_, &Grid::validateEdit, this, [this](GridValidateEdit& edit) {
        RunHandler(context_.errorTrap, kWindowName, "grdGroups_ValidateEdit", [&] {
            edit.cancel = !groups_.accepts(edit.row, edit.col, groupGrid_->editText().toStdString());
        });
    });
    connect(groupGrid_, &Grid::afterEdit, this, [this](int row, int col) {
        RunHandler(context_.errorTrap, kWindowName, "grdGroups_AfterEdit", [&] {
            for (const CellRef& cell : groups_.afterEdit(row, col, groupGrid_->text(row, col).toStdString()))
                groupGrid_->setText(cell.row, cell.col, groups_.text(cell.row, cell.col));
            groupGrid_->autoSize(col, col, TwipsToPixels(kColumnSpareTwips, LogicalDpi(groupGrid_)));
        });
    });
    connect(feedGrid_, &Grid::beforeEdit, this, [this](GridBeforeEdit& edit) {
        RunHandler(context_.errorTrap, kWindowName, "grdFeeds_BeforeEdit", [&] {
            const BeforeEditAnswer answer = feeds_.beforeEdit(edit.row, edit.col);
            edit.cancel = answer.refuse;
            edit.list = QString::fromStdString(answer.list);
        });
    });
    connect(feedGrid_, &Grid::validateEdit, this, [this](GridValidateEdit& edit) {
        RunHandler(context_.errorTrap, kWindowName, "grdFeeds_ValidateEdit", [&] {
            const ValidateAnswer answer = feeds_.validate(edit.row, edit.col, feedGrid_->editText().toStdString());
            edit.cancel = !answer.accept;
            if (answer.refusal)
                context_.dialogs.message(*answer.refusal);
            for (const CellRef& cell : answer.written)
                feedGrid_->setText(cell.row, cell.col, feeds_.text(cell.row, cell.col));
        });
    });
    connect(feedGrid_, &Grid::afterEdit, this, [this](int row, int col) {
        RunHandler(context_.errorTrap, kWindowName, "grdFeeds_AfterEdit", [&] {
            feeds_.afterEdit(row, col, feedGrid_->text(row, col).toStdString());
            feedGrid_->setText(row, col, feeds_.text(row, col));
        });
    });
}

void EditInputsWindow::fillGroups(bool keepEdits)
{
    Trapped(kWindowName, "FillGroupDataGrid", [&] {
        groups_.fill(context_.sim, keepEdits);
        ShowCells(*groupGrid_, groups_.cells(), fontSize_);
    });
}

void EditInputsWindow::fillFeeds(bool keepEdits, bool tellTooMany)
{
    Trapped(kWindowName, "FillFeedDataGrid", [&] {
        if (feeds_.fill(context_.sim, keepEdits) && tellTooMany)
            context_.dialogs.inform(kTooManyFeedsText, kTooManyFeedsTitle, MessageIcon::Information);
        ShowCells(*feedGrid_, feeds_.cells(), fontSize_);
    });
}

// Both grids show the data as it is stored, nothing edited.
void EditInputsWindow::fillAgain()
{
    fillGroups(false);
    fillFeeds(false, true);
    placeGrids();
}

// The grids placed in the window's height (PlaceGrids); the feed grid keeps
// room for its horizontal scroll bar, so that no row hides under it. The
// layout shares the height out in proportion to the grids' heights, so the
// window can still be made smaller.
void EditInputsWindow::placeGrids()
{
    auto* box = qobject_cast<QBoxLayout*>(layout());
    if (box == nullptr)
        return;
    const QMargins margins = box->contentsMargins();
    const int controls = margins.top() + margins.bottom() + (box->count() - 1) * box->spacing() +
                         groupLabel_->sizeHint().height() + feedLabel_->sizeHint().height() +
                         sizeRow_->sizeHint().height() + buttonRow_->sizeHint().height();
    const int scrollBar = feedGrid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const GridRows groups = RowsOf(*groupGrid_, 0);
    const GridPlacement placement =
        PlaceGrids(height(), controls, box->spacing(), groups, RowsOf(*feedGrid_, scrollBar));
    for (Grid* grid : {groupGrid_, feedGrid_})
        grid->setMinimumHeight(2 * groups.header + groups.frame);
    box->setStretchFactor(groupGrid_, placement.groupHeight);
    box->setStretchFactor(feedGrid_, placement.feedHeight);
    gap_->changeSize(0, placement.GridSpacing, QSizePolicy::Minimum, QSizePolicy::Fixed);
    box->invalidate();
}

void EditInputsWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (groupGrid_ != nullptr)
        placeGrids();
}

bool EditInputsWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate) {
        // A question of this window's own leaves the grids as they are; any
        // other window may change the data behind them.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == this)
            stale_ = true;
    } else if (event->type() == QEvent::WindowActivate && stale_) {
        stale_ = false;
        RunHandler(context_.errorTrap, kWindowName, "Form_Activate", [&] { comeBack(); });
    }
    return QDialog::event(event);
}

// Back at the front: the main window's unsaved edits go into the data, and
// both grids show the data again around the cells edited here.
void EditInputsWindow::comeBack()
{
    // An entry left open and refused when the window lost the front is
    // dropped: the grids are filled again around the accepted edits.
    CommitOpenEdits(*this, RefusedEdit::Dropped);
    followTheData(true);
}

// The main window's unsaved edits go into the data, and both grids show the
// data again around the cells edited here: each edit stays with the group or
// feed it was typed for, in the row and column that group or feed has now,
// under the name it bears now (a rename, a move or a removal on the main
// window since the last fill). An edit made on a value stored anew since
// (the main window's entries just taken included) gives way to it.
void EditInputsWindow::followTheData(bool tellTooManyFeeds)
{
    shell_.RetrieveCurrentInputs();
    fillFeeds(true, tellTooManyFeeds);
    fillGroups(true);
    placeGrids();
}

// A cell edited, or an entry still open.
bool EditInputsWindow::holdsEdits() const
{
    return groupGrid_->isEditing() || feedGrid_->isEditing() || groups_.cells().anyEdited() ||
           feeds_.cells().anyEdited();
}

bool EditInputsWindow::commitEdits()
{
    return CommitOpenEdits(*this);
}

// An entry refused while the main window had the front: the window comes
// forward with the entry open, the typing focus back in it. The grids are
// not filled again on this return to the front, which would drop it.
void EditInputsWindow::showRefusal()
{
    stale_ = false;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// The grids are brought up to the data first, as coming back to the front
// does: the main window's screen may hold edits it has not stored, and the
// write-back finds each row's group or feed, and each quantity's feed, by
// the name the grid shows, which must be the name it bears now (the main
// window may have renamed it without the window losing the front, and so
// without the grids being filled again). The edited cells are then stored
// over the data. The groups come first: their as-fed quantities convert
// with the dry matter the feeds had before the feed grid is stored.
void EditInputsWindow::writeBack()
{
    followTheData(false);
    // A command held open around the window (the toolbar's Inputs) keeps
    // for the next start what is stored here.
    shell_.StoredInsideCommand([this](Simulation& sim) { writePendingEdits(sim); });
    storeEditedCells();
}

void EditInputsWindow::storeEditedCells()
{
    Trapped(kWindowName, "RetrieveGroupData", [&] { groups_.writeBack(context_.sim); });
    Trapped(kWindowName, "RetrieveFeedData", [&] { feeds_.writeBack(context_.sim); });
}

void EditInputsWindow::showFontSize()
{
    fontSizes_->setCurrentText(QString::number(fontSize_));
}

// An entry of the grids refused leaves the list on the size in force; it is
// checked before the question, as every other control checks it first.
void EditInputsWindow::fontSizeChosen(int index)
{
    if (!isVisible() || index < 0)
        return;
    if (!commitEdits()) {
        const QSignalBlocker block(fontSizes_);
        showFontSize();
        return;
    }
    if (context_.dialogs.message(FontSizeQuestion()) != Answer::OK)
        return;
    fontSize_ = kFontSizes.at(static_cast<std::size_t>(index));
    storeAndFillAgain();
}

// The edited cells go into the data, the main window's screen shows them,
// and the grids show the data again with nothing edited: an edit stored
// once is never stored a second time over a later change made elsewhere.
void EditInputsWindow::storeAndFillAgain()
{
    writeBack();
    showStoredDataOnMainScreen();
    fillAgain();
}

bool EditInputsWindow::storePendingEdits(RefusedEdit refused)
{
    if (!isVisible() || !holdsEdits())
        return true;
    if (!CommitOpenEdits(*this, refused)) {
        showRefusal();
        return false;
    }
    storeAndFillAgain();
    return true;
}

// The grids' halves are copied, an open entry taken into the copies as its
// own check and Enter would take it, and the copies written back.
void EditInputsWindow::writePendingEdits(Simulation& sim) const
{
    if (!isVisible() || !holdsEdits())
        return;
    inputs::GroupGrid groups = groups_;
    inputs::FeedGrid feeds = feeds_;
    if (groupGrid_->isEditing()) {
        const int row = groupGrid_->editRow();
        const int col = groupGrid_->editCol();
        const std::string typed = groupGrid_->editText().toStdString();
        if (groups.accepts(row, col, typed))
            groups.afterEdit(row, col, typed);
    }
    if (feedGrid_->isEditing()) {
        const int row = feedGrid_->editRow();
        const int col = feedGrid_->editCol();
        const std::string typed = feedGrid_->editText().toStdString();
        if (feeds.validate(row, col, typed).accept)
            feeds.afterEdit(row, col, typed);
    }
    Trapped(kWindowName, "RetrieveGroupData", [&] { groups.writeBack(sim); });
    Trapped(kWindowName, "RetrieveFeedData", [&] { feeds.writeBack(sim); });
}

void EditInputsWindow::rationReplaced(const std::string& groupName)
{
    if (const AnimalGroupPtr* group = context_.sim.AnimalGroupsCollection.find(groupName))
        groups_.rationReplaced(**group);
}

void EditInputsWindow::showReplacedData()
{
    if (isVisible())
        fillAgain();
}

// The main window's screen shows the groups and feeds just stored. What it
// showed before would otherwise go back into them the next time the main
// window's inputs are taken (coming back to the front, Return, a save):
// the Groups screen stores the entries of its lists whether changed or not.
// The Optimizer, Reports and Options screens hold nothing the grids store.
void EditInputsWindow::showStoredDataOnMainScreen()
{
    const auto current = CurrentScreen(context_.sim);
    if (current == ScreenKind::Parameters || current == ScreenKind::Feeds || current == ScreenKind::Groups)
        shell_.ScreenOf(*current).refresh();
}

void EditInputsWindow::returnClicked()
{
    if (!commitEdits())
        return;
    writeBack();
    okToUnload_ = true;
    close();
    Simulation& sim = context_.sim;
    if (sim.AnimalGroupsCollection.contains(sim.CurrentGroupName))
        GroupOutputComputations(context_, sim.CurrentGroupName, kReturnCallerName);
    shell_.SetUpCurrentScreen();
}

void EditInputsWindow::cancelClicked()
{
    okToUnload_ = context_.dialogs.message(CancelQuestion()) == Answer::OK;
    if (okToUnload_)
        close();
}

void EditInputsWindow::reject()
{
    close();
}

void EditInputsWindow::closeEvent(QCloseEvent* event)
{
    bool close = okToUnload_;
    RunHandler(context_.errorTrap, kWindowName, "Form_QueryUnload", [&] {
        // The title bar's close and Esc ask as Cancel does, as a command.
        if (!close) {
            const CommandScope command(shell_);
            close = context_.dialogs.message(CancelQuestion()) == Answer::OK;
        }
    });
    if (!close) {
        event->ignore();
        return;
    }
    okToUnload_ = true;
    event->accept();
}

QDialog* MakeEditInputsWindow(ShellContext& context, ShellServices& shell, QWidget* parent)
{
    return new EditInputsWindow(context, shell, parent);
}

} // namespace zorv
