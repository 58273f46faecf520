#include "screens/groups/groups_screen.h"

#include "screens/groups/description_tab.h"
#include "screens/groups/management_tab.h"
#include "screens/groups/production_tab.h"
#include "screens/groups/quick_reports.h"
#include "screens/groups/ration_commands.h"
#include "screens/groups/ration_tab.h"
#include "shell/dispatcher.h"
#include "shell/event_handler.h"
#include "shell/model_call.h"
#include "shell/report_output.h"
#include "shell/shell_services.h"
#include "shell/command_binder.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zorv {
namespace {

constexpr const char* kModule = "frmGroups";
static_assert(static_cast<int>(GroupTab::Ration) == kGroupsRationTab, "the tab other screens open");

// Counts the screen's own work for as long as it lives.
class Working {
  public:
    explicit Working(int& depth) : depth_(depth) { ++depth_; }
    ~Working() { --depth_; }
    Working(const Working&) = delete;
    Working& operator=(const Working&) = delete;

  private:
    int& depth_;
};

// Sets a flag for as long as it lives.
class FlagSet {
  public:
    explicit FlagSet(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagSet() { flag_ = false; }
    FlagSet(const FlagSet&) = delete;
    FlagSet& operator=(const FlagSet&) = delete;

  private:
    bool& flag_;
};

} // namespace

GroupsScreen::GroupsScreen(ShellContext& context, ShellServices& shell, QWidget* parent)
    : Screen(ScreenKind::Groups, parent), context_(context), shell_(shell), boxes_(context.dialogs)
{
    setObjectName(QStringLiteral("frmGroups"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* label = new QLabel(tr("Animal Group"), this);
    label->setObjectName(QStringLiteral("lblAnimalGroup"));
    head->addWidget(label);
    groups_ = new QComboBox(this);
    groups_->setObjectName(QStringLiteral("cboAnimalGroup"));
    groups_->setMinimumContentsLength(24);
    groups_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    label->setBuddy(groups_);
    head->addWidget(groups_);
    head->addStretch();
    layout->addLayout(head);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("InputsTabs"));
    const Simulation& sim = context_.sim;
    pages_[0] = new DescriptionTab(
        context_, shell_, boxes_, [this](AnimalGroupClass& group) { FillInputs(group); }, tabs_);
    pages_[1] = new ProductionTab(context_, shell_, boxes_, tabs_);
    pages_[2] = new ManagementTab(context_, shell_, boxes_, tabs_);
    pages_[3] = ration_ = new RationTab(context_, shell_, boxes_, [this] { return startUp_; }, tabs_);
    for (int tab = 0; tab < kGroupTabCount; ++tab)
        tabs_->addTab(pages_[static_cast<std::size_t>(tab)], QString::fromLatin1(kGroupTabCaptions[tab]));
    layout->addWidget(tabs_, 1);

    const ScreenHandler handler = [this](const char* procedure, const std::function<void()>& body) {
        handle(procedure, body);
    };
    commands_ = new RationCommands(context_, shell_, *ration_, handler, [this] {
        if (AnimalGroupClass* group = currentGroup())
            FillInputs(*group);
    }, this);
    // A quick report's preview takes the place of the selector and the tabs.
    quick_ = new QuickReports(context_, shell_, *ration_, handler, this, [this, label](bool preview) {
        for (QWidget* input : std::initializer_list<QWidget*>{label, groups_, tabs_})
            input->setVisible(!preview);
    });
    layout->addWidget(&quick_->output(), 1);

    // Another tab, another group and the optimizer leave what the tab shows:
    // what is being typed in the ration grid is taken first. The screen's
    // own selections block the signals.
    const ControlSite controls{this, shell_, handler};
    ConnectChoice(
        controls, *tabs_, "InputsTabs_Click", [this](int tab) { tabChosen(tab); },
        [this] { tabs_->setCurrentIndex(context_.sim.GroupInputTab); });
    ConnectChoice(
        controls, *groups_, ComboChoice::IndexChanged, "cboAnimalGroup_Click",
        [this](int index) { groupChosen(index); },
        [this] {
            groups_->setCurrentIndex(
                groups_->findText(QString::fromStdString(context_.sim.CurrentGroupName), Qt::MatchFixedString));
        });
    ConnectCommand(controls, ration_->optimizerButton(), "cmdGoToLPOptimizer_Click", CommandKind::Move,
                   [this] { goToOptimizer(); });
    setUpEuropeSettings_ = sim.EuropeSettings;
}

GroupsScreen::~GroupsScreen() = default;

template <class Body> void GroupsScreen::handle(const char* procedure, Body&& body)
{
    Working working(working_);
    RunHandler(context_.errorTrap, kModule, procedure, std::forward<Body>(body));
}

AnimalGroupClass* GroupsScreen::currentGroup() const
{
    const AnimalGroupPtr* group = context_.sim.AnimalGroupsCollection.find(context_.sim.CurrentGroupName);
    return group != nullptr ? group->get() : nullptr;
}

// --- The dispatcher's protocol --------------------------------------------------

void GroupsScreen::activate()
{
    handle("Form_Activate", [&] {
        Simulation& sim = context_.sim;
        if (screenSetUp_ && setUpEuropeSettings_ == sim.EuropeSettings)
            return; // the controls stay as they are, text being typed included
        SetUpInputs();
        sim.CurrentScreenName = "Groups";
        setUpEuropeSettings_ = sim.EuropeSettings;
        screenSetUp_ = true;
    });
}

void GroupsScreen::leave()
{
    handle("Form_Deactivate", [&] {
        if (AnimalGroupClass* group = currentGroup())
            storeShownTab(*group);
        // Another screen never finds this one showing a quick report.
        leavePreview();
        screenSetUp_ = false;
    });
}

// A quick report shows the group as it was when it was made: once the data
// or a view switch changes, the screen goes back to the inputs rather than
// keep an outdated report in front.
void GroupsScreen::leavePreview()
{
    if (quick_->previewShown())
        quick_->returnToInputs();
}

void GroupsScreen::storeInputs()
{
    handle("RetrieveInputs", [&] {
        if (AnimalGroupClass* group = currentGroup())
            RetrieveInputs(*group);
    });
}

void GroupsScreen::storeBeforeExit()
{
    if (!context_.sim.ClosingProgram)
        storeInputs();
}

// What storeBeforeExit stores: the tab whose values the controls hold, into
// sim's current group, while the screen is shown.
void GroupsScreen::writeTypedWork(Simulation& sim) const
{
    if (sim.ClosingProgram || !isVisible())
        return;
    const int tab = sim.GroupInputTab;
    AnimalGroupPtr* group = sim.AnimalGroupsCollection.find(sim.CurrentGroupName);
    if (group != nullptr && IsGroupTab(tab))
        pages_[static_cast<std::size_t>(tab)]->writeTypedWork(sim, **group);
}

void GroupsScreen::refresh()
{
    handle("SetUpInputs", [&] {
        leavePreview();
        FlagSet startUp(startUp_);
        SetUpInputs();
    });
}

void GroupsScreen::refill(ViewSwitch)
{
    handle("FillInputs", [&] {
        leavePreview();
        if (AnimalGroupClass* group = currentGroup())
            FillInputs(*group);
    });
}

int GroupsScreen::currentTab() const
{
    return tabs_->currentIndex();
}

void GroupsScreen::selectTab(int tab)
{
    if (IsGroupTab(tab))
        tabs_->setCurrentIndex(tab);
}

void GroupsScreen::showItem(const std::string& groupName)
{
    const int index = groups_->findText(QString::fromStdString(groupName), Qt::MatchFixedString);
    if (index >= 0)
        groups_->setCurrentIndex(index);
}

void GroupsScreen::yieldToTree()
{
    handle("Form_Deactivate", [&] { leavePreview(); });
}

// Stores the screen's edits when a dialog or another window takes the
// activation. A message box asks nothing of the inputs (it may be a box's own
// range message, shown while the box still holds the refused text).
void GroupsScreen::storeOnDeactivation()
{
    if (working_ > 0 || !context_.sim.OnGroupsScreen || !isVisible())
        return;
    if (qobject_cast<QMessageBox*>(QApplication::activeWindow()) != nullptr)
        return;
    handle("Form_Deactivate", [&] {
        if (AnimalGroupClass* group = currentGroup())
            storeShownTab(*group);
    });
}

bool GroupsScreen::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        storeOnDeactivation();
    else if (event->type() == QEvent::WindowActivate && working_ == 0 && context_.sim.OnGroupsScreen && isVisible())
        activate();
    return Screen::event(event);
}

// --- Set-up, fill and store -----------------------------------------------------

void GroupsScreen::SetUpInputs()
{
    Trapped(kModule, "SetUpInputs", [&] {
        Working working(working_);
        FlagSet startUp(startUp_);
        Simulation& sim = context_.sim;
        {
            const QSignalBlocker blocker(groups_);
            groups_->clear();
            for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection)
                groups_->addItem(QString::fromStdString(group->Name));
        }
        int index = groups_->findText(QString::fromStdString(sim.CurrentGroupName), Qt::MatchFixedString);
        if (index < 0 && groups_->count() > 0)
            index = 0; // the current group is gone: the first takes its place
        tabs_->setEnabled(index >= 0);
        if (index >= 0) {
            {
                const QSignalBlocker blocker(groups_);
                groups_->setCurrentIndex(index);
            }
            switchGroup(index);
        }
        if (!IsGroupTab(sim.GroupInputTab))
            sim.GroupInputTab = 0;
        const QSignalBlocker blocker(tabs_);
        tabs_->setCurrentIndex(sim.GroupInputTab);
    });
}

void GroupsScreen::FillInputs(AnimalGroupClass& group)
{
    Trapped(kModule, "FillInputs", [&] {
        Working working(working_);
        const Simulation& sim = context_.sim;
        boxes_.setNumberStyle(sim.numberStyle());
        boxes_.clearInputs();
        boxes_.setInputUnits(sim.Metric);
        for (GroupInputPage* page : pages_)
            page->fill(group);
    });
}

void GroupsScreen::RetrieveInputs(AnimalGroupClass& group)
{
    Trapped(kModule, "RetrieveInputs", [&] {
        if (isVisible())
            storeShownTab(group);
    });
}

// The tab whose values the controls hold is GroupInputTab, whatever page is
// in front.
void GroupsScreen::storeShownTab(AnimalGroupClass& group)
{
    Working working(working_);
    const int tab = context_.sim.GroupInputTab;
    if (IsGroupTab(tab))
        pages_[static_cast<std::size_t>(tab)]->store(group);
}

// --- The selector and the tabs ------------------------------------------------

void GroupsScreen::groupChosen(int index)
{
    if (index >= 0)
        switchGroup(index);
}

void GroupsScreen::switchGroup(int index)
{
    if (changingGroup_)
        return; // a second selection while the first is handled
    FlagSet changing(changingGroup_);
    Simulation& sim = context_.sim;
    if (!startUp_) {
        if (AnimalGroupClass* leaving = currentGroup())
            RetrieveInputs(*leaving);
    }
    sim.CurrentGroupName = groups_->itemText(index).toStdString();
    if (!startUp_)
        (void)GroupOutputComputations(context_, sim.CurrentGroupName, "");
    if (AnimalGroupClass* group = currentGroup())
        FillInputs(*group);
    shell_.SelectCurrentTreeNode();
    shell_.SetStatusBar("", "");
    shell_.SetViewMenuCaptions();
}

void GroupsScreen::tabChosen(int tab)
{
    if (!IsGroupTab(tab))
        return;
    Simulation& sim = context_.sim;
    shell_.SetStatusBar("", kWorkingStatus);
    if (AnimalGroupClass* group = currentGroup()) {
        storeShownTab(*group);
        GroupInputPage* page = pages_[static_cast<std::size_t>(tab)];
        page->fill(*group);
        page->entered();
    }
    sim.GroupInputTab = static_cast<std::int16_t>(tab);
    shell_.SelectCurrentTreeNode();
    shell_.SetStatusBar("", "");
}

void GroupsScreen::goToOptimizer()
{
    Simulation& sim = context_.sim;
    if (AnimalGroupClass* group = currentGroup())
        RetrieveInputs(*group);
    const std::string answer = shell_.MoveTo("Optimizer");
    if (answer == "OK") {
        shell_.SetUpButtons("Optimizer");
    } else {
        // Refused: the button of the screen that stays current stays pressed.
        const auto current = CurrentScreen(sim);
        shell_.SetUpButtons(answer.empty() && current ? std::string(ScreenName(*current)) : answer);
    }
    if (sim.ShowTree)
        shell_.SelectCurrentTreeNode();
}

Screen* MakeGroupsScreen(ShellContext& context, ShellServices& shell, QWidget* parent)
{
    return new GroupsScreen(context, shell, parent);
}

} // namespace zorv
