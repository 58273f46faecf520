#include "shell/dispatcher.h"

#include "core/program_error.h"
#include "platform/grid/grid.h"
#include "shell/event_handler.h"
#include "shell/shell_services.h"

#include <algorithm>

namespace zorv {
namespace {

struct SwitchTexts {
    const char* optimizerRefusal;
    const char* optimizerTitle;
    const char* rationQuestion;
};

const SwitchTexts kUnitsTexts = {
    "Units cannot be changed while you are on the Optimizer Screen.", "Cannot Change Units",
    "Switching the program's units now will reset the Predicted Intake to the current specified intake.\r\r"
    "Do you wish to continue?"};
const SwitchTexts kBasisTexts = {
    "Feed Basis cannot be changed while you are on the Optimizer Screen.", "Cannot Change Basis",
    "Changing the Ration Basis now will reset the Predicted Intake to the current specified intake.\r\r"
    "Do you wish to continue?"};
const char* const kGroupTabLocations[] = {" - Description Inputs", " - Production Inputs",
                                          " - Management & Environment Inputs", " - Ration Inputs"};

std::optional<ScreenKind> ScreenNamed(const std::string& name)
{
    for (ScreenKind kind : kScreenOrder) {
        if (name == ScreenName(kind))
            return kind;
    }
    return std::nullopt;
}

} // namespace

bool& ScreenFlag(Simulation& sim, ScreenKind kind)
{
    switch (kind) {
    case ScreenKind::Parameters:
        return sim.OnParametersScreen;
    case ScreenKind::Feeds:
        return sim.OnFeedsScreen;
    case ScreenKind::Groups:
        return sim.OnGroupsScreen;
    case ScreenKind::Options:
        return sim.OnOptionsScreen;
    case ScreenKind::Optimizer:
        return sim.OnOptimizerScreen;
    case ScreenKind::Reports:
        break;
    }
    return sim.OnReportsScreen;
}

bool ScreenFlag(const Simulation& sim, ScreenKind kind)
{
    return ScreenFlag(const_cast<Simulation&>(sim), kind);
}

std::optional<ScreenKind> CurrentScreen(const Simulation& sim)
{
    for (ScreenKind kind : kScreenOrder) {
        if (ScreenFlag(sim, kind))
            return kind;
    }
    return std::nullopt;
}

std::string CurrentLocation(const Simulation& sim, int groupsTab)
{
    const auto current = CurrentScreen(sim);
    if (!current)
        return {};
    switch (*current) {
    case ScreenKind::Groups:
        return groupsTab >= 0 && groupsTab <= 3 ? sim.CurrentGroupName + kGroupTabLocations[groupsTab]
                                                : sim.CurrentGroupName;
    default:
        return ScreenTitle(*current);
    }
}

namespace {

// What is being typed on the screen shown counts before every move but to
// that screen itself, Tree and Help, which leave it as it is: another screen,
// a view switch, the file commands and the Edit Inputs window all read or
// replace what it holds.
bool EndsTheScreensEdits(const Simulation& sim, const std::string& destination)
{
    if (const auto kind = ScreenNamed(destination))
        return !ScreenFlag(sim, *kind);
    return destination != "Tree" && destination != "Help";
}

bool IsSwitch(const std::string& destination)
{
    return destination == "Units" || destination == "Basis" || destination == "Solution Level" ||
           destination == "EnergyUnits";
}

// What a value being typed stops when the move is to destination.
CommandKind CommandOfMove(const std::string& destination)
{
    if (destination == "New")
        return CommandKind::New;
    if (destination == "Open")
        return CommandKind::Load;
    if (destination == "Save" || destination == "SaveAs")
        return CommandKind::Save;
    if (destination == "Inputs")
        return CommandKind::OpenInputs;
    return IsSwitch(destination) ? CommandKind::Switch : CommandKind::Move;
}

CommandKind CommandOfNode(const TreeNode& node)
{
    switch (node.kind) {
    case TreeNodeKind::UnitsSwitch:
    case TreeNodeKind::BasisSwitch:
    case TreeNodeKind::LevelSwitch:
    case TreeNodeKind::EnergySwitch:
        return CommandKind::Switch;
    default:
        return CommandKind::Move;
    }
}

// What the screens show, as far as the tree's nodes name it: a click that
// changes none of it was refused or cancelled, or named what was shown.
struct ShownThings {
    std::optional<ScreenKind> screen;
    std::string feed;
    std::string group;
    int groupTab;
    bool metric;
    bool dryMatter;
    bool levelOne;
    bool calories;
    bool operator==(const ShownThings&) const = default;
};

ShownThings Shown(const Simulation& sim)
{
    return {CurrentScreen(sim), sim.CurrentFeedName, sim.CurrentGroupName, sim.GroupInputTab,
            sim.Metric,         sim.DryMatterBasis,  sim.LevelOne,         sim.CalorieUnits};
}

} // namespace

Dispatcher::Dispatcher(ShellContext& context, ShellServices& shell, ScreenHost& host)
    : context_(context), shell_(shell), host_(host)
{
}

Screen& Dispatcher::screen(ScreenKind kind)
{
    return shell_.ScreenOf(kind);
}

std::string Dispatcher::MoveTo(const std::string& destination)
{
    return Trapped("General", "MoveTo", [&]() -> std::string {
        Simulation& sim = context_.sim;
        if (sim.OnMixFeedsScreen) {
            context_.dialogs.inform(kMixFeedsLockText, kCannotAccessTreeTitle, MessageIcon::Information);
            return {};
        }
        // A value refused there keeps the user on the screen, whose toolbar
        // button stays pressed, and the status bar says why.
        const CommandScope move = EndsTheScreensEdits(sim, destination)
                                      ? CommandScope(shell_, CommandOfMove(destination))
                                      : CommandScope(shell_);
        if (!move)
            return currentScreenName();
        shell_.SetStatusBar("", kWorkingStatus);
        if (destination == "New")
            return "NEW";
        if (destination == "Open")
            return "OPEN";
        if (destination == "Save")
            return "SAVE";
        if (destination == "SaveAs")
            return "SAVEAS";
        if (destination == "Tree") {
            toggleTree();
            return "OK";
        }
        if (const auto kind = ScreenNamed(destination))
            return moveToScreen(*kind);
        if (destination == "Units")
            return flipUnitsOrBasis(ViewSwitch::Units);
        if (destination == "Basis")
            return flipUnitsOrBasis(ViewSwitch::Basis);
        if (destination == "Solution Level")
            return flipLevelOrEnergy(ViewSwitch::SolutionLevel);
        if (destination == "EnergyUnits")
            return flipLevelOrEnergy(ViewSwitch::EnergyUnits);
        if (destination == "Inputs") {
            OpenEditInputs(true);
            return closing(true);
        }
        if (destination == "Help") {
            IgnoringErrors([&] { host_.OpenProgramDocument(QString::fromLatin1(kHelpDocument)); });
            return closing(true);
        }
        return closing(false);
    });
}

std::string Dispatcher::closing(bool currentName)
{
    shell_.SetStatusBar("", "");
    return currentName ? currentScreenName() : "OK";
}

std::string Dispatcher::currentScreenName() const
{
    const auto current = CurrentScreen(context_.sim);
    return current ? ScreenName(*current) : std::string{};
}

void Dispatcher::leaveCurrentScreen()
{
    const auto current = CurrentScreen(context_.sim);
    if (!current)
        return;
    screen(*current).leave();
    ScreenFlag(context_.sim, *current) = false;
}

std::string Dispatcher::moveToScreen(ScreenKind kind)
{
    Simulation& sim = context_.sim;
    if (ScreenFlag(sim, kind))
        return {};
    leaveCurrentScreen();
    ScreenFlag(sim, kind) = true;
    screen(kind).activate();
    host_.ShowScreen(kind);
    shell_.SelectCurrentTreeNode(); // the tree points at what the screen shows
    shell_.SetUpButtons(ScreenName(kind));
    return closing(false);
}

std::string Dispatcher::flipUnitsOrBasis(ViewSwitch which)
{
    Simulation& sim = context_.sim;
    const bool units = which == ViewSwitch::Units;
    const SwitchTexts& texts = units ? kUnitsTexts : kBasisTexts;
    if (sim.OnOptimizerScreen) {
        context_.dialogs.inform(texts.optimizerRefusal, texts.optimizerTitle, MessageIcon::Information);
        return {};
    }
    if (sim.OnParametersScreen)
        screen(ScreenKind::Parameters).storeInputs(); // the comments typed stay
    if (units && sim.OnFeedsScreen)
        screen(ScreenKind::Feeds).storeInputs();
    if (sim.OnGroupsScreen) {
        Screen& groups = screen(ScreenKind::Groups);
        if (groups.currentTab() == kGroupsRationTab) {
            const Answer answer = context_.dialogs.message(
                {texts.rationQuestion, "Warning", MessageIcon::Question, MessageButtons::OKCancel, 1});
            if (answer != Answer::OK)
                return {};
        }
        groups.storeInputs();
    }
    bool& setting = units ? sim.Metric : sim.DryMatterBasis;
    setting = !setting;
    if (sim.ShowTree)
        shell_.Tree().UpdateSwitchNode(units ? TreeNodeKind::UnitsSwitch : TreeNodeKind::BasisSwitch);
    if (sim.OnParametersScreen)
        screen(ScreenKind::Parameters).refill(which);
    else if (units && sim.OnFeedsScreen)
        screen(ScreenKind::Feeds).refill(which);
    else if (sim.OnGroupsScreen)
        screen(ScreenKind::Groups).refill(which);
    return closing(false);
}

std::string Dispatcher::flipLevelOrEnergy(ViewSwitch which)
{
    Simulation& sim = context_.sim;
    const bool level = which == ViewSwitch::SolutionLevel;
    // The screen is filled again below: what it shows is stored first.
    if (sim.OnParametersScreen)
        screen(ScreenKind::Parameters).storeInputs();
    else if (sim.OnGroupsScreen)
        screen(ScreenKind::Groups).storeInputs();
    bool& setting = level ? sim.LevelOne : sim.CalorieUnits;
    setting = !setting;
    if (sim.ShowTree)
        shell_.Tree().UpdateSwitchNode(level ? TreeNodeKind::LevelSwitch : TreeNodeKind::EnergySwitch);
    sim.GroupReportComponents = 0;
    if (sim.OnParametersScreen)
        screen(ScreenKind::Parameters).refill(which);
    else if (sim.OnGroupsScreen)
        screen(ScreenKind::Groups).refill(which);
    else if (sim.OnReportsScreen)
        screen(ScreenKind::Reports).refill(which);
    else if (sim.OnOptionsScreen)
        screen(ScreenKind::Options).refill(which); // its group components follow the level
    return closing(false);
}

void Dispatcher::toggleTree()
{
    Simulation& sim = context_.sim;
    sim.ShowTree = !sim.ShowTree;
    host_.ShowTreeWindow(sim.ShowTree);
    shell_.SetStatusBar("", "");
    if (const auto current = CurrentScreen(sim))
        screen(*current).setFocus();
}

void Dispatcher::SetUpCurrentScreen()
{
    Trapped("General", "SetUpCurrentScreen", [&] {
        Simulation& sim = context_.sim;
        if (sim.ShowTree)
            shell_.SetUpTree();
        const auto current = CurrentScreen(sim);
        if (!current)
            return;
        if (*current == ScreenKind::Optimizer)
            MoveTo("Parameters"); // the optimizer is left rather than refilled
        else
            screen(*current).refresh();
        shell_.ProcessPendingEvents();
    });
}

// Every screen stores what it shows, the Options screen its settings and the
// Optimizer screen the group's factors included, so a save, a report, the
// Edit Inputs window or the exit reads them.
void Dispatcher::RetrieveCurrentInputs()
{
    Trapped("General", "RetrieveCurrentInputs", [&] {
        for (ScreenKind kind : kScreenOrder) {
            if (ScreenFlag(context_.sim, kind))
                screen(kind).storeInputs();
        }
    });
}

void Dispatcher::StoreInputsBeforeExit()
{
    for (ScreenKind kind : kScreenOrder) {
        if (ScreenFlag(context_.sim, kind))
            screen(kind).storeBeforeExit();
    }
}

void Dispatcher::showFeed(const std::string& feedName)
{
    Simulation& sim = context_.sim;
    if (sim.OnFeedsScreen) {
        Screen& feeds = screen(ScreenKind::Feeds);
        feeds.storeInputs();
        sim.CurrentFeedName = feedName;
        feeds.refresh();
    } else {
        sim.CurrentFeedName = feedName;
        MoveTo("Feeds");
    }
}

// The screen being left stores what it shows into the group it showed (the
// Parameters screen its head count and days, the Optimizer its factors);
// only then does the named group become current. Moving with the new name
// already set would store the old group's values into the new one.
void Dispatcher::openGroupsScreen(const std::string& groupName, int tab)
{
    Trapped("General", "MoveTo", [&] { leaveCurrentScreen(); });
    context_.sim.CurrentGroupName = groupName;
    context_.sim.GroupInputTab = static_cast<std::int16_t>(tab);
    MoveTo("Groups");
}

void Dispatcher::OpenEditInputs(bool modal)
{
    const CommandScope command(shell_, CommandKind::OpenInputs);
    if (!command)
        return;
    RetrieveCurrentInputs();
    host_.ShowEditInputs(modal);
}

bool Dispatcher::EndOpenCells(RefusedEdit refused)
{
    return std::ranges::all_of(screensTyping(),
                               [refused](QWidget* area) { return CommitOpenEdits(*area, refused); });
}

void Dispatcher::WriteTypedWork(Simulation& sim)
{
    for (ScreenKind kind : kScreenOrder) {
        if (ScreenFlag(context_.sim, kind))
            screen(kind).writeTypedWork(sim);
    }
}

// Where a value may be typed: the Mix Feeds screen while it is up, and the
// screen shown.
std::vector<QWidget*> Dispatcher::screensTyping()
{
    std::vector<QWidget*> areas;
    const Simulation& sim = context_.sim;
    if (sim.OnMixFeedsScreen)
        areas.push_back(&shell_.MixFeedsScreen());
    if (const auto current = CurrentScreen(sim))
        areas.push_back(&screen(*current));
    return areas;
}

// A click on any node first takes the user from what the screen shows over
// its inputs, and ends what is being typed in its grids; a click that then
// changes nothing (refused, cancelled) gives the tree back to the node of
// what is shown.
void Dispatcher::TreeNodeClicked(const TreeNode& node)
{
    Simulation& sim = context_.sim;
    if (sim.OnMixFeedsScreen) {
        context_.dialogs.inform(kTreeLockedText, kCannotAccessTreeTitle, MessageIcon::Information);
        return;
    }
    try {
        if (const auto current = CurrentScreen(sim))
            screen(*current).yieldToTree();
        if (node.kind == TreeNodeKind::Root || node.kind == TreeNodeKind::Mixes || node.kind == TreeNodeKind::Mix)
            return; // nothing happens
        const ShownThings before = Shown(sim);
        if (const CommandScope command(shell_, CommandOfNode(node)); command)
            actOnNode(node);
        if (Shown(sim) == before)
            shell_.Tree().ClickRefused();
    } catch (const ProgramError& error) {
        if (error.hasLocation())
            throw; // a procedure that failed on its own: the error routine's
        shell_.Tree().SetUpTree();
    }
}

void Dispatcher::actOnNode(const TreeNode& node)
{
    Simulation& sim = context_.sim;
    switch (node.kind) {
    case TreeNodeKind::Root:
    case TreeNodeKind::Mixes:
    case TreeNodeKind::Mix:
        return;
    case TreeNodeKind::Parameters:
        MoveTo("Parameters");
        return;
    case TreeNodeKind::UnitsSwitch:
        MoveTo("Units");
        break;
    case TreeNodeKind::BasisSwitch:
        MoveTo("Basis");
        break;
    case TreeNodeKind::LevelSwitch:
        MoveTo("Solution Level");
        break;
    case TreeNodeKind::EnergySwitch:
        MoveTo("EnergyUnits");
        break;
    case TreeNodeKind::Feeds:
        if (!sim.FeedsCollection.empty()) {
            showFeed(sim.FeedsCollection.keyAt(1));
            shell_.SelectCurrentTreeNode();
        }
        return;
    case TreeNodeKind::Feed:
        showFeed(node.name);
        break;
    case TreeNodeKind::MixFeed:
        showFeed(node.name);
        return;
    case TreeNodeKind::Groups:
        MoveTo("Groups");
        screen(ScreenKind::Groups).selectTab(0);
        return;
    case TreeNodeKind::Group:
        if (!sim.OnGroupsScreen) {
            openGroupsScreen(node.name, 0);
        } else {
            screen(ScreenKind::Groups).showItem(node.name);
        }
        return;
    case TreeNodeKind::GroupTab:
        if (!sim.OnGroupsScreen) {
            openGroupsScreen(node.name, node.tab);
        } else {
            Screen& groups = screen(ScreenKind::Groups);
            if (node.name != sim.CurrentGroupName)
                groups.showItem(node.name);
            groups.selectTab(node.tab);
        }
        return;
    }
    // The switch nodes and the feed nodes also bring the View menu up to
    // date.
    shell_.SetViewMenuCaptions();
}

} // namespace zorv
