/*
 * Shows the feeds collection: a list of its feeds beside commands to add, create, remove, reorder,
 * load and save, and a two-column grid of the chosen feed's components. view_ holds the feed
 * logic; this class only moves text between the widgets and it. Most commands first call
 * RetrieveFeedData so what was typed reaches the feed shown, then act, then call SetUpFeeds to
 * refill the list, the grid and the tree. Every handler runs through RunHandler with the error
 * trap, and the grid's font is fitted again whenever its viewport is resized.
 */
#include "screens/feeds/feeds_screen.h"

#include "core/feeds_collection_edits.h"
#include "platform/grid/grid.h"
#include "screens/feeds/create_feed_dialog.h"
#include "screens/feeds/feed_components_view.h"
#include "screens/feeds/library_probe_view.h"
#include "screens/feeds/mix_feeds_screen.h"
#include "screens/feeds/personal_library_view.h"
#include "screens/feeds/screen_controls.h"
#include "shell/event_handler.h"
#include "shell/frames_side_by_side.h"
#include "shell/shell_services.h"
#include "shell/command_binder.h"
#include "shell/widget_twips.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace zorv {
namespace {

// Passed with each procedure name to the error trap, naming this screen's module.
constexpr const char* kModule = kFeedsModule;
// The frames' design widths, in twips.
constexpr int kCollectionWidth = 3615;
constexpr int kComponentsWidth = 4935;

} // namespace

FeedsScreen::FeedsScreen(ShellContext& context, ShellServices& shell, QWidget* parent)
    : Screen(ScreenKind::Feeds, parent), context_(context), shell_(shell), view_(context.sim, context.dialogs)
{
    setObjectName(QStringLiteral("frmFeeds"));
    buildControls();
    // The handlers are connected only after buildControls, since connectHandlers dereferences
    // list_, grid_ and every button.
    connectHandlers();
}

void FeedsScreen::buildControls()
{
    // The collection: the list with its move buttons and the commands.
    QFrame* collection = Panel(this, "fraFeedsCollection");
    auto* left = new QVBoxLayout(collection);
    left->addWidget(Heading(collection, "lblFeedsList", tr("Feeds Collection List")));
    auto* listRow = new QHBoxLayout;
    list_ = new QListWidget(collection);
    list_->setObjectName(QStringLiteral("lstFeeds"));
    list_->setFont(CaptionFont(false));
    // One row at a time: feedChosen and MoveFeed read a single current row.
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The 2160-twip minimum height is converted to pixels for this widget.
    list_->setMinimumHeight(TwipsSize(0, 2160, this).height());
    listRow->addWidget(list_, 1);
    auto* moves = new QVBoxLayout;
    moveUp_ = MoveButton(collection, "cmdMoveUp", Qt::UpArrow, tr("Move the selected feed up"));
    moveDown_ = MoveButton(collection, "cmdMoveDown", Qt::DownArrow, tr("Move the selected feed down"));
    moves->addWidget(moveUp_);
    moves->addStretch();
    moves->addWidget(moveDown_);
    listRow->addLayout(moves);
    left->addLayout(listRow, 1);
    addFeed_ = CommandButton(collection, "cmdAddFeed", tr("&Add Feed(s)"), 400);
    removeFeed_ = CommandButton(collection, "cmdRemoveFeed", tr("&Remove Feed"), 400);
    createFeedButton_ = CommandButton(collection, "cmdCreateFeed", tr("&Create Feed"), 400);
    loadCollection_ = CommandButton(collection, "cmdLoadFeedsCollection", tr("&Load Collection"), 400);
    saveCollection_ = CommandButton(collection, "cmdSaveFeedsCollection", tr("Save Collection"), 400);
    goToMixes_ = CommandButton(collection, "cmdGoToMixes", tr("Add/Edit/Remove Mixes"), 400);
    defaultBV_ = CommandButton(collection, "cmdDefaultBV", tr("Set Default Bioavailabilities"), 400);
    // The three mixes and bioavailability buttons go below these five, each set apart by a
    // 100-twip gap.
    for (QPushButton* button : {addFeed_, removeFeed_, createFeedButton_, loadCollection_, saveCollection_})
        left->addWidget(button);
    left->addSpacing(TwipsSize(0, 100, this).height());
    left->addWidget(goToMixes_);
    left->addSpacing(TwipsSize(0, 100, this).height());
    left->addWidget(defaultBV_);

    // The components of the current feed.
    QFrame* components = Panel(this, "fraFeedComponents");
    auto* right = new QVBoxLayout(components);
    right->addWidget(Heading(components, "lblFeedComponents", tr("Feed Components")));
    grid_ = new Grid(components);
    grid_->setObjectName(QStringLiteral("grdFeedData"));
    grid_->setFontName(QStringLiteral("Arial"));
    // A horizontal bar as well, for a value column wider than the grid at
    // the smallest font (a long feed name).
    grid_->setScrollBars(GridScrollBars::Both);
    grid_->setEditMode(GridEditMode::KeyboardMouse);
    grid_->setAllowUserResizing(true);
    grid_->setCols(2);
    grid_->setFixedRows(0);
    grid_->setFixedCols(1);
    // The viewport's resize events reach eventFilter, which fits the font again.
    grid_->viewport()->installEventFilter(this);
    right->addWidget(grid_, 1);
    componentsButtons_ = new QVBoxLayout;
    right->addLayout(componentsButtons_);
    saveToLibrary_ =
        CommandButton(components, "cmdSaveFeed", QString::fromLatin1(kSaveFeedToLibraryCaption), 400);
    removeFromLibrary_ =
        CommandButton(components, "cmdRemoveFromLibrary", QString::fromLatin1(kRemoveFeedFromLibraryCaption), 400);
    componentsButtons_->addWidget(saveToLibrary_);
    componentsButtons_->addWidget(removeFromLibrary_);

    // A wider screen gives a long feed name room in its list and the
    // components grid its larger font.
    LayOutFramesSideBySide(*this, {{collection, kCollectionWidth}, {components, kComponentsWidth}});
}

template <class Body> void FeedsScreen::handle(const char* procedure, Body&& body)
{
    // Each control's body runs through RunHandler with the screen's error trap, tagged with
    // kModule and the procedure name given when it was connected.
    RunHandler(context_.errorTrap, kModule, procedure, std::forward<Body>(body));
}

void FeedsScreen::connectHandlers()
{
    // ControlSite bundles the screen, the shell and handle(), so each Connect helper below runs
    // its body under the error trap.
    const ControlSite controls{this, shell_, [this](const char* procedure, const std::function<void()>& body) {
                                   handle(procedure, body);
                               }};
    ConnectChoice(
        controls, *list_, "lstFeeds_Click", [this](int row) { feedChosen(row); },
        [this] { selectListEntry(context_.sim.CurrentFeedName); });
    ConnectCommand(controls, *addFeed_, "cmdAddFeed_Click", CommandKind::Move, [this] { AddFeeds(); });
    ConnectCommand(controls, *createFeedButton_, "cmdCreateFeed_Click", CommandKind::Move, [this] { CreateFeed(); });
    // The feed removed is the one shown: what is being typed goes with it.
    ConnectUnconfirmed(controls, *removeFeed_, "cmdRemoveFeed_Click", [this] { RemoveFeed(); });
    ConnectCommand(controls, *loadCollection_, "cmdLoadFeedsCollection_Click", CommandKind::Load,
                   [this] { LoadCollection(); });
    ConnectCommand(controls, *saveCollection_, "cmdSaveFeedsCollection_Click", CommandKind::Save,
                   [this] { SaveCollection(); });
    ConnectCommand(controls, *goToMixes_, "cmdGoToMixes_Click", CommandKind::Move, [this] { GoToMixes(); });
    ConnectCommand(controls, *defaultBV_, "cmdDefaultBV_Click", CommandKind::Move,
                   [this] { SetDefaultBioavailabilities(); });
    ConnectCommand(controls, *saveToLibrary_, "cmdSaveFeed_Click", CommandKind::Save, [this] { SaveFeedToLibrary(); });
    // The feed shown leaves the library and, asked, the collection with
    // what is being typed.
    ConnectUnconfirmed(controls, *removeFromLibrary_, "cmdRemoveFromLibrary_Click",
                       [this] { RemoveFeedFromLibrary(); });
    ConnectCommand(controls, *moveUp_, "cmdMoveUp_Click", CommandKind::Move, [this] { MoveFeed(true); });
    ConnectCommand(controls, *moveDown_, "cmdMoveDown_Click", CommandKind::Move, [this] { MoveFeed(false); });
    ConnectGrid(controls, *grid_);
    // The grid's edit events are wired through a HandlerSite with the same trap and module, each
    // callback forwarding to the member of the same name.
    const HandlerSite site{this, context_.errorTrap, kModule};
    ConnectGridEdits(site, *grid_, "grdFeedData",
                     {
                         .beforeEdit = [this](GridBeforeEdit& edit) { beforeEdit(edit); },
                         .validateEdit = [this](GridValidateEdit& edit) { validateEdit(edit); },
                         .afterEdit = [this](int row, int col) { afterEdit(row, col); },
                         .enterCell = {},
                         .leaveCell = [this] { leaveCell(); },
                     });
}

bool FeedsScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The font fits the grid's width: a wider or narrower grid fits it again.
    // The viewport is watched, not the grid: it has its new width by the
    // time its own resize arrives, while the grid's comes before the
    // viewport follows.
    if (watched == grid_->viewport() && event->type() == QEvent::Resize && view_.shown())
        fitGridFont();
    return Screen::eventFilter(watched, event);
}

// --- Setting the screen up -------------------------------------------------

void FeedsScreen::SetUpFeeds()
{
    Trapped(kModule, "SetUpFeeds", [&] {
        // What the user typed reaches the feed shown before anything is
        // filled again, whoever asks for the set-up.
        RetrieveFeedData();
        // Taken after RetrieveFeedData, so a name just typed for the current feed is the one
        // selected in the list below.
        const FeedPtr feed = view_.currentFeed();
        fillList();
        fillGrid(feed);
        // The tree is rebuilt only when it is displayed, but its current node is selected on every
        // set-up.
        if (context_.sim.ShowTree)
            shell_.SetUpTree();
        selectListEntry(feed->FeedName);
        shell_.SelectCurrentTreeNode();
        context_.sim.CurrentScreenName = ScreenName(ScreenKind::Feeds);
        // Cleared on every set-up, including the one MoveFeed runs while its Guard still holds the
        // flag.
        movingFeed_ = false;
    });
}

// The screen's own selections of the list run no choice handling.
void FeedsScreen::fillList()
{
    // The blocker holds until the function returns, so clearing and refilling the list never
    // reaches feedChosen.
    const QSignalBlocker block(list_);
    list_->clear();
    for (const FeedPtr& feed : context_.sim.FeedsCollection)
        list_->addItem(QString::fromStdString(feed->FeedName));
}

void FeedsScreen::selectListEntry(const std::string& feedName)
{
    const QSignalBlocker block(list_);
    // The collection's indexOf counts from 1, hence one is subtracted for the list's 0-based row.
    list_->setCurrentRow(context_.sim.FeedsCollection.indexOf(feedName) - 1);
}

void FeedsScreen::fillGrid(const FeedPtr& feed)
{
    Trapped(kModule, "FillFeedDataGrid", [&] {
        // An open editor is dropped first, so its text does not land in the rows of the feed about
        // to be shown.
        grid_->cancelEdit();
        // Drawing is held off while the rows are rewritten and turned back on as the last step.
        grid_->setRedraw(false);
        const std::vector<FeedComponentCells> rows = view_.show(feed);
        grid_->setRows(static_cast<int>(rows.size()));
        for (int row = 0; row < grid_->rows(); ++row) {
            grid_->setText(row, 0, rows[static_cast<std::size_t>(row)].label);
            grid_->setText(row, 1, rows[static_cast<std::size_t>(row)].value);
        }
        grid_->setColumnAlignment(0, GridAlignment::Center);
        grid_->setColumnAlignment(1, GridAlignment::Center);
        // The font is fitted only once every text is in, since the column widths follow the texts.
        fitGridFont();
        // Leaves the current cell on the feed name's value, the row kFeedNameRow in column 1.
        grid_->setCurrentCell(kFeedNameRow, 1);
        grid_->setRedraw(true);
    });
}

// The font starts at 12 points and goes down to 10 or 8 until both columns
// fit the grid's width; a feed name too wide for its column is shown from
// its start. Columns that fit leave no blank strip at the grid's right.
void FeedsScreen::fitGridFont()
{
    // extraSpace (350 twips) pads only the first, 12-point sizing; nameMargin (300 twips) is the
    // room the name must leave in its column to stay centred.
    const int extraSpace = TwipsSize(350, 0, grid_).width();
    const int nameMargin = TwipsSize(300, 0, grid_).width();
    const int available = grid_->viewport()->width();
    double size = 12;
    grid_->setFontSize(size);
    grid_->autoSize(0, 1, extraSpace);
    // Sizes run 12, 10, 8. If 8 still does not fit, size drops to 6, is raised back to 8 and
    // marked smallest, and the loop ends after one more autoSize without stretching the value
    // column.
    for (bool smallest = false;;) {
        if (available >= grid_->colWidth(0) + grid_->colWidth(1)) {
            // Fits: the value column takes all the width the label column leaves.
            grid_->setColWidth(1, available - grid_->colWidth(0));
            break;
        }
        size -= 2;
        if (size < 8) {
            size = 8;
            smallest = true;
        }
        grid_->setFontSize(size);
        grid_->autoSize(0, 1);
        if (smallest)
            break;
    }
    QFont font(grid_->fontName());
    font.setPointSizeF(size);
    // The name is measured at the size chosen; wider than its column less nameMargin, it is
    // left-aligned so its start stays in view.
    const int nameWidth = QFontMetrics(font).horizontalAdvance(grid_->text(kFeedNameRow, 1));
    grid_->setCellAlignment(kFeedNameRow, 1, kFeedNameRow, 1,
                            nameWidth > grid_->colWidth(1) - nameMargin ? GridAlignment::Left
                                                                         : GridAlignment::Center);
    grid_->autoSize(0, 1);
    // Columns narrower than the grid: the value column reaches its right
    // edge, so no blank strip is left beside the values.
    if (available > grid_->colWidth(0) + grid_->colWidth(1))
        grid_->setColWidth(1, available - grid_->colWidth(0));
}

void FeedsScreen::refill(ViewSwitch which)
{
    // Only a units switch changes the grid's texts; any other switch leaves the screen as it is.
    if (which == ViewSwitch::Units)
        fillGrid(view_.currentFeed());
}

// --- Choosing a feed and storing the grid ----------------------------------

void FeedsScreen::feedChosen(int row)
{
    // A row below 0 means no selection, so there is no feed to choose.
    if (row < 0)
        return;
    // Stored before the choice, so what was typed goes to the feed being left, not the one chosen.
    RetrieveFeedData();
    const FeedPtr feed = view_.chooseFeed(list_->item(row)->text().toStdString());
    if (!feed) {
        SetUpFeeds(); // the list no longer matches the collection
        return;
    }
    fillGrid(feed);
    // A mix feed's tree node is not selected.
    if (!feed->MixFeed)
        shell_.SelectCurrentTreeNode();
}

ComponentCellText FeedsScreen::valueText() const
{
    // Gives view_ each row's value text from column 1 without it holding the grid.
    return [this](int row) { return grid_->text(row, 1).toStdString(); };
}

void FeedsScreen::RetrieveFeedData()
{
    Trapped(kModule, "RetrieveFeedData", [&] {
        // An open editor is committed first, so its text is in the cell when view_ reads it.
        if (grid_->isEditing())
            grid_->commitEdit();
        view_.RetrieveFeedData(valueText());
    });
}

// --- Editing the grid ------------------------------------------------------

void FeedsScreen::beforeEdit(GridBeforeEdit& edit)
{
    // view_ may put its own text into the cell before editing, refuse the edit, or supply a
    // drop-down list for it.
    const ComponentEditStart start = view_.beforeEdit(edit.row, edit.col, grid_->text(edit.row, edit.col).toStdString());
    if (start.cellText)
        grid_->setText(edit.row, edit.col, *start.cellText);
    edit.cancel = start.cancel;
    if (!start.cancel)
        edit.list = QString::fromStdString(start.list);
}

void FeedsScreen::validateEdit(GridValidateEdit& edit)
{
    // The edited row is checked with the editor's uncommitted text; the other rows come from
    // valueText.
    const ComponentEditCheck check = view_.validateEdit(edit.row, grid_->editText().toStdString(), valueText());
    edit.cancel = check.cancel;
    // A renamed feed: the list, its selection and the tree are rebuilt so they carry the new name.
    if (check.renamed) {
        fillList();
        selectListEntry(context_.sim.CurrentFeedName);
        shell_.SetUpTree();
    }
    // A complementRow of -1 or less means no other cell changes with this one.
    if (check.complementRow >= 0)
        grid_->setText(check.complementRow, 1, check.complementText);
}

void FeedsScreen::afterEdit(int row, int)
{
    // view_ may give back a reformatted text for the cell just edited.
    if (const std::optional<std::string> text = view_.afterEdit(row, grid_->text(row, 1).toStdString()))
        grid_->setText(row, 1, *text);
    if (row == kFeedNameRow)
        fitGridFont(); // the name's width changed
}

void FeedsScreen::leaveCell()
{
    // Leaving a cell may set the name row's text from view_.
    if (const std::optional<std::string> name = view_.nameOnLeaving(grid_->row(), grid_->col()))
        grid_->setText(kFeedNameRow, 1, *name);
}

// --- The collection commands -----------------------------------------------

void FeedsScreen::AddFeeds()
{
    RetrieveFeedData();
    // A main feed library that fails the probe stops here, and the browser is never opened.
    if (!ProbeMainFeedLibrary(context_.sim, context_.dialogs))
        return;
    shell_.ShowFeedLibraryBrowser(FeedImportTarget::FeedsCollection());
    // The list and grid are refilled after the browser call, with whatever it imported.
    SetUpFeeds();
}

void FeedsScreen::showCreateFeedDialog()
{
    CreateFeedDialog dialog(context_, shell_, this);
    dialog.exec();
}

void FeedsScreen::CreateFeed()
{
    RetrieveFeedData();
    // When createFeed_ is set, it runs in place of the Create Feed dialog.
    createFeed_ ? createFeed_() : showCreateFeedDialog();
    SetUpFeeds();
}

void FeedsScreen::RemoveFeed(FeedsView::FedFeedQuestion fedFeedQuestion)
{
    // view_.RemoveFeed returns false when nothing was removed, and the screen is left as it is.
    if (!view_.RemoveFeed(fedFeedQuestion))
        return;
    grid_->cancelEdit(); // what was typed for the feed removed
    SetUpFeeds();        // the tree too
}

void FeedsScreen::SaveFeedToLibrary()
{
    RetrieveFeedData();
    // The screen is set up again only when the personal-library save asks for it.
    if (SaveFeedToPersonalLibrary(context_.sim, context_.dialogs) == PersonalLibraryFollowUp::SetUpFeeds)
        SetUpFeeds();
}

void FeedsScreen::RemoveFeedFromLibrary()
{
    // As the user's click on Remove Feed would, with its own questions but
    // the one about the rations: the user has just asked for that.
    if (RemoveFeedFromPersonalLibrary(context_.sim, context_.dialogs) == PersonalLibraryFollowUp::RemoveFeed)
        RemoveFeed(FeedsView::FedFeedQuestion::AlreadyAnswered);
}

void FeedsScreen::MoveFeed(bool up)
{
    // While a move runs, a further move request returns at once.
    if (movingFeed_)
        return;
    const Guard moving(movingFeed_);
    RetrieveFeedData();
    const int row = list_->currentRow();
    if (row < 0)
        return;
    // The zorv:: qualification calls the free MoveFeed that reorders the collection, not this
    // member; false means no move was made.
    if (!zorv::MoveFeed(context_.sim, list_->item(row)->text().toStdString(), up))
        return;
    SetUpFeeds();
    // The view menu captions are refreshed after a successful move.
    shell_.SetViewMenuCaptions();
}

void FeedsScreen::LoadCollection()
{
    RetrieveFeedData();
    if (view_.LoadCollection()) {
        SetUpFeeds();
        // Only a collection actually loaded sets the screen up and tells the shell that its data
        // was replaced.
        shell_.ShowReplacedData();
    }
}

void FeedsScreen::SaveCollection()
{
    RetrieveFeedData();
    view_.SaveCollection();
}

void FeedsScreen::SetDefaultBioavailabilities()
{
    RetrieveFeedData();
    if (view_.SetDefaultBioavailabilities())
        SetUpFeeds();
}

MixFeedsScreen* FeedsScreen::mixFeedsScreen() const
{
    // qobject_cast gives null when the shell's mix feeds screen is not a MixFeedsScreen, and
    // callers check for that.
    return qobject_cast<MixFeedsScreen*>(&shell_.MixFeedsScreen());
}

void FeedsScreen::GoToMixes()
{
    RetrieveFeedData();
    shell_.ShowMixFeedsScreen(true);
    if (MixFeedsScreen* mixes = mixFeedsScreen())
        mixes->Activate();
}

void FeedsScreen::storeBeforeExit()
{
    MixFeedsScreen* mixes = mixFeedsScreen();
    // While the Mix Feeds screen is up it stores its own typed work; otherwise the feed grid is
    // retrieved.
    if (context_.sim.OnMixFeedsScreen && mixes != nullptr)
        mixes->StoreBeforeExit();
    else
        RetrieveFeedData();
}

void FeedsScreen::writeTypedWork(Simulation& sim) const
{
    if (const MixFeedsScreen* mixes = mixFeedsScreen(); context_.sim.OnMixFeedsScreen && mixes != nullptr) {
        mixes->writeTypedWork(sim);
        return;
    }
    std::optional<FeedsView::OpenEntry> open;
    // Only an edit open in the value column is passed on, so writeEdits gets text not yet
    // committed while this const method leaves the grid untouched.
    if (grid_->isEditing() && grid_->editCol() == 1)
        open = FeedsView::OpenEntry{grid_->editRow(), grid_->editText().toStdString()};
    view_.writeEdits(sim, valueText(), open);
}

Screen* MakeFeedsScreen(ShellContext& context, ShellServices& shell, QWidget* parent)
{
    return new FeedsScreen(context, shell, parent);
}

} // namespace zorv
