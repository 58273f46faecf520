/*
 * Shows a feed library's feeds in eight category lists with multiple selection, a preview grid of
 * the selected feeds and a library combo. It adds the chosen feeds either to the feed collection
 * or to the mix that FeedImportTarget names. browsing_ holds the libraries and does the loading,
 * switching, previewing and adding. The window keeps the names selected across all lists in
 * selected_ and redraws the preview and the Add button from it. Load must run after construction
 * to fill the combo and the lists, which RunFeedLibraryBrowser does before exec. Every handler
 * runs through the context's error trap under this module name.
 */
#include "screens/feeds/feed_library_browser.h"

#include "core/feeds_collection_edits.h"
#include "core/twips.h"
#include "platform/grid/grid.h"
#include "screens/feeds/feed_library_browser_texts_view.h"
#include "shell/command_binder.h"
#include "shell/event_handler.h"
#include "shell/program_tree.h"
#include "shell/shell_services.h"
#include "shell/widget_twips.h"
#include "shell/window_geometry.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace zorv {
namespace {

constexpr const char* kModule = "frmAddFeed";
const QString kFontName = QStringLiteral("Arial");
// Point sizes.
constexpr double kFontSize = 8.25;
// Point size of the "No Feeds Selected" caption.
constexpr double kNoFeedsFontSize = 26;

// Design sizes, in twips.
constexpr int kListWidth = 3000;
constexpr int kListHeight = 900;
constexpr int kCaptionHeight = 345;
constexpr int kButtonWidth = 2055;
constexpr int kButtonHeight = 495;
constexpr int kComboWidth = 2895;
constexpr int kColumnExtra = 150; // beside the widest text of a preview column
// Added to the summed row heights when the preview's height is set.
constexpr int kGridExtraHeight = 300;

QFont WindowFont(bool bold, double size = kFontSize)
{
    QFont font(kFontName);
    font.setPointSizeF(size);
    font.setBold(bold);
    return font;
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// Where each list stands in the window's grid of six narrow columns: lists
// 0 to 2 on top and 3 to 5 below them, two columns each; 6 and 7 share the
// third row, three columns each, so no corner of the window is left empty.
struct ListPlace {
    int row;
    int column;
    int columnSpan;
};
constexpr int kGridColumns = 6;
// Eight places in grid order. Lists 6 and 7 each span three of the six columns, so together they
// fill the third row.
constexpr std::array<ListPlace, kCategoryListCount> kListPlaces = {
    {{0, 0, 2}, {0, 2, 2}, {0, 4, 2}, {1, 0, 2}, {1, 2, 2}, {1, 4, 2}, {2, 0, 3}, {2, 3, 3}}};

// A name shows whole in its list, or its tooltip gives it.
void GiveLongNamesTooltips(QListWidget& list)
{
    // The room for text is the viewport width less the focus frame's margin on each side.
    const int room = list.viewport()->width() - 2 * list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    const QFontMetrics metrics = list.fontMetrics();
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem* item = list.item(row);
        // A name that fits gets an empty tooltip, so widening a list drops tooltips it no longer
        // needs.
        item->setToolTip(metrics.horizontalAdvance(item->text()) > room ? item->text() : QString());
    }
}

} // namespace

FeedLibraryBrowser::FeedLibraryBrowser(ShellContext& context, ShellServices& shell, FeedImportTarget target,
                                       QWidget* parent)
    : QDialog(parent), context_(context), shell_(shell), target_(std::move(target)),
      browsing_(context.sim.FeedLibraries, context.sim.BuiltInLibraryPassword, context.dialogs)
{
    setObjectName(QStringLiteral("frmAddFeed"));
    setWindowTitle(QString::fromLatin1(kAddFeedsWindowCaption));
    setModal(true);
    setFont(WindowFont(false));
    buildControls();
    PlaceWorkWindow(*this, context_.store);
}

FeedLibraryBrowser::~FeedLibraryBrowser() = default;

template <class Body> void FeedLibraryBrowser::handle(const char* procedure, Body&& body)
{
    // The body runs inside RunHandler, so an error in any handler goes to the context's error trap
    // under this module.
    RunHandler(context_.errorTrap, kModule, procedure, std::forward<Body>(body));
}

ControlSite FeedLibraryBrowser::controls()
{
    // A fresh ControlSite on each call; each routes its procedures through handle.
    return {this, shell_, [this](const char* procedure, const std::function<void()>& body) { handle(procedure, body); }};
}

void FeedLibraryBrowser::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* categories = new QGridLayout;
    for (int i = 0; i < kCategoryListCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        auto* caption = new QLabel(QString::fromLatin1(kCategoryListCaptions[index]), this);
        caption->setObjectName(QStringLiteral("lblCategory%1").arg(i));
        caption->setFont(WindowFont(true));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        caption->setMinimumHeight(TwipsToPixels(kCaptionHeight));
        const ListPlace place = kListPlaces[index];
        auto* list = new QListWidget(this);
        list->setObjectName(QStringLiteral("lstCategory%1").arg(i));
        // Each click toggles one item without clearing the others, so a selection can span several
        // lists.
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        // The minimum width scales with the span: a list spanning 2 columns gets kListWidth, and
        // one spanning 3 gets one and a half times that.
        list->setMinimumSize(TwipsToPixels(kListWidth) * place.columnSpan / 2, TwipsToPixels(kListHeight));
        // The filter on the viewport lets eventFilter refresh tooltips when a list is resized.
        list->viewport()->installEventFilter(this);
        caption->setBuddy(list);
        // filling_ ignores the selection signals that fillLists causes by clearing and refilling
        // the lists.
        ConnectSignal(controls(), *list, &QListWidget::itemSelectionChanged, "lstCategory.Click", [this, i] {
            if (!filling_)
                selectionChanged(i);
        });
        // Captions take even grid rows and lists odd ones, so place row 1 uses grid rows 2 and 3.
        categories->addWidget(caption, 2 * place.row, place.column, 1, place.columnSpan);
        categories->addWidget(list, 2 * place.row + 1, place.column, 1, place.columnSpan);
        captions_[index] = caption;
        lists_[index] = list;
    }
    // The lists take the room the window has to spare, not their captions.
    for (int row = 0; row < 3; ++row)
        categories->setRowStretch(2 * row + 1, 1);
    // Equal stretch keeps the six narrow columns the same width, so two-column and three-column
    // lists line up.
    for (int column = 0; column < kGridColumns; ++column)
        categories->setColumnStretch(column, 1);
    layout->addLayout(categories, 1);
    layout->addWidget(buildPreviewArea());

    auto* bottom = new QHBoxLayout;
    add_ = new QPushButton(QString::fromLatin1(kAddOneFeedCaption), this);
    add_->setObjectName(QStringLiteral("cmdAddFeed"));
    cancel_ = new QPushButton(QString::fromLatin1(kBrowserCancelCaption), this);
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* button : {add_, cancel_}) {
        button->setFont(WindowFont(true));
        // With auto-default off, neither button becomes the default when it takes focus, so Enter
        // does not press Add.
        button->setAutoDefault(false);
        button->setMinimumSize(TwipsToPixels(kButtonWidth), TwipsToPixels(kButtonHeight));
    }
    auto* libraryLabel = new QLabel(QString::fromLatin1(kFeedLibraryLabelCaption), this);
    libraryLabel->setObjectName(QStringLiteral("lblFeedLibrary"));
    libraryLabel->setFont(WindowFont(true));
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("cboFeedLibrary"));
    combo_->setMinimumWidth(TwipsToPixels(kComboWidth));
    libraryLabel->setBuddy(combo_);
    bottom->addSpacing(TwipsToPixels(480));
    bottom->addWidget(add_);
    bottom->addSpacing(TwipsToPixels(585));
    bottom->addWidget(cancel_);
    bottom->addStretch(1);
    bottom->addWidget(libraryLabel);
    bottom->addWidget(combo_);
    layout->addLayout(bottom);

    ConnectUnconfirmed(controls(), *add_, "cmdAddFeed.Click", [this] { AddFeeds(); });
    // Cancel goes to the overridden reject, which closes the browsing inside the error trap.
    connect(cancel_, &QPushButton::clicked, this, &FeedLibraryBrowser::reject);
    // activated fires only on a user's choice, so setCurrentIndex in Load and in libraryChosen
    // does not call libraryChosen again.
    ConnectSignal(controls(), *combo_, &QComboBox::activated, "cboFeedLibrary.Click",
                  [this](int position) { libraryChosen(position); });
}

// The preview: the grid of the selected feeds, or "No Feeds Selected" in its
// place. The area keeps the height of the grid with all its rows in view,
// and no more, so the window does not jump as feeds are selected and the
// caption takes no room from the lists.
QWidget* FeedLibraryBrowser::buildPreviewArea()
{
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    grid_ = new Grid(area);
    grid_->setObjectName(QStringLiteral("grdFeedValues"));
    grid_->setFontName(kFontName);
    grid_->setFontSize(kFontSize);
    grid_->setEditMode(GridEditMode::None);
    grid_->setScrollBars(GridScrollBars::Both);
    // Starts with the header row plus kPreviewRowsInView rows, so the area's height can be
    // measured before any feed is selected.
    grid_->setRows(1 + kPreviewRowsInView);
    grid_->setCols(kPreviewColumnCount);
    grid_->setFixedRows(1);
    grid_->setFixedCols(1);
    // Hidden until a feed is selected; noFeeds_ takes its place.
    grid_->hide();
    ConnectGrid(controls(), *grid_);
    noFeeds_ = new QLabel(QString::fromLatin1(kNoFeedsSelectedCaption), area);
    noFeeds_->setObjectName(QStringLiteral("lblNoFeedsSelected"));
    noFeeds_->setFont(WindowFont(true, kNoFeedsFontSize));
    noFeeds_->setAlignment(Qt::AlignCenter);
    column->addWidget(grid_, 0, Qt::AlignTop);
    column->addWidget(noFeeds_, 1);
    // The fixed height covers the header and kPreviewRowsInView rows plus the extra, so showing or
    // hiding the grid does not resize the window.
    int height = TwipsToPixels(kGridExtraHeight);
    for (int r = 0; r <= kPreviewRowsInView; ++r)
        height += grid_->rowHeight(r);
    area->setFixedHeight(height);
    return area;
}

void FeedLibraryBrowser::Load()
{
    handle("Form_Load", [&] {
        // Combo position 0 is library 1; libraryChosen adds 1 to every position.
        combo_->clear();
        for (const FeedLibraryEntry& entry : browsing_.entries())
            combo_->addItem(Text(entry.LibraryName));
        combo_->setCurrentIndex(0);
        // The libraries load after the combo is filled, and the lists are then filled from the
        // loaded library.
        browsing_.load();
        fillLists();
        // Nothing is selected after a load, so the preview shows its caption and Add stays
        // disabled.
        selected_.clear();
        fillGrid();
        add_->setEnabled(false);
    });
}

void FeedLibraryBrowser::fillLists()
{
    // Held for the whole refill, so the signals from clear() and addItem never reach
    // selectionChanged.
    filling_ = true;
    for (int i = 0; i < kCategoryListCount; ++i) {
        QListWidget* list = lists_[static_cast<std::size_t>(i)];
        list->clear();
        for (const std::string& name : browsing_.lists()[static_cast<std::size_t>(i)])
            list->addItem(Text(name));
        GiveLongNamesTooltips(*list);
    }
    filling_ = false;
}

// A list's width changed: its names fit it anew.
bool FeedLibraryBrowser::eventFilter(QObject* watched, QEvent* event)
{
    // Only resize events are acted on. Every event is still passed to QDialog::eventFilter, so
    // none is consumed here.
    if (event->type() == QEvent::Resize) {
        for (QListWidget* list : lists_)
            if (list != nullptr && watched == list->viewport())
                GiveLongNamesTooltips(*list);
    }
    return QDialog::eventFilter(watched, event);
}

void FeedLibraryBrowser::selectionChanged(int list)
{
    // Rebuilt from every list on each change, in list order and then row order, not in the order
    // of the clicks.
    selected_.clear();
    for (QListWidget* l : lists_)
        for (int row = 0; row < l->count(); ++row)
            if (l->item(row)->isSelected())
                selected_.push_back(l->item(row)->text().toStdString());
    // The list's current item is the one just clicked. checkChosen runs only when that click
    // selected it, not when it deselected it.
    const QListWidgetItem* clicked = lists_[static_cast<std::size_t>(list)]->currentItem();
    if (clicked != nullptr && clicked->isSelected())
        browsing_.checkChosen(clicked->text().toStdString());
    if (!selected_.empty()) {
        add_->setEnabled(true);
        // The caption follows the number of feeds selected.
        add_->setText(QString::fromLatin1(AddFeedsCaption(selected_.size())));
    } else {
        add_->setEnabled(false);
    }
    fillGrid();
}

void FeedLibraryBrowser::fillGrid()
{
    if (selected_.empty()) {
        grid_->hide();
        noFeeds_->show();
        return;
    }
    noFeeds_->hide();
    grid_->show();
    const PreviewTable table = browsing_.preview(selected_, context_.sim.Metric, context_.sim.Regional);
    // The table's first row is the header, made bold below.
    const int rows = static_cast<int>(table.size());
    // Redraw stays off while the grid is resized and filled, and is turned back on at the end.
    grid_->setRedraw(false);
    grid_->setRows(rows);
    grid_->setCols(kPreviewColumnCount);
    for (int c = 0; c < kPreviewColumnCount; ++c) {
        for (int r = 0; r < rows; ++r)
            grid_->setText(r, c, table[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        grid_->setColumnAlignment(c, GridAlignment::Center);
    }
    grid_->setCellBold(0, 0, 0, kPreviewColumnCount - 1, true);
    const double dpi = LogicalDpi(this);
    // Each column is sized to its widest text plus kColumnExtra.
    grid_->autoSize(0, kPreviewColumnCount - 1, TwipsToPixels(kColumnExtra, dpi));
    int height = TwipsToPixels(kGridExtraHeight, dpi);
    // The height covers at most kPreviewRowsInView rows below the header. With 3 table rows, rows
    // 0 to 2 are measured, and longer tables scroll.
    for (int r = 0; r <= std::min(rows - 1, kPreviewRowsInView); ++r)
        height += grid_->rowHeight(r);
    grid_->setFixedHeight(height);
    grid_->setRedraw(true);
}

void FeedLibraryBrowser::libraryChosen(int position)
{
    // Combo positions count from 0 and libraries from 1: position 2 is library 3.
    const int index = position + 1;
    switch (browsing_.switchTo(index)) {
    case LibraryBrowsing::SwitchOutcome::Unchanged:
        // The combo goes on naming the library browsed.
        combo_->setCurrentIndex(browsing_.currentLibrary() - 1);
        return;
    case LibraryBrowsing::SwitchOutcome::Switched:
    case LibraryBrowsing::SwitchOutcome::Failed:
        // The new library's feeds, none selected; after a failure the lists
        // are empty and, with the combo, disabled: only Cancel is left.
        selected_.clear();
        fillGrid();
        add_->setEnabled(false);
        fillLists();
        // The lists and the combo are disabled only when no library is left to browse.
        if (browsing_.noLibrary()) {
            for (QListWidget* list : lists_)
                list->setEnabled(false);
            combo_->setEnabled(false);
        }
        return;
    }
}

void FeedLibraryBrowser::AddFeeds()
{
    // A mix target adds to the mix, so its feeds get no tree nodes here.
    const bool intoCollection = !target_.intoMix();
    std::vector<std::string> added;
    const LibraryBrowsing::AddOutcome outcome = browsing_.addFeeds(
        context_.sim, target_.mixName, selected_, [this, intoCollection, &added](const std::string& name) {
            added.push_back(name);
            if (intoCollection)
                shell_.Tree().AddFeedNode(name, {}, {});
        });
    // The feeds are in the collection, the browser open over the command
    // that opened it: they are kept for the next start with it. (A mix's
    // feeds belong to the mix its command is still making.)
    if (intoCollection && !added.empty())
        shell_.StoredInsideCommand([this, &added](Simulation& sim) { CopyPlainFeeds(context_.sim, sim, added); });
    // The Feeds screen is refreshed only when the outcome asks for it.
    if (outcome.refreshFeedsScreen)
        shell_.ScreenOf(ScreenKind::Feeds).refresh();
    // The window stays open unless the outcome closes it.
    if (outcome.closeWindow)
        accept();
}

void FeedLibraryBrowser::reject()
{
    // browsing_.close runs inside the error trap before the dialog itself is rejected.
    handle("cmdCancel.Click", [&] { browsing_.close(); });
    QDialog::reject();
}

void RunFeedLibraryBrowser(ShellContext& context, ShellServices& shell, const FeedImportTarget& target,
                           QWidget* parent)
{
    // Load fills the combo and lists before exec shows the window.
    FeedLibraryBrowser browser(context, shell, target, parent);
    browser.Load();
    browser.exec();
}

} // namespace zorv
