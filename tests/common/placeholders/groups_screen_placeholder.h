// Stands in for the Groups screen until it is built: its group selector and
// its four input tabs, so the tree, the status bar and the dispatcher can
// already move between groups and tabs.
#pragma once

#include "shell/screen.h"
#include "shell/shell_context.h"

class QComboBox;
class QTabWidget;

namespace zorv {

class ShellServices;

class GroupsScreenPlaceholder : public Screen {
    Q_OBJECT

  public:
    GroupsScreenPlaceholder(ShellContext& context, ShellServices& shell, QWidget* parent = nullptr);

    // Fills the group selector, shows CurrentGroupName and the tab last used.
    void activate() override;
    void refill(ViewSwitch) override {}
    int currentTab() const override;
    void selectTab(int tab) override;
    void showItem(const std::string& groupName) override;

  private:
    void tabChosen(int tab);
    void groupChosen(int index);

    ShellContext& context_;
    ShellServices& shell_;
    QComboBox* groups_;
    QTabWidget* tabs_;
    bool settingUp_ = false;
};

} // namespace zorv
