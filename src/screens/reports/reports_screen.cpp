/*
 * Builds the Reports screen: a selection view with an animal-group tick list and two
 * report-component tick lists, and a ReportOutput view for preview and printing, stacked so that
 * one shows at a time. activate first takes the stored printer, then SetUp fills the lists,
 * running group computations through a callback. View and Print check the current ticks with
 * SelectionRefusal before handing work to output_, whose render callback reads the ticks at render
 * time. Leaving returns to the selection view and saves the printer name into the simulation.
 * Handlers run through RunHandler with the screen's error trap and module name.
 */
#include "screens/reports/reports_screen.h"

#include "reports/report_rendering.h"
#include "screens/reports/stored_printer_view.h"
#include "shell/command_binder.h"
#include "shell/event_handler.h"
#include "shell/frames_side_by_side.h"
#include "shell/model_call.h"
#include "shell/report_output.h"
#include "shell/shell_services.h"
#include "shell/widget_twips.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace zorv {

namespace {

// A centred, bold caption placed above each list.
QLabel* ListTitle(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QPushButton* BoldButton(const QString& text, const char* objectName, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}

// A check list whose items tick and untick with a click anywhere on them:
// a click on the box ticks it by itself, a click on the text ticks it here.
class TickList : public QListWidget {
  public:
    // itemPressed records the item's state before the click, and itemClicked compares against it
    // to tell a click on the box from a click on the text.
    TickList(const ControlSite& controls, const char* objectName, QWidget* parent) : QListWidget(parent)
    {
        setObjectName(QString::fromLatin1(objectName));
        ConnectSignal(controls, *this, &QListWidget::itemPressed, "lstReportItem_MouseDown",
                      [this](QListWidgetItem* item) { pressed_ = item->checkState(); });
        ConnectSignal(controls, *this, &QListWidget::itemClicked, "lstReportItem_Click", [this](QListWidgetItem* item) {
            // For an unticked item clicked on its text, pressed_ is Unchecked and the state is
            // unchanged, so it is ticked here. Clicked on its box, the state has already become
            // Checked, so nothing is done.
            if (item->checkState() == pressed_)
                item->setCheckState(pressed_ == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        });
    }

  private:
    Qt::CheckState pressed_ = Qt::Unchecked;
};

void FillList(QListWidget* list, const CheckList& items)
{
    list->clear();
    for (std::size_t i = 0; i < items.items.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(items.items[i]), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Missing ticks count as unticked, so a ticked vector shorter than items leaves the
        // remaining items unticked.
        item->setCheckState(i < items.ticked.size() && items.ticked[i] ? Qt::Checked : Qt::Unchecked);
    }
}

// Reads the texts and ticks back in row order, in the same shape that FillList takes.
CheckList ListContents(const QListWidget* list)
{
    CheckList items;
    for (int i = 0; i < list->count(); ++i) {
        items.items.push_back(list->item(i)->text().toStdString());
        items.ticked.push_back(list->item(i)->checkState() == Qt::Checked);
    }
    return items;
}

// "Select All" and "Clear All": every item ticked or unticked, the first
// item made current.
void TickAll(QListWidget* list, bool on)
{
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    // The current row is set only when there is a first row.
    if (list->count() > 0)
        list->setCurrentRow(0);
}

// The frames' design sizes, in twips.
constexpr int kGroupFrameWidth = 3500;
constexpr int kComponentFrameWidth = 4575;
constexpr int kFrameHeight = 6600;

QFrame* Frame(const char* objectName, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(objectName));
    frame->setFrameShape(QFrame::StyledPanel);
    // Only the height has a minimum here; the width comes from LayOutFramesSideBySide.
    frame->setMinimumHeight(TwipsSize(0, kFrameHeight, parent).height());
    return frame;
}

} // namespace

ReportsScreen::ReportsScreen(ShellContext& context, ShellServices& shell, QWidget* parent)
    : Screen(ScreenKind::Reports, parent), context_(context), shell_(shell)
{
    setObjectName(QStringLiteral("frmReports"));
    buildControls();
}

// Each body runs under RunHandler with the given procedure name, the error trap and
// kReportsScreenModule.
template <class Body> void ReportsScreen::handle(const char* procedure, Body&& body)
{
    RunHandler(context_.errorTrap, kReportsScreenModule, procedure, std::forward<Body>(body));
}

ControlSite ReportsScreen::controls()
{
    // Controls built through this ControlSite run their handlers via handle, so they share the
    // screen's error trap.
    return {this, shell_, [this](const char* procedure, const std::function<void()>& body) { handle(procedure, body); }};
}

void ReportsScreen::buildControls()
{
    selection_ = new QWidget(this);
    // The two frames take the screen: a larger window shows more of the lists.
    LayOutFramesSideBySide(
        *selection_, {{buildGroupFrame(), kGroupFrameWidth}, {buildComponentFrame(), kComponentFrameWidth}});

    output_ = new ReportOutput(context_, shell_, kReportsScreenModule, this);
    output_->setObjectName(QStringLiteral("reportOutput"));
    // The render callback reads lists() when it runs, so a report uses the ticks as they are at
    // render time.
    output_->setRender([this](ReportContext& report) {
        // A group whose run fails is told of once the report is made.
        const ModelErrorReport told = output_->modelErrorsAfterRendering();
        RenderDoc(report, SelectionOf(lists()), [this, &told](const std::string& name) {
            return GroupOutputComputations(context_.sim, context_.model, name, "frmReports.RenderDoc",
                                           told) == kModelRunOK;
        });
    });
    connect(output_, &ReportOutput::returnRequested, this, [this] { ReturnToSelection(); });

    // The stacked layout starts on the selection view; previewShown compares its current widget
    // with output_.
    views_ = new QStackedLayout(this);
    views_->addWidget(selection_);
    views_->addWidget(output_);
    views_->setCurrentWidget(selection_);
}

QWidget* ReportsScreen::buildGroupFrame()
{
    QFrame* frame = Frame("fraAnimalGroups", selection_);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(ListTitle(tr("Animal Group(s)"), frame));
    groups_ = new TickList(controls(), "lstGroups", frame);
    groups_->setMinimumHeight(TwipsSize(3200, 2700, frame).height());
    layout->addWidget(groups_, 1);
    layout->addLayout(selectClearRow(groups_, "cmdSelectAll", "cmdClearAll", frame));
    layout->addSpacing(12);
    QPushButton* view = BoldButton(tr("&View Report"), "cmdPrintPreview", frame);
    QPushButton* print = BoldButton(tr("&Print Report"), "cmdPrint", frame);
    QPushButton* setup = BoldButton(tr("Printer &Setup"), "cmdPageSetup", frame);
    for (QPushButton* b : {view, print, setup}) {
        // All three buttons get the same fixed width, converted from 1800 twips.
        b->setFixedWidth(TwipsSize(1800, 495, frame).width());
        layout->addWidget(b, 0, Qt::AlignHCenter);
    }

    ConnectUnconfirmed(controls(), *view, "cmdPrintPreview_Click", [this] { ViewReport(); });
    ConnectUnconfirmed(controls(), *print, "cmdPrint_Click", [this] { PrintReport(); });
    ConnectUnconfirmed(controls(), *setup, "cmdPageSetup_Click", [this] { PrinterSetup(); });
    return frame;
}

QWidget* ReportsScreen::buildComponentFrame()
{
    QFrame* frame = Frame("fraReportComponents", selection_);
    auto* layout = new QVBoxLayout(frame);
    // heightTwips serves as both the minimum height and the stretch factor, so the two component
    // lists share extra height about 2700 to 1020.
    const auto addList = [&](const QString& title, QListWidget*& list, const char* name, int heightTwips,
                             const char* selectName, const char* clearName) {
        layout->addWidget(ListTitle(title, frame));
        list = new TickList(controls(), name, frame);
        list->setMinimumHeight(TwipsSize(4500, heightTwips, frame).height());
        layout->addWidget(list, heightTwips);
        layout->addLayout(selectClearRow(list, selectName, clearName, frame));
    };
    addList(tr("Individual Group - Report Components"), components_, "lstGrpReportComp", 2700, "cmdGrpSelectAll",
            "cmdGrpClearAll");
    layout->addSpacing(12);
    addList(tr("Multiple Group - Report Components"), herd_, "lstHerdReportComp", 1020, "cmdHerdSelectAll",
            "cmdHerdClearAll");
    return frame;
}

QHBoxLayout* ReportsScreen::selectClearRow(QListWidget* list, const char* selectName, const char* clearName,
                                           QWidget* frame)
{
    auto* row = new QHBoxLayout;
    QPushButton* selectAll = BoldButton(tr("Select All"), selectName, frame);
    QPushButton* clearAll = BoldButton(tr("Clear All"), clearName, frame);
    row->addWidget(selectAll);
    row->addWidget(clearAll);
    // The lambda holds the list pointer, so each row's buttons tick only their own list. Every row
    // reports under the same procedure names.
    ConnectUnconfirmed(controls(), *selectAll, "cmdSelectAll_Click", [list] { TickAll(list, true); });
    ConnectUnconfirmed(controls(), *clearAll, "cmdClearAll_Click", [list] { TickAll(list, false); });
    return row;
}

QPushButton* ReportsScreen::button(const char* objectName) const
{
    // Looks the button up among this screen's children by object name; none found gives null.
    return findChild<QPushButton*>(QString::fromLatin1(objectName));
}

bool ReportsScreen::runGroup(const std::string& name, const char* caller)
{
    // A group counts as run only when its computations return kModelRunOK.
    return GroupOutputComputations(context_, name, caller) == kModelRunOK;
}

void ReportsScreen::SetUp()
{
    handle("SetUp", [this] {
        // FillReportLists receives runGroup as its callback and reports under "frmReports.SetUp".
        const ReportLists lists =
            FillReportLists(context_.sim, [this](const std::string& name) { return runGroup(name, "frmReports.SetUp"); });
        showLists(lists);
        output_->resetOrientation();
        showSelectionView();
    });
}

void ReportsScreen::showLists(const ReportLists& lists)
{
    // Filled while hidden, drawn once.
    for (QListWidget* list : {groups_, components_, herd_})
        list->setUpdatesEnabled(false);
    FillList(groups_, lists.groups);
    FillList(components_, lists.groupComponents);
    FillList(herd_, lists.herdComponents);
    for (QListWidget* list : {groups_, components_, herd_})
        list->setUpdatesEnabled(true);
}

ReportLists ReportsScreen::lists() const
{
    return ReportLists{ListContents(groups_), ListContents(components_), ListContents(herd_)};
}

bool ReportsScreen::previewShown() const
{
    return views_->currentWidget() == output_;
}

void ReportsScreen::showSelectionView()
{
    views_->setCurrentWidget(selection_);
}

void ReportsScreen::activate()
{
    handle("Form_Activate", [this] {
        ReportPrinter& printer = output_->printer();
        // The stored printer name is handled first, through a setter and a getter on output_'s
        // printer, before SetUp runs in its own handler.
        TakeStoredPrinter(
            context_.sim.PrinterDeviceName,
            [&](const std::string& name) { return printer.setPrinterName(QString::fromStdString(name)); },
            [&] { return printer.printerName().toStdString(); });
    });
    SetUp();
}

void ReportsScreen::leave()
{
    handle("Form_Deactivate", [this] {
        // An open preview is closed before the printer's current name is saved into the
        // simulation.
        if (previewShown())
            ReturnToSelection();
        context_.sim.PrinterDeviceName = output_->printer().printerName().toStdString();
    });
}

void ReportsScreen::ReturnToSelection()
{
    output_->resetOrientation();
    showSelectionView();
}

void ReportsScreen::ViewReport()
{
    // Headers and footers are asked for before the ticks are read, and the status bar text is
    // cleared again on both paths.
    shell_.AskReportHeadersAndFooters();
    shell_.SetStatusBar(kReportsStatusLocation, kGeneratingReport);
    const ReportLists current = lists();
    // A refusal shows a message and keeps the selection view; otherwise the preview is built and
    // the stack switches to output_.
    if (const auto refusal = SelectionRefusal(current, ReportRequest::View)) {
        context_.dialogs.inform(*refusal, kSelectionRefusalTitle, MessageIcon::Information);
    } else {
        output_->showPreview();
        views_->setCurrentWidget(output_);
    }
    shell_.SetStatusBar(kReportsStatusLocation, "");
}

void ReportsScreen::PrintReport()
{
    shell_.AskReportHeadersAndFooters();
    // Print shares View's refusal check but sets no status text.
    if (const auto refusal = SelectionRefusal(lists(), ReportRequest::Print)) {
        context_.dialogs.inform(*refusal, kSelectionRefusalTitle, MessageIcon::Information);
        return;
    }
    output_->printReport();
}

void ReportsScreen::PrinterSetup()
{
    output_->pageSetup();
}

Screen* MakeReportsScreen(ShellContext& context, ShellServices& shell, QWidget* parent)
{
    // The screen is created with the given parent, which owns it under Qt's parent rules.
    return new ReportsScreen(context, shell, parent);
}

} // namespace zorv
