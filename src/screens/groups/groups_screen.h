// The Groups screen: one animal group at a time, chosen in the selector at
// its top, its inputs spread over the Description, Production,
// Mgt/Environment and Ration tabs. The frame keeps one rule: the controls of
// a tab hold the current group's values, and they are written back into the
// group when the tab is left, when another group is chosen, when the screen
// is left or loses the activation to another window, and when the main
// window asks for it. A hidden screen stores nothing.
#pragma once

#include "screens/groups/group_tabs_view.h"
#include "screens/groups/number_boxes.h"
#include "shell/screen.h"
#include "shell/shell_context.h"

#include <array>
#include <memory>

class QComboBox;
class QTabWidget;

namespace zorv {

class GroupInputPage;
class QuickReports;
class RationCommands;
class RationTab;
class ShellServices;

class GroupsScreen : public Screen {
    Q_OBJECT

  public:
    GroupsScreen(ShellContext& context, ShellServices& shell, QWidget* parent = nullptr);
    ~GroupsScreen() override;

    // --- The dispatcher's protocol ---
    // Sets the screen up unless it is set up already under the decimal-comma
    // option in force.
    void activate() override;
    // Stores the tab shown; the next activate() sets the screen up again.
    void leave() override;
    void storeInputs() override;
    void storeBeforeExit() override;
    void writeTypedWork(Simulation& sim) const override;
    // Sets the screen up again from the simulation.
    void refresh() override;
    // Shows the current group again under the switch now in force.
    void refill(ViewSwitch which) override;
    int currentTab() const override;
    void selectTab(int tab) override;
    void showItem(const std::string& groupName) override;
    // The program tree takes the user: a quick report gives way to the
    // inputs.
    void yieldToTree() override;

    // --- What the tabs and later commands of the screen call ---
    // SetUpInputs: the selector, the current group on every tab, the tab last
    // shown.
    void SetUpInputs();
    // FillInputs: every box empty, the units in force, all four tabs filled
    // from the group.
    void FillInputs(AnimalGroupClass& group);
    // RetrieveInputs: the tab whose values the controls hold (GroupInputTab)
    // into the group, while the screen is shown.
    void RetrieveInputs(AnimalGroupClass& group);
    // True while the screen is being set up.
    bool startUp() const { return startUp_; }
    // The group the screen shows; null when the simulation has none.
    AnimalGroupClass* currentGroup() const;

    // "Least Cost Optimizer": the tab stored, the Optimizer screen.
    void goToOptimizer();

    RationTab& ration() const { return *ration_; }
    RationCommands& rationCommands() const { return *commands_; }
    QuickReports& quickReports() const { return *quick_; }
    GroupInputPage& page(GroupTab tab) const { return *pages_[static_cast<std::size_t>(tab)]; }
    NumberBoxes& numberBoxes() { return boxes_; }
    QComboBox& groupSelector() const { return *groups_; }

  protected:
    bool event(QEvent* event) override;

  private:
    // Back from a quick report's preview to the inputs, when it is shown.
    void leavePreview();
    void groupChosen(int index);
    void switchGroup(int index);
    void tabChosen(int tab);
    void storeShownTab(AnimalGroupClass& group);
    void storeOnDeactivation();
    template <class Body> void handle(const char* procedure, Body&& body);

    ShellContext& context_;
    ShellServices& shell_;
    NumberBoxes boxes_;
    QComboBox* groups_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::array<GroupInputPage*, kGroupTabCount> pages_{};
    RationTab* ration_ = nullptr;
    RationCommands* commands_ = nullptr;
    QuickReports* quick_ = nullptr;

    bool startUp_ = false;
    bool screenSetUp_ = false;
    std::int16_t setUpEuropeSettings_ = 0;
    bool changingGroup_ = false;
    // Depth of the screen's own work (set-up, fills, stores, commands): an
    // activation change that comes in the middle of it stores nothing and
    // sets nothing up.
    int working_ = 0;
};

// ScreenFactories::groups for the program.
Screen* MakeGroupsScreen(ShellContext& context, ShellServices& shell, QWidget* parent);

} // namespace zorv
