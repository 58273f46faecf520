#include "screens/feeds/mix_feeds_screen.h"

#include "core/data_file_names.h"
#include "core/entry_messages.h"
#include "core/mix_edits.h"
#include "core/mix_files.h"
#include "core/paths.h"
#include "core/text_case.h"
#include "core/unique_names.h"
#include "platform/document/qt/report_printer.h"
#include "platform/grid/grid.h"
#include "platform/grid/grid_print.h"
#include "screens/feeds/feeds_texts_view.h"
#include "screens/feeds/library_probe_view.h"
#include "screens/feeds/mix_averages_view.h"
#include "screens/feeds/mix_feeds_texts_view.h"
#include "screens/feeds/mix_names_view.h"
#include "screens/feeds/mix_feeds_layout_view.h"
#include "screens/feeds/screen_controls.h"
#include "shell/event_handler.h"
#include "shell/shell_services.h"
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

constexpr const char* kModule = "frmMixFeeds";

// The design sizes the fonts start from each time the screen comes up; a
// long feed name makes them smaller until the screen is left.
constexpr double kQuantitiesFontSize = 12;
constexpr double kAveragesFontSize = 10;
constexpr double kListFontSize = 10;

const GridColor kHighlightBack = GridRgb(0, 0, 255);
const GridColor kHighlightText = GridRgb(255, 255, 255);
const GridColor kUnlitBack = GridRgb(255, 255, 255);
const GridColor kUnlitText = GridRgb(0, 0, 0);

int TwipsX(int twips, const QWidget* widget)
{
    return TwipsSize(twips, 0, widget).width();
}

int TwipsY(int twips, const QWidget* widget)
{
    return TwipsSize(0, twips, widget).height();
}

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
    QPalette palette = grid.palette();
    palette.setColor(QPalette::Base, grid.style()->standardPalette().color(role));
    grid.setPalette(palette);
}

// The two grids: a heading row, Arial, scroll bars where needed, columns
// sized by the screen.
Grid* MakeGrid(QWidget* parent, const char* objectName, int cols, int fixedCols, GridEditMode editMode)
{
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

std::string MixNameTakenByFileText(const std::string& name)
{
    return "The file name makes this mix '" + name + "', the name of another mix of this simulation." +
           "\r\nPlease choose another file name, or rename that mix first.";
}

} // namespace

MixFeedsScreen::MixFeedsScreen(ShellContext& context, ShellServices& shell, QWidget* parent)
    : QWidget(parent), context_(context), shell_(shell)
{
    setObjectName(QStringLiteral("frmMixFeeds"));
    buildControls();
    connectHandlers();
}

void MixFeedsScreen::buildControls()
{
    // The mix name and the mix commands.
    commandsFrame_ = Panel(this, "fraMixName");
    auto* commands = new QGridLayout(commandsFrame_);
    commands->addWidget(Heading(commandsFrame_, "lblMixName", tr("Mix Name")), 0, 0, 1, 2);
    mixNames_ = new QComboBox(commandsFrame_);
    mixNames_->setObjectName(QStringLiteral("cboMixName"));
    mixNames_->setFont(CaptionFont(false));
    mixNames_->setEditable(false);
    mixNames_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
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
    quantities_ = MakeGrid(quantitiesFrame_, "grdMixQtys", kMixQtyColumns, 1, GridEditMode::KeyboardMouse);
    SetGridBackground(*quantities_, QPalette::Button);

    averagesFrame_ = Panel(this, "fraMixAverages");
    averagesLabel_ = Heading(averagesFrame_, "lblMixAverages", tr("Mix Averages"));
    averages_ = MakeGrid(averagesFrame_, "grdMixAverages", kMixAverageColumns, 0, GridEditMode::None);
    averages_->setFocusPolicy(Qt::NoFocus);

    returnFrame_ = Panel(this, "fraReturn");
    return_ = CommandButton(returnFrame_, "cmdReturn", tr("Return to &Feeds"), 400);
    return_->setFixedSize(TwipsSize(2800, 400, this));

    for (QWidget* hidden : std::initializer_list<QWidget*>{quantitiesLabel_, quantities_, averagesLabel_, averages_})
        hidden->hide();
}

template <class Body> void MixFeedsScreen::handle(const char* procedure, Body&& body)
{
    RunHandler(context_.errorTrap, kModule, procedure, std::forward<Body>(body));
}

void MixFeedsScreen::connectHandlers()
{
    // The user's choice only: the screen's own settings of the combo run
    // nothing.
    connect(mixNames_, &QComboBox::activated, this,
            [this](int index) { handle("cboMixName_Click", [&] { mixChosen(index); }); });
    const HandlerSite site{this, context_.errorTrap, kModule};
    ConnectButtons(site, {
                             {createMix_, "cmdCreateMix_Click", [this] { CreateMix(); }},
                             {loadMix_, "cmdLoadMix_Click", [this] { LoadMix(); }},
                             {renameMix_, "cmdRenameMix_Click", [this] { RenameMix(); }},
                             {saveMix_, "cmdSaveMix_Click", [this] { SaveMix(); }},
                             {deleteMix_, "cmdDeleteMix_Click", [this] { DeleteMix(); }},
                             {printMix_, "cmdPrintMixQtys_Click", [this] { PrintMixQtys(); }},
                             {addFeed_, "cmdAddFeed_Click", [this] { AddFeeds(); }},
                             {removeFeed_, "cmdRemoveFeed_Click", [this] { RemoveFeed(); }},
                             {moveUp_, "cmdMoveUp_Click", [this] { MoveFeed(true); }},
                             {moveDown_, "cmdMoveDown_Click", [this] { MoveFeed(false); }},
                             {return_, "cmdReturn_Click", [this] { ReturnToFeeds(); }},
                         });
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
    Trapped(kModule, "Form_Activate", [&] {
        quantities_->setFontSize(kQuantitiesFontSize);
        averages_->setFontSize(kAveragesFontSize);
        QFont listFont = CaptionFont(false);
        listFont.setPointSizeF(kListFontSize);
        feedsList_->setFont(listFont);
        placeFrames();
        MixesSetUp();
    });
}

void MixFeedsScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeFrames();
    if (sheet_.shown()) {
        layOutQuantities();
        layOutAverages();
        fitListFont();
    }
}

// The five frames keep their shares of the screen: the mix commands and the
// list of feeds on the left, the quantities, averages and Return on the
// right.
void MixFeedsScreen::placeFrames()
{
    const int w = width();
    const int h = height();
    const int margin = TwipsX(100, this);
    const int leftWidth = static_cast<int>(0.384 * w);
    commandsFrame_->setGeometry(margin, margin, leftWidth, static_cast<int>(0.394 * h));
    listFrame_->setGeometry(margin, static_cast<int>(0.422 * h), leftWidth, static_cast<int>(0.53 * h));
    const int right = static_cast<int>(0.407 * w);
    const int rightWidth = static_cast<int>(0.576 * w);
    quantitiesFrame_->setGeometry(right, margin, rightWidth, static_cast<int>(0.588 * h));
    averagesFrame_->setGeometry(right, static_cast<int>(0.631 * h), rightWidth, static_cast<int>(0.215 * h));
    returnFrame_->setGeometry(right, static_cast<int>(0.846 * h), rightWidth, static_cast<int>(0.086 * h));
    for (QFrame* frame : {commandsFrame_, listFrame_})
        frame->layout()->activate();
    if (!averages_->isVisibleTo(averagesFrame_))
        return_->move((returnFrame_->width() - return_->width()) / 2, TwipsY(100, this));
}

void MixFeedsScreen::MixesSetUp()
{
    Trapped(kModule, "MixesSetUp", [&] {
        const Simulation& sim = context_.sim;
        showMixes(sim.MixesCollection.empty() ? std::string() : sim.MixesCollection.at(1)->MixName);
    });
}

// Refills the combo in the order of the mixes collection and shows the mix
// named (none when the name is empty).
void MixFeedsScreen::showMixes(const std::string& mixName)
{
    refillMixNames();
    if (mixName.empty()) {
        context_.sim.CurrentMixName.clear();
        SetUpMixFeedsList({}, 0);
        return;
    }
    showMixDirectly(mixName);
}

void MixFeedsScreen::refillMixNames()
{
    const Guard guard(settingUp_);
    mixNames_->clear();
    for (const MixPtr& mix : context_.sim.MixesCollection)
        mixNames_->addItem(QString::fromStdString(mix->MixName));
}

void MixFeedsScreen::showMixName(const std::string& mixName)
{
    const Guard guard(settingUp_);
    mixNames_->setCurrentIndex(context_.sim.MixesCollection.indexOf(mixName) - 1);
}

void MixFeedsScreen::showMixDirectly(const std::string& mixName)
{
    context_.sim.CurrentMixName = mixName;
    showMixName(mixName);
    SetUpMixFeedsList(mixName, 0);
}

// --- Switching mixes -------------------------------------------------------

void MixFeedsScreen::mixChosen(int index)
{
    if (settingUp_ || index < 0)
        return;
    switchToMix(mixNames_->itemText(index).toStdString());
}

// The user leaves the mix shown for another: only from a valid mix, whose
// quantities are stored first.
bool MixFeedsScreen::switchToMix(const std::string& mixName)
{
    Simulation& sim = context_.sim;
    const std::string current = sim.CurrentMixName;
    if (current.empty()) {
        showMixDirectly(mixName);
        return true;
    }
    if (mixName == current)
        return true;
    if (!MixOK(current)) {
        context_.dialogs.inform(kMixImproperlyDefinedText, kMixImproperlyDefinedTitle, MessageIcon::Information);
        showMixName(current);
        SetUpMixFeedsList(current, 0);
        return false;
    }
    RetrieveMixQtys(current);
    showMixDirectly(mixName);
    return true;
}

// --- The list, the quantities and the averages -------------------------------

void MixFeedsScreen::SetUpMixFeedsList(const std::string& mixName, int position)
{
    const Simulation& sim = context_.sim;
    {
        const Guard guard(settingUp_);
        feedsList_->clear();
    }
    const MixPtr* mix = mixName.empty() ? nullptr : sim.MixesCollection.find(mixName);
    if (mix == nullptr) {
        sheet_ = MixQuantitiesSheet();
        sheetMix_.clear();
        SetUpMixQtys();
        SetUpMixAverages({});
        return;
    }
    for (const FeedPtr& feed : (*mix)->MixFeeds)
        feedsList_->addItem(QString::fromStdString(feed->FeedName));
    if (feedsList_->count() > 0)
        feedsList_->setCurrentRow(std::clamp(position, 0, feedsList_->count() - 1));
    sheet_ = MixQuantitiesSheet::Fill(**mix, MixQtyDisplayOf(sim));
    sheetMix_ = (*mix)->MixName;
    SetUpMixQtys();
    SetUpMixAverages(sheetMix_);
    fitListFont();
}

void MixFeedsScreen::SetUpMixQtys()
{
    Trapped(kModule, "SetUpMixQtys", [&] {
        quantities_->cancelEdit();
        if (!sheet_.shown()) {
            quantities_->setRows(1);
            quantitiesLabel_->hide();
            quantities_->hide();
            return;
        }
        quantitiesLabel_->show();
        quantities_->show();
        quantities_->setRedraw(false);
        quantities_->setRows(sheet_.rows());
        quantities_->setCellBackColor(0, 0, sheet_.rows() - 1, kMixQtyColumns - 1, 0);
        quantities_->setCellForeColor(0, 0, sheet_.rows() - 1, kMixQtyColumns - 1, 0);
        for (int col = 0; col < kMixQtyColumns; ++col)
            quantities_->setColumnAlignment(col, GridAlignment::Center);
        copySheetToGrid();
        layOutQuantities();
        quantities_->setRedraw(true);
    });
}

void MixFeedsScreen::copySheetToGrid()
{
    for (int row = 0; row < sheet_.rows(); ++row)
        for (int col = 0; col < kMixQtyColumns; ++col)
            quantities_->setText(row, col, sheet_.text(row, col));
}

// The columns take the frame's width (the font shrinking for long names),
// the grid as many rows as the frame has room for.
void MixFeedsScreen::layOutQuantities()
{
    QFrame* frame = quantitiesFrame_;
    const int left = TwipsX(195, this);
    const int gridTop = TwipsY(495, this);
    const int border = 2 * quantities_->frameWidth();
    const int room = std::max(frame->width() - left - TwipsX(100, this) - border, 1);
    std::vector<std::string> names;
    for (int row = 2; row <= sheet_.feedRows() + 1; ++row)
        names.push_back(sheet_.text(row, kMixNameColumn));
    const TextWidthAt width = WidthIn(quantities_->fontName());
    const MixQtyColumnFit fit = FitMixQtyColumns(names, room, quantities_->fontSize(), width);
    quantities_->setFontSize(fit.fontSize);
    for (int col = 0; col < kMixQtyColumns; ++col)
        quantities_->setColWidth(col, fit.widths[static_cast<std::size_t>(col)]);
    for (int row = 2; row <= sheet_.feedRows() + 1; ++row) {
        const bool longName = fit.smallest && width("  " + sheet_.feedName(row), fit.fontSize) >= fit.widths[0];
        quantities_->setCellAlignment(row, kMixNameColumn, row, kMixNameColumn,
                                      longName ? GridAlignment::Left : GridAlignment::Center);
    }

    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const bool sideways = fit.total() > room;
    int gridWidth = std::min(fit.total(), room) + border;
    int rowsHeight = 0;
    for (int row = 0; row < sheet_.rows(); ++row)
        rowsHeight += quantities_->rowHeight(row);
    int gridHeight = rowsHeight + border + quantities_->rowHeight(0) / 10;
    if (sideways)
        gridHeight += scrollBar;
    const int roomDown = std::max(frame->height() - gridTop - TwipsY(60, this), quantities_->rowHeight(0) * 3);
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
    quantities_->horizontalScrollBar()->setValue(0);
    quantitiesLabel_->setGeometry(left, TwipsY(105, this), gridWidth, TwipsY(330, this));
}

void MixFeedsScreen::SetUpMixAverages(const std::string& mixName)
{
    Trapped(kModule, "SetUpMixQtys", [&] {
        const MixPtr* mix = mixName.empty() ? nullptr : context_.sim.MixesCollection.find(mixName);
        if (mix == nullptr || (*mix)->MixFeeds.empty()) {
            averagesLabel_->hide();
            averages_->hide();
            return_->move((returnFrame_->width() - return_->width()) / 2, TwipsY(100, this));
            return;
        }
        averagesLabel_->show();
        averages_->show();
        // Both rows fixed: nothing there to pick, the values on white.
        averages_->setRows(2);
        averages_->setFixedRows(2);
        averages_->setCellBackColor(1, 0, 1, kMixAverageColumns - 1, kUnlitBack);
        const MixAverageTexts labels = MixAverageLabels();
        const MixAverageTexts values = MixAverageValueTexts(**mix, context_.sim.numberStyle());
        for (int col = 0; col < kMixAverageColumns; ++col) {
            averages_->setText(0, col, labels[static_cast<std::size_t>(col)]);
            averages_->setText(1, col, values[static_cast<std::size_t>(col)]);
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
    const int gridWidth = quantities_->width();
    const int room = gridWidth - border;
    auto columnsWidth = [this] {
        int total = 0;
        for (int col = 0; col < kMixAverageColumns; ++col)
            total += averages_->colWidth(col);
        return total;
    };
    const double size = FitAveragesFontSize(room, averages_->fontSize(), [&](double points) {
        averages_->setFontSize(points);
        averages_->autoSize(0, kMixAverageColumns - 1);
        return columnsWidth();
    });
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
    const int extra = sideways ? style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                               : static_cast<int>(0.1 * rowHeight);
    averages_->setScrollBars(GridScrollBars::None);
    averages_->setGeometry(left, TwipsY(360, this), gridWidth, averages_->rowHeight(0) + rowHeight + extra + border);
    averages_->setScrollBars(GridScrollBars::Both);
    averages_->horizontalScrollBar()->setValue(0);
    averagesLabel_->setGeometry(left, TwipsY(105, this), gridWidth, TwipsY(315, this));
    return_->move(left + (gridWidth - return_->width()) / 2, TwipsY(100, this));
}

void MixFeedsScreen::fitListFont()
{
    std::vector<std::string> names;
    for (int row = 0; row < feedsList_->count(); ++row)
        names.push_back(feedsList_->item(row)->text().toStdString());
    if (names.empty())
        return;
    QFont font = feedsList_->font();
    const int room = feedsList_->width() - 2 * feedsList_->frameWidth() -
                     feedsList_->verticalScrollBar()->sizeHint().width() * (feedsList_->verticalScrollBar()->isVisible() ? 1 : 0);
    font.setPointSizeF(FitListFontSize(LongestText(names), room, font.pointSizeF(), WidthIn(font.family())));
    feedsList_->setFont(font);
}

// --- Editing the quantities ------------------------------------------------

void MixFeedsScreen::beforeEdit(GridBeforeEdit& edit)
{
    edit.cancel = !sheet_.mayEdit(edit.row, edit.col);
}

void MixFeedsScreen::validateEdit(GridValidateEdit& edit)
{
    const auto refusal = sheet_.validateEdit(quantities_->editText().toStdString());
    if (!refusal)
        return;
    context_.dialogs.inform(*refusal, kEntryErrorTitle, MessageIcon::Critical);
    edit.cancel = true;
}

void MixFeedsScreen::afterEdit(int row, int col)
{
    if (!sheet_.mayEdit(row, col))
        return;
    sheet_.setText(row, col, quantities_->text(row, col).toStdString());
    sheet_.afterEdit(row, col);
    copySheetToGrid();
    RetrieveMixQtys(sheetMix_);
    SetUpMixAverages(sheetMix_);
}

void MixFeedsScreen::paintCurrentCell(bool lit)
{
    const int row = quantities_->row();
    const int col = quantities_->col();
    if (!sheet_.isHighlighted(row, col))
        return;
    quantities_->setCellBackColor(row, col, row, col, lit ? kHighlightBack : kUnlitBack);
    quantities_->setCellForeColor(row, col, row, col, lit ? kHighlightText : kUnlitText);
}

void MixFeedsScreen::RetrieveMixQtys(const std::string& mixName)
{
    if (!sheet_.shown() || !EqualsNoCase(mixName, sheetMix_))
        return;
    MixPtr* mix = context_.sim.MixesCollection.find(mixName);
    if (mix == nullptr)
        return;
    if (sheet_.matchesMix()) {
        CompleteMixRations(context_.sim, **mix);
        return;
    }
    StoreMixQuantities(context_.sim, **mix, sheet_.quantities());
    sheet_.stored();
}

bool MixFeedsScreen::MixOK(const std::string& mixName) const
{
    return sheet_.shown() && EqualsNoCase(mixName, sheetMix_) && sheet_.sharesMakeWholeMix();
}

void MixFeedsScreen::StoreBeforeExit()
{
    // An amount still being typed counts as entered, as Enter would.
    if (quantities_->isEditing())
        quantities_->commitEdit();
    const std::string current = context_.sim.CurrentMixName;
    if (current.empty())
        return; // no mix to store or to delete
    if (MixOK(current))
        RetrieveMixQtys(current);
    else
        DeleteMix();
}

// --- The mix commands ------------------------------------------------------

std::optional<std::string> MixFeedsScreen::askMixName(const char* prompt, const char* title,
                                                      const char* defaultAnswer, const char* numericText)
{
    for (;;) {
        const std::optional<std::string> typed = context_.dialogs.input({prompt, title, defaultAnswer});
        if (!typed || IsBlankMixName(*typed))
            return std::nullopt;
        const auto refusal = MixNameRefusal(*typed, numericText, context_.sim.Regional);
        if (!refusal)
            return typed;
        context_.dialogs.message(*refusal);
    }
}

void MixFeedsScreen::tellDefaultFeedAdded(FeedsLeft left)
{
    if (left == FeedsLeft::DefaultFeedAdded)
        context_.dialogs.inform(kDefaultFeedCreatedText, kDefaultFeedCreatedTitle, MessageIcon::Information);
}

std::string MixFeedsScreen::selectedFeed() const
{
    const QListWidgetItem* item = feedsList_->currentItem();
    return item == nullptr || !item->isSelected() ? std::string() : item->text().toStdString();
}

void MixFeedsScreen::CreateMix()
{
    Simulation& sim = context_.sim;
    if (!sim.CurrentMixName.empty()) {
        RetrieveMixQtys(sim.CurrentMixName);
        if (!MixOK(sim.CurrentMixName)) {
            context_.dialogs.inform(kMixImproperlyDefinedText, kMixImproperlyDefinedTitle,
                                    MessageIcon::Information);
            return;
        }
    }
    const auto answer = askMixName(kCreateMixPrompt, kCreateMixTitle, kDefaultMixName, kCreateMixNumericText);
    if (!answer)
        return;
    const std::string name = CreateUniqueMixName(sim.MixesCollection, *answer, *answer);
    AddNewMix(sim, name);
    {
        const Guard guard(settingUp_);
        mixNames_->addItem(QString::fromStdString(name));
    }
    showMixDirectly(name);
    AddFeeds(); // the feed-library browser opens for the new mix
}

void MixFeedsScreen::RenameMix()
{
    Simulation& sim = context_.sim;
    const std::string current = sim.CurrentMixName;
    if (current.empty())
        return;
    const auto answer = askMixName(kRenameMixPrompt, kRenameMixTitle, "", kRenameMixNumericText);
    if (!answer)
        return;
    // The mix's own name is taken as well: it becomes "... #2".
    const std::string name = CreateUniqueMixName(sim.MixesCollection, *answer, *answer);
    ChangeMixName(sim, current, name);
    showMixes(name); // the renamed mix now stands last
}

void MixFeedsScreen::DeleteMix()
{
    Simulation& sim = context_.sim;
    const Answer answer = context_.dialogs.message(
        {kDeleteMixText, kConfirmDeleteTitle, MessageIcon::Question, MessageButtons::OKCancel, 1});
    if (answer != Answer::OK)
        return;
    if (sim.MixesCollection.empty() || sim.CurrentMixName.empty()) {
        SetUpMixFeedsList({}, 0);
        return;
    }
    const FeedsLeft left = zorv::DeleteMix(sim, sim.CurrentMixName);
    MixesSetUp();
    tellDefaultFeedAdded(left);
}

FileRequest MixFeedsScreen::mixDialog(const char* title, std::vector<FileFilter> filters) const
{
    FileRequest request;
    request.title = title;
    request.filters = std::move(filters);
    request.initialFolder = dialogFolder_.empty() ? FeedMixesFolder(context_.sim.DocumentsFolder) : dialogFolder_;
    return request;
}

void MixFeedsScreen::LoadMix()
{
    Simulation& sim = context_.sim;
    if (!sim.CurrentMixName.empty() && !MixOK(sim.CurrentMixName)) {
        context_.dialogs.inform(kMixImproperlyDefinedText, kMixImproperlyDefinedTitle, MessageIcon::Information);
        return;
    }
    FileRequest request = mixDialog(kLoadMixTitle, OpenFilters(DataFileKind::FeedsMix));
    request.fileMustExist = true;
    const auto path = context_.dialogs.openFile(request);
    if (!path)
        return;
    dialogFolder_ = GetFolderFromPath(*path);
    if (!LoadMixFile(sim, *path, context_.dialogs)) {
        context_.dialogs.inform(kLoadMixAbortedText, kLoadMixAbortedTitle, MessageIcon::Information);
        return;
    }
    showMixes(sim.MixesCollection.at(sim.MixesCollection.size())->MixName);
}

void MixFeedsScreen::SaveMix()
{
    Simulation& sim = context_.sim;
    const std::string current = sim.CurrentMixName;
    if (current.empty() || !MixOK(current)) {
        context_.dialogs.inform(kInvalidMixSaveText, kInvalidMixSaveTitle, MessageIcon::Information);
        return;
    }
    const MixPtr mix = sim.MixesCollection.at(current);
    FileRequest request = mixDialog(kSaveMixTitle, SaveFilters(DataFileKind::FeedsMix));
    request.fileName = mix->MixName;
    request.defaultExtension = std::string(kFeedsMixExtension).substr(1);
    request.overwritePrompt = true;
    const auto path = context_.dialogs.saveFile(request);
    if (!path)
        return;
    dialogFolder_ = GetFolderFromPath(*path);

    // The file names the mix: another name renames it first.
    const std::string name = MixNameOfFile(*path);
    if (name != mix->MixName) {
        const auto refusal = IsBlankMixName(name) ? std::optional<MessageRequest>(MessageRequest{
                                                        kRenameMixNumericText, kInvalidMixNameTitle,
                                                        MessageIcon::Information, MessageButtons::OK, 1})
                                                  : MixNameRefusal(name, kRenameMixNumericText, sim.Regional);
        if (refusal) {
            context_.dialogs.message(*refusal);
            return;
        }
        const int taken = sim.MixesCollection.indexOf(name);
        if (taken != 0 && taken != sim.MixesCollection.indexOf(current)) {
            context_.dialogs.inform(MixNameTakenByFileText(name), kMixNameTakenByFileTitle, MessageIcon::Information);
            return;
        }
        RetrieveMixQtys(current);
        ChangeMixName(sim, current, name);
        showMixes(name);
    }
    const SaveResult result =
        SaveMixFile(sim, mix->MixName, *path, context_.dialogs, SaveFailureNotice::LeftToCaller);
    if (result.written())
        context_.dialogs.inform(kDataFileSavedText, kDataFileSavedTitle, MessageIcon::Information);
    else if (result.status == SaveStatus::Failed)
        context_.dialogs.inform(SaveFailureText(result, kCannotSaveMixLine), kErrorSavingTitle, MessageIcon::Critical);
}

void MixFeedsScreen::AddFeeds()
{
    Simulation& sim = context_.sim;
    const std::string current = sim.CurrentMixName;
    if (current.empty())
        return;
    RetrieveMixQtys(current);
    if (!ProbeMainFeedLibrary(sim, context_.dialogs))
        return;
    shell_.ShowFeedLibraryBrowser(FeedImportTarget::Mix(current));
    SetUpMixFeedsList(sim.CurrentMixName, 0);
}

void MixFeedsScreen::RemoveFeed()
{
    Simulation& sim = context_.sim;
    const Answer answer = context_.dialogs.message(
        {kRemoveMixFeedQuestion, kConfirmDeleteTitle, MessageIcon::Question, MessageButtons::OKCancel, 1});
    if (answer != Answer::OK)
        return;
    const std::string current = sim.CurrentMixName;
    const std::string feed = selectedFeed();
    if (current.empty() || feed.empty())
        return;
    RetrieveMixQtys(current);
    const FeedsLeft left = RemoveMixFeed(sim, current, feed);
    SetUpMixFeedsList(current, 0);
    // The other feeds keep their amounts; their dry-matter shares are worked
    // out again and stored at once, so the mix agrees with the grid.
    MixClass& mix = *sim.MixesCollection.at(current);
    mix.MixTotal = sheet_.recomputeDryMatterShares();
    copySheetToGrid();
    RetrieveMixQtys(current);
    tellDefaultFeedAdded(left);
}

void MixFeedsScreen::MoveFeed(bool up)
{
    Simulation& sim = context_.sim;
    const std::string current = sim.CurrentMixName;
    const std::string feed = selectedFeed();
    if (current.empty() || feed.empty())
        return;
    const int row = feedsList_->currentRow();
    if (!MoveMixFeed(*sim.MixesCollection.at(current), feed, up))
        return;
    SetUpMixFeedsList(current, up ? row - 1 : row + 1);
}

void MixFeedsScreen::ReturnToFeeds()
{
    Simulation& sim = context_.sim;
    // The Feeds screen comes back on its first feed.
    if (!sim.FeedsCollection.empty())
        sim.CurrentFeedName = sim.FeedsCollection.at(1)->FeedName;
    const std::string current = sim.CurrentMixName;
    if (!current.empty()) {
        const MixPtr mix = sim.MixesCollection.at(current);
        if (mix->MixFeeds.empty()) {
            const Answer answer = context_.dialogs.message(
                {kNoFeedsInMixText, kNoFeedsInMixTitle, MessageIcon::Question, MessageButtons::OKCancel, 1});
            if (answer != Answer::OK)
                return;
            zorv::DeleteMix(sim, current);
            sim.CurrentMixName = sim.MixesCollection.empty() ? std::string() : sim.MixesCollection.at(1)->MixName;
        } else if (!MixOK(current)) {
            context_.dialogs.inform(kMixImproperlyDefinedOnReturnText, kMixImproperlyDefinedTitle,
                                    MessageIcon::Information);
            return;
        } else {
            RetrieveMixQtys(current);
        }
    }
    shell_.ShowMixFeedsScreen(false);
}

void MixFeedsScreen::PrintMixQtys()
{
    if (!sheet_.shown())
        return;
    const std::string title = context_.sim.SimulationFileName + " - " + mixNames_->currentText().toStdString();
    SetGridBackground(*quantities_, QPalette::Base);
    ReportPrinter printer(context_.printDialogs);
    const GridPrintResult result = PrintGrid(*quantities_, QString::fromStdString(title), printer, this);
    SetGridBackground(*quantities_, QPalette::Button);
    if (result == GridPrintResult::Failed)
        context_.dialogs.inform("The mix quantities could not be printed: " + printer.errorString().toStdString() + ".",
                                kPrintMixFailedTitle, MessageIcon::Exclamation);
}

QWidget* MakeMixFeedsScreen(ShellContext& context, ShellServices& shell, QWidget* parent)
{
    return new MixFeedsScreen(context, shell, parent);
}

} // namespace zorv
