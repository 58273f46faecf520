/*
 * Builds the Mix Feeds screen's widgets, routes their signals through the error trap to
 * MixFeedsView, and draws what the view asks for through the MixFeedsHost overrides. Layout runs
 * on Activate and on each resize. placeFrames sets the five frame rectangles, then
 * layOutQuantities sizes the quantities grid, whose width layOutAverages copies, so the quantities
 * must always be laid out first. Fonts are reset to design sizes only in Activate; every later fit
 * shrinks from the size the widget has. settingUp_ marks combo changes the screen makes itself, so
 * mixChosen does not pass them to the view as a choice.
 */
#include "screens/feeds/mix_feeds_screen.h"

#include "platform/document/qt/report_printer.h"
#include "platform/grid/grid.h"
#include "platform/grid/grid_print.h"
#include "screens/feeds/mix_feeds_layout_view.h"
#include "screens/feeds/mix_feeds_texts_view.h"
#include "screens/feeds/screen_controls.h"
#include "shell/event_handler.h"
#include "shell/shell_services.h"
#include "shell/command_binder.h"
#include "shell/widget_twips.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zorv {
namespace {

constexpr const char* kModule = kMixFeedsModule;

// The design sizes the fonts start from each time the screen comes up; a
// long feed name makes them smaller until the screen is left.
constexpr double kQuantitiesFontSize = 12;
constexpr double kAveragesFontSize = 10;
constexpr double kListFontSize = 10;

// The colours of a highlighted cell while the grid cursor is on it, and once it has left.
const GridColor kHighlightBack = GridRgb(0, 0, 255);
const GridColor kHighlightText = GridRgb(255, 255, 255);
const GridColor kUnlitBack = GridRgb(255, 255, 255);
const GridColor kUnlitText = GridRgb(0, 0, 0);

// Converts a horizontal twip count to pixels through TwipsSize, keeping only the width.
int TwipsX(int twips, const QWidget* widget)
{
    return TwipsSize(twips, 0, widget).width();
}

int TwipsY(int twips, const QWidget* widget)
{
    return TwipsSize(0, twips, widget).height();
}

// The family is captured by value and a fresh QFont is built per call, so one measure serves every
// size a fit tries.
TextWidthAt WidthIn(const QString& family)
{
    return [family](const std::string& text, double points) {
        QFont font(family);
        font.setPointSizeF(points);
        return QFontMetrics(font).horizontalAdvance(QString::fromStdString(text));
    };
}

// Gives the grid's cells (the "grid's background") a colour: the dialog's
// face on screen, white on paper.
void SetGridBackground(Grid& grid, QPalette::ColorRole role)
{
    // Only the Base role changes, taken from the style's standard palette for role; other colours
    // of the grid stay.
    QPalette palette = grid.palette();
    palette.setColor(QPalette::Base, grid.style()->standardPalette().color(role));
    grid.setPalette(palette);
}

// The two grids: a heading row, Arial, scroll bars where needed, columns
// sized by the screen.
Grid* MakeGrid(QWidget* parent, const char* objectName, int cols, int fixedCols, GridEditMode editMode)
{
    // Owned by its parent through Qt; row 0 is the fixed heading row, and cols/fixedCols come from
    // the caller.
    auto* grid = new Grid(parent);
    grid->setObjectName(QString::fromLatin1(objectName));
    grid->setFontName(QStringLiteral("Arial"));
    grid->setScrollBars(GridScrollBars::Both);
    grid->setEditMode(editMode);
    grid->setAllowUserResizing(false);
    grid->setCols(cols);
    grid->setFixedRows(1);
    grid->setFixedCols(fixedCols);
    return grid;
}

} // namespace

// view_ is given this screen as its host; the widgets are built before connecting, since every
// connection needs them.
MixFeedsScreen::MixFeedsScreen(ShellContext& context, ShellServices& shell, QWidget* parent)
    : QWidget(parent), context_(context), shell_(shell), view_(context.sim, context.dialogs, *this)
{
    setObjectName(QStringLiteral("frmMixFeeds"));
    buildControls();
    connectHandlers();
}

void MixFeedsScreen::buildControls()
{
    // The mix name and the mix commands.
    commandsFrame_ = Panel(this, "fraMixName");
    // Row 0 the heading, row 1 the combo, both across both columns; row 2 an empty gap; rows 3–5
    // the six buttons in pairs.
    auto* commands = new QGridLayout(commandsFrame_);
    commands->addWidget(Heading(commandsFrame_, "lblMixName", tr("Mix Name")), 0, 0, 1, 2);
    mixNames_ = new QComboBox(commandsFrame_);
    mixNames_->setObjectName(QStringLiteral("cboMixName"));
    mixNames_->setFont(CaptionFont(false));
    mixNames_->setEditable(false);
    mixNames_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The combo is sized for about 12 characters, not for its longest mix name.
    mixNames_->setMinimumContentsLength(12);
    commands->addWidget(mixNames_, 1, 0, 1, 2);
    createMix_ = CommandButton(commandsFrame_, "cmdCreateMix", tr("&Create Mix"), 400);
    loadMix_ = CommandButton(commandsFrame_, "cmdLoadMix", tr("&Load Mix"), 400);
    renameMix_ = CommandButton(commandsFrame_, "cmdRenameMix", tr("&Rename Mix"), 400);
    saveMix_ = CommandButton(commandsFrame_, "cmdSaveMix", tr("&Save Mix"), 400);
    deleteMix_ = CommandButton(commandsFrame_, "cmdDeleteMix", tr("&Delete Mix"), 400);
    printMix_ = CommandButton(commandsFrame_, "cmdPrintMixQtys", tr("&Print Mix Qty's"), 400);
    commands->setRowMinimumHeight(2, TwipsY(100, this));
    commands->addWidget(createMix_, 3, 0);
    commands->addWidget(loadMix_, 3, 1);
    commands->addWidget(renameMix_, 4, 0);
    commands->addWidget(saveMix_, 4, 1);
    commands->addWidget(deleteMix_, 5, 0);
    commands->addWidget(printMix_, 5, 1);
    // The stretch below the buttons keeps them packed under the combo when the frame is tall.
    commands->setRowStretch(6, 1);

    // The mix's feeds with their commands.
    listFrame_ = Panel(this, "fraMixFeeds");
    auto* feeds = new QVBoxLayout(listFrame_);
    feeds->addWidget(Heading(listFrame_, "lblMixFeedsList", tr("Mix Feeds")));
    auto* listRow = new QHBoxLayout;
    feedsList_ = new QListWidget(listFrame_);
    feedsList_->setObjectName(QStringLiteral("lstMixFeeds"));
    feedsList_->setSelectionMode(QAbstractItemView::SingleSelection);
    listRow->addWidget(feedsList_, 1);
    auto* moves = new QVBoxLayout;
    moveUp_ = MoveButton(listFrame_, "cmdMoveUp", Qt::UpArrow, tr("Move the selected feed up"));
    moveDown_ = MoveButton(listFrame_, "cmdMoveDown", Qt::DownArrow, tr("Move the selected feed down"));
    moves->addWidget(moveUp_);
    moves->addStretch();
    moves->addWidget(moveDown_);
    listRow->addLayout(moves);
    feeds->addLayout(listRow, 1);
    addFeed_ = CommandButton(listFrame_, "cmdAddFeed", tr("&Add Feed(s)"), 400);
    removeFeed_ = CommandButton(listFrame_, "cmdRemoveFeed", tr("&Remove Feed"), 400);
    feeds->addWidget(addFeed_);
    feeds->addWidget(removeFeed_);

    // The quantities and the averages, placed inside their frames as they
    // are filled.
    quantitiesFrame_ = Panel(this, "fraMixQuantities");
    quantitiesLabel_ = Heading(quantitiesFrame_, "lblMixQuantities", tr("Mix Quantities"));
    // One fixed column, the feed names, stays in view while the number columns scroll.
    quantities_ = MakeGrid(quantitiesFrame_, "grdMixQtys", kMixQtyColumns, 1, GridEditMode::KeyboardMouse);
    // The dialog face on screen; PrintMixQtys swaps it to white for paper and back.
    SetGridBackground(*quantities_, QPalette::Button);

    averagesFrame_ = Panel(this, "fraMixAverages");
    averagesLabel_ = Heading(averagesFrame_, "lblMixAverages", tr("Mix Averages"));
    averages_ = MakeGrid(averagesFrame_, "grdMixAverages", kMixAverageColumns, 0, GridEditMode::None);
    // The averages are shown only: no edits and no focus.
    averages_->setFocusPolicy(Qt::NoFocus);

    returnFrame_ = Panel(this, "fraReturn");
    return_ = CommandButton(returnFrame_, "cmdReturn", tr("Return to &Feeds"), 400);
    // A fixed size, so the centring in placeFrames, SetUpMixAverages and layOutAverages works with
    // a known width.
    return_->setFixedSize(TwipsSize(2800, 400, this));

    // The grids and their headings stay hidden until the view has a sheet or averages to show.
    for (QWidget* hidden : std::initializer_list<QWidget*>{quantitiesLabel_, quantities_, averagesLabel_, averages_})
        hidden->hide();
}

template <class Body> void MixFeedsScreen::handle(const char* procedure, Body&& body)
{
    // Every handler runs inside RunHandler with the error trap, this module and the procedure's
    // name.
    RunHandler(context_.errorTrap, kModule, procedure, std::forward<Body>(body));
}

void MixFeedsScreen::connectHandlers()
{
    // Controls connected through this site run their bodies through handle, and so inside the
    // error trap.
    const ControlSite controls{this, shell_, [this](const char* procedure, const std::function<void()>& body) {
                                   handle(procedure, body);
                               }};
    // The user's choice only: the screen's own settings of the combo run
    // nothing.
    ConnectChoice(
        controls, *mixNames_, ComboChoice::Activated, "cboMixName_Click", [this](int index) { mixChosen(index); },
        [this] { mixNames_->setCurrentIndex(mixNames_->findText(QString::fromStdString(context_.sim.CurrentMixName))); });
    // Every command button below is connected as CommandKind::Move.
    const auto command = [&controls](QAbstractButton* button, const char* procedure, std::function<void()> run) {
        ConnectCommand(controls, *button, procedure, CommandKind::Move, std::move(run));
    };
    command(createMix_, "cmdCreateMix_Click", [this] { view_.CreateMix(); });
    command(loadMix_, "cmdLoadMix_Click", [this] { view_.LoadMix(); });
    command(renameMix_, "cmdRenameMix_Click", [this] { view_.RenameMix(); });
    command(saveMix_, "cmdSaveMix_Click", [this] { view_.SaveMix(); });
    // The mix deleted takes what is being typed with it.
    ConnectUnconfirmed(controls, *deleteMix_, "cmdDeleteMix_Click", [this] { view_.DeleteMix(); });
    command(printMix_, "cmdPrintMixQtys_Click", [this] { PrintMixQtys(); });
    command(addFeed_, "cmdAddFeed_Click", [this] { view_.AddFeeds(); });
    // An empty name reaches the view when no feed is selected.
    command(removeFeed_, "cmdRemoveFeed_Click", [this] { view_.RemoveFeed(selectedFeed()); });
    command(moveUp_, "cmdMoveUp_Click", [this] { moveFeed(true); });
    command(moveDown_, "cmdMoveDown_Click", [this] { moveFeed(false); });
    command(return_, "cmdReturn_Click", [this] { view_.ReturnToFeeds(); });
    // Both grids are connected the same way; only the quantities grid also gets edit handlers.
    ConnectGrid(controls, *quantities_);
    ConnectGrid(controls, *averages_);
    const HandlerSite site{this, context_.errorTrap, kModule};
    // The editing cycle of the quantities grid: the view may refuse a cell, reject a text, or take
    // the amount; entering and leaving a cell repaints a highlighted one.
    ConnectGridEdits(site, *quantities_, "grdMixQtys",
                     {
                         .beforeEdit = [this](GridBeforeEdit& edit) { beforeEdit(edit); },
                         .validateEdit = [this](GridValidateEdit& edit) { validateEdit(edit); },
                         .afterEdit = [this](int row, int col) { afterEdit(row, col); },
                         .enterCell = [this] { paintCurrentCell(true); },
                         .leaveCell = [this] { paintCurrentCell(false); },
                     });
}

// --- Coming up and laying out ----------------------------------------------

void MixFeedsScreen::Activate()
{
    // Runs under the trap as "Form_Activate", so a failure here is reported like a handler's.
    Trapped(kModule, "Form_Activate", [&] {
        // Back to design sizes each time the screen comes up, since layouts only shrink from the
        // current size.
        quantities_->setFontSize(kQuantitiesFontSize);
        averages_->setFontSize(kAveragesFontSize);
        QFont listFont = CaptionFont(false);
        listFont.setPointSizeF(kListFontSize);
        feedsList_->setFont(listFont);
        // The frames get their sizes before MixesSetUp, so the grids filled by the view are laid
        // out in frames of the right size.
        placeFrames();
        view_.MixesSetUp();
    });
}

void MixFeedsScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeFrames();
    // A hidden sheet means hidden grids, so only the frames move; the list font is also left alone
    // then.
    if (view_.sheet().shown()) {
        layOutQuantities();
        layOutAverages();
        fitListFont();
    }
}

// The five frames take the screen, each its share (PlaceMixFrames): the mix
// commands and the list of feeds on the left, the quantities, averages and
// Return on the right.
void MixFeedsScreen::placeFrames()
{
    // One margin of 100 twips, converted horizontally, serves both directions.
    const MixFramePlaces places = PlaceMixFrames(width(), height(), TwipsX(100, this));
    const auto place = [](QFrame* frame, const MixFrameRect& r) {
        frame->setGeometry(r.left, r.top, r.width, r.height);
    };
    place(commandsFrame_, places.commands);
    place(listFrame_, places.feeds);
    place(quantitiesFrame_, places.quantities);
    place(averagesFrame_, places.averages);
    place(returnFrame_, places.returnFrame);
    // The two layout-managed frames are relaid at once so their children follow the new geometry.
    for (QFrame* frame : {commandsFrame_, listFrame_})
        frame->layout()->activate();
    // With the averages hidden, layOutAverages returns early, so Return is centred in its frame
    // here instead.
    if (!averages_->isVisibleTo(averagesFrame_))
        return_->move((returnFrame_->width() - return_->width()) / 2, returnTop());
}

// Return stands in the middle of its frame's height.
int MixFeedsScreen::returnTop() const
{
    // Clamped at 0 when the frame is shorter than the button, e.g. a 100-pixel frame and a
    // 27-pixel button give 36.
    return std::max((returnFrame_->height() - return_->height()) / 2, 0);
}

// --- What the view asks for --------------------------------------------------

void MixFeedsScreen::listMixNames(const std::vector<std::string>& names)
{
    // settingUp_ stays set until the guard leaves scope, so mixChosen ignores anything the clear
    // and adds raise.
    const Guard guard(settingUp_);
    mixNames_->clear();
    for (const std::string& name : names)
        mixNames_->addItem(QString::fromStdString(name));
}

void MixFeedsScreen::addMixName(const std::string& name)
{
    const Guard guard(settingUp_);
    mixNames_->addItem(QString::fromStdString(name));
}

void MixFeedsScreen::selectMixName(int index)
{
    const Guard guard(settingUp_);
    mixNames_->setCurrentIndex(index);
}

void MixFeedsScreen::showMix(const MixFeedsListing& listing)
{
    {
        const Guard guard(settingUp_);
        feedsList_->clear();
    }
    for (const std::string& name : listing.feedNames)
        feedsList_->addItem(QString::fromStdString(name));
    if (listing.selectedRow >= 0)
        feedsList_->setCurrentRow(listing.selectedRow);
    // Quantities before averages, since layOutAverages takes the quantities grid's width; the list
    // font is fitted once the list is filled.
    SetUpMixQtys();
    SetUpMixAverages();
    fitListFont();
}

void MixFeedsScreen::showQuantities()
{
    const MixQuantitiesSheet& sheet = view_.sheet();
    // Copies every cell of the sheet; the grid must already have sheet.rows() rows, which
    // SetUpMixQtys sets.
    for (int row = 0; row < sheet.rows(); ++row)
        for (int col = 0; col < kMixQtyColumns; ++col)
            quantities_->setText(row, col, sheet.text(row, col));
}

void MixFeedsScreen::showAverages()
{
    // The averages grid is rebuilt whole, labels and layout included, not just its values.
    SetUpMixAverages();
}

void MixFeedsScreen::browseFeedLibrary(const std::string& mixName)
{
    shell_.ShowFeedLibraryBrowser(FeedImportTarget::Mix(mixName));
}

void MixFeedsScreen::returnToFeeds()
{
    shell_.ShowMixFeedsScreen(false);
}

// The user's choice of a mix in the combo.
void MixFeedsScreen::mixChosen(int index)
{
    // index is -1 when the combo has no current item.
    if (settingUp_ || index < 0)
        return;
    view_.ChooseMix(mixNames_->itemText(index).toStdString());
}

void MixFeedsScreen::moveFeed(bool up)
{
    // The view gets both the selected name (empty if none) and the current row.
    view_.MoveFeed(up, selectedFeed(), feedsList_->currentRow());
}

std::string MixFeedsScreen::selectedFeed() const
{
    const QListWidgetItem* item = feedsList_->currentItem();
    // A current item that is not selected counts as no selection.
    return item == nullptr || !item->isSelected() ? std::string() : item->text().toStdString();
}

// --- Drawing the quantities and the averages -------------------------------

void MixFeedsScreen::SetUpMixQtys()
{
    Trapped(kModule, "SetUpMixQtys", [&] {
        const MixQuantitiesSheet& sheet = view_.sheet();
        // Any open cell edit is dropped before the rows are reset or the grid hidden.
        quantities_->cancelEdit();
        if (!sheet.shown()) {
            // A hidden grid keeps just its heading row.
            quantities_->setRows(1);
            quantitiesLabel_->hide();
            quantities_->hide();
            return;
        }
        quantitiesLabel_->show();
        quantities_->show();
        // Redraw stays off while rows, colours, texts and widths change and is turned back on only
        // after layout.
        quantities_->setRedraw(false);
        quantities_->setRows(sheet.rows());
        // Every cell's back and fore colours are set to 0, clearing any highlight painted by
        // paintCurrentCell.
        quantities_->setCellBackColor(0, 0, sheet.rows() - 1, kMixQtyColumns - 1, 0);
        quantities_->setCellForeColor(0, 0, sheet.rows() - 1, kMixQtyColumns - 1, 0);
        for (int col = 0; col < kMixQtyColumns; ++col)
            quantities_->setColumnAlignment(col, GridAlignment::Center);
        showQuantities();
        layOutQuantities();
        quantities_->setRedraw(true);
    });
}

// The columns take the frame's width (the font shrinking for long names),
// the grid as many rows as the frame has room for.
void MixFeedsScreen::layOutQuantities()
{
    QFrame* frame = quantitiesFrame_;
    const MixQuantitiesSheet& sheet = view_.sheet();
    // The grid sits 195 twips from the frame's left and 495 twips down, under its heading label.
    const int left = TwipsX(195, this);
    const int gridTop = TwipsY(495, this);
    const int border = 2 * quantities_->frameWidth();
    // Room is the frame width less the left inset, a 100-twip right margin and the grid's two
    // borders, never under 1.
    const int room = std::max(frame->width() - left - TwipsX(100, this) - border, 1);
    std::vector<std::string> names;
    // Feed names sit from row 2 to row feedRows() + 1.
    for (int row = 2; row <= sheet.feedRows() + 1; ++row)
        names.push_back(sheet.text(row, kMixNameColumn));
    const TextWidthAt width = WidthIn(quantities_->fontName());
    // Fitted from the grid's current size, so a shrink persists across resizes until Activate.
    const MixQtyColumnFit fit = FitMixQtyColumns(names, room, quantities_->fontSize(), width);
    quantities_->setFontSize(fit.fontSize);
    for (int col = 0; col < kMixQtyColumns; ++col)
        quantities_->setColWidth(col, fit.widths[static_cast<std::size_t>(col)]);
    for (int row = 2; row <= sheet.feedRows() + 1; ++row) {
        // In the fallback a name that overflows its capped column is left-aligned, so its start
        // stays visible.
        const bool longName = fit.smallest && width("  " + sheet.feedName(row), fit.fontSize) >= fit.widths[0];
        quantities_->setCellAlignment(row, kMixNameColumn, row, kMixNameColumn,
                                      longName ? GridAlignment::Left : GridAlignment::Center);
    }

    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Columns wider than the room need a horizontal bar, whose height is added below.
    const bool sideways = fit.total() > room;
    int gridWidth = std::min(fit.total(), room) + border;
    int rowsHeight = 0;
    for (int row = 0; row < sheet.rows(); ++row)
        rowsHeight += quantities_->rowHeight(row);
    // A tenth of the heading row's height is added as slack under the last row.
    int gridHeight = rowsHeight + border + quantities_->rowHeight(0) / 10;
    if (sideways)
        gridHeight += scrollBar;
    // The grid is never made shorter than three heading rows, even in a small frame.
    const int roomDown = std::max(frame->height() - gridTop - TwipsY(60, this), quantities_->rowHeight(0) * 3);
    // A grid taller than its room needs a vertical bar: normally the name column gives up the
    // bar's width so the total still fits; in the fallback the grid widens by it, up to room plus
    // borders.
    if (gridHeight > roomDown) {
        gridHeight = roomDown;
        // The vertical bar takes its width from the names.
        if (!fit.smallest)
            quantities_->setColWidth(kMixNameColumn, std::max(fit.widths[0] - scrollBar, 1));
        else
            gridWidth = std::min(gridWidth + scrollBar, room + border);
    }
    // Scroll bars shown for the grid's earlier size go first, so that the
    // new size alone decides whether it needs them.
    quantities_->setScrollBars(GridScrollBars::None);
    quantities_->setGeometry(left, gridTop, gridWidth, gridHeight);
    quantities_->setScrollBars(GridScrollBars::Both);
    // The grid is shown from its first column after each layout.
    quantities_->horizontalScrollBar()->setValue(0);
    // The heading label spans the grid's width, 105 twips down.
    quantitiesLabel_->setGeometry(left, TwipsY(105, this), gridWidth, TwipsY(330, this));
}

void MixFeedsScreen::SetUpMixAverages()
{
    Trapped(kModule, "SetUpMixQtys", [&] {
        // No value texts means the averages are not shown at all.
        const std::optional<MixAverageTexts> values = view_.averageValues();
        if (!values) {
            averagesLabel_->hide();
            averages_->hide();
            // With no grid, Return is centred in its own frame.
            return_->move((returnFrame_->width() - return_->width()) / 2, returnTop());
            return;
        }
        averagesLabel_->show();
        averages_->show();
        // Both rows fixed: nothing there to pick, the values on white.
        averages_->setRows(2);
        // Both rows are fixed, so no cell can be picked.
        averages_->setFixedRows(2);
        // The value row is drawn on white.
        averages_->setCellBackColor(1, 0, 1, kMixAverageColumns - 1, kUnlitBack);
        const MixAverageTexts labels = MixAverageLabels();
        for (int col = 0; col < kMixAverageColumns; ++col) {
            averages_->setText(0, col, labels[static_cast<std::size_t>(col)]);
            averages_->setText(1, col, (*values)[static_cast<std::size_t>(col)]);
            averages_->setColumnAlignment(col, GridAlignment::Center);
        }
        layOutAverages();
    });
}

// As wide as the quantities grid, the font shrinking until the columns fit;
// the Return button centred under it.
void MixFeedsScreen::layOutAverages()
{
    if (!averages_->isVisibleTo(averagesFrame_))
        return;
    const int left = TwipsX(195, this);
    const int border = 2 * averages_->frameWidth();
    // Same width as the quantities grid, so that grid must be laid out first.
    const int gridWidth = quantities_->width();
    const int room = gridWidth - border;
    auto columnsWidth = [this] {
        int total = 0;
        for (int col = 0; col < kMixAverageColumns; ++col)
            total += averages_->colWidth(col);
        return total;
    };
    // Each trial sets the grid's font and auto-sizes its columns, so the grid is left in the last
    // trial's state.
    const double size = FitAveragesFontSize(room, averages_->fontSize(), [&](double points) {
        averages_->setFontSize(points);
        averages_->autoSize(0, kMixAverageColumns - 1);
        return columnsWidth();
    });
    // Set again because FitAveragesFontSize returns 8 without trying it, so the last trial's size
    // may differ.
    averages_->setFontSize(size);
    averages_->autoSize(0, kMixAverageColumns - 1);
    const int total = columnsWidth();
    const bool sideways = total > room;
    if (!sideways) {
        // The spare width is shared out over the columns.
        const int spare = room - total;
        for (int col = 0; col < kMixAverageColumns; ++col)
            averages_->setColWidth(col, averages_->colWidth(col) + spare / kMixAverageColumns +
                                            (col < spare % kMixAverageColumns ? 1 : 0));
    }
    const int rowHeight = averages_->rowHeight(1);
    // A horizontal bar's height when the columns overflow, otherwise a tenth of the value row as
    // slack.
    const int extra = sideways ? style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                               : static_cast<int>(0.1 * rowHeight);
    averages_->setScrollBars(GridScrollBars::None);
    // Heading row plus value row plus the extra and both borders; 360 twips down from the frame's
    // top.
    averages_->setGeometry(left, TwipsY(360, this), gridWidth, averages_->rowHeight(0) + rowHeight + extra + border);
    averages_->setScrollBars(GridScrollBars::Both);
    averages_->horizontalScrollBar()->setValue(0);
    averagesLabel_->setGeometry(left, TwipsY(105, this), gridWidth, TwipsY(315, this));
    // Return is centred under the grid's width, not the frame's.
    return_->move(left + (gridWidth - return_->width()) / 2, returnTop());
}

void MixFeedsScreen::fitListFont()
{
    std::vector<std::string> names;
    for (int row = 0; row < feedsList_->count(); ++row)
        names.push_back(feedsList_->item(row)->text().toStdString());
    // An empty list keeps the font it has.
    if (names.empty())
        return;
    QFont font = feedsList_->font();
    // The list's inner width, less the vertical bar's width when that bar is showing.
    const int room = feedsList_->width() - 2 * feedsList_->frameWidth() -
                     feedsList_->verticalScrollBar()->sizeHint().width() * (feedsList_->verticalScrollBar()->isVisible() ? 1 : 0);
    // Shrinks from the list's current size, by the longest name in characters, not in pixels.
    font.setPointSizeF(FitListFontSize(LongestText(names), room, font.pointSizeF(), WidthIn(font.family())));
    feedsList_->setFont(font);
}

// --- Editing the quantities ------------------------------------------------

void MixFeedsScreen::beforeEdit(GridBeforeEdit& edit)
{
    // The view alone decides which cells open for editing.
    edit.cancel = !view_.mayEdit(edit.row, edit.col);
}

void MixFeedsScreen::validateEdit(GridValidateEdit& edit)
{
    // A text the view does not accept cancels the edit.
    if (!view_.AcceptAmount(quantities_->editText().toStdString()))
        edit.cancel = true;
}

void MixFeedsScreen::afterEdit(int row, int col)
{
    // The check is repeated so only cells the view allows report an amount.
    if (view_.mayEdit(row, col))
        view_.AmountEntered(row, col, quantities_->text(row, col).toStdString());
}

void MixFeedsScreen::paintCurrentCell(bool lit)
{
    const int row = quantities_->row();
    const int col = quantities_->col();
    // Only cells the sheet highlights are repainted; others keep the colours SetUpMixQtys gave
    // them.
    if (!view_.sheet().isHighlighted(row, col))
        return;
    quantities_->setCellBackColor(row, col, row, col, lit ? kHighlightBack : kUnlitBack);
    quantities_->setCellForeColor(row, col, row, col, lit ? kHighlightText : kUnlitText);
}

// --- Leaving the program and printing --------------------------------------

void MixFeedsScreen::StoreBeforeExit()
{
    // An amount still being typed counts as entered, as Enter would; the
    // entry stays open (the exit may yet be cancelled).
    quantities_->storeEdit();
    // Runs after storeEdit, so the view sees the typed amount already in the grid.
    view_.StoreBeforeExit();
}

void MixFeedsScreen::writeTypedWork(Simulation& sim) const
{
    // Only an open edit is passed on: its row, column and text, without storing it into the grid.
    if (quantities_->isEditing())
        view_.writeTypedAmount(sim, quantities_->editRow(), quantities_->editCol(),
                               quantities_->editText().toStdString());
}

void MixFeedsScreen::PrintMixQtys()
{
    // Nothing is printed when the sheet is hidden.
    if (!view_.sheet().shown())
        return;
    const std::string title = MixPrintTitle(context_.sim.SimulationFileName, mixNames_->currentText().toStdString());
    // White cells for paper, then the dialog face again whatever the print result.
    SetGridBackground(*quantities_, QPalette::Base);
    ReportPrinter printer(context_.printDialogs);
    const GridPrintResult result = PrintGrid(*quantities_, QString::fromStdString(title), printer, this);
    SetGridBackground(*quantities_, QPalette::Button);
    // Only a failed print is reported; other results pass silently.
    if (result == GridPrintResult::Failed)
        context_.dialogs.inform(PrintMixFailedText(printer.errorString().toStdString()), kPrintMixFailedTitle,
                                MessageIcon::Exclamation);
}

QWidget* MakeMixFeedsScreen(ShellContext& context, ShellServices& shell, QWidget* parent)
{
    // The screen belongs to parent through Qt.
    return new MixFeedsScreen(context, shell, parent);
}

} // namespace zorv
