// The mix and supplement commands of the Ration tab wired to its widgets:
// "Define Mix"/"Create Mix" and "Decompose Mix" with the marks they paint on
// the grid's name column, and "Create Min/Vit". What the commands do is
// RationMixes' and CreateMinVitFeed's; this only shows their state and
// hands them the tab, the model call and the program tree.
#pragma once

#include "screens/groups/ration_mixes_view.h"
#include "shell/shell_context.h"

#include <QObject>

#include <functional>

namespace zorv {

class RationTab;
class ShellServices;
struct GridMouse;

// Runs an event handler of the screen under its procedure's name.
using ScreenHandler = std::function<void(const char* procedure, const std::function<void()>& body)>;

class RationCommands : public QObject {
    Q_OBJECT

  public:
    // fillInputs fills every tab of the Groups screen from the current group.
    RationCommands(ShellContext& context, ShellServices& shell, RationTab& ration, ScreenHandler handle,
                   std::function<void()> fillInputs, QObject* parent = nullptr);

    const RationMixes& mixes() const { return mixes_; }

  private:
    AnimalGroupClass* currentGroup() const;
    void storeRation();
    void fillRation();
    bool runModel();
    void setUpTree();
    void mouseUp(const GridMouse& mouse);
    void createMinVit();
    // The marks and the two mix buttons as the commands' state has them.
    void showState();

    ShellContext& context_;
    ShellServices& shell_;
    RationTab& ration_;
    ScreenHandler handle_;
    RationMixes mixes_;
};

} // namespace zorv
