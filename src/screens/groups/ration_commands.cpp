/*
 * Connects the Ration tab's mix buttons, its Min/Vit button and its grid's mouse-up to RationMixes
 * and CreateMinVitFeed, and repaints what they leave. The tab reaches them only as callbacks: read
 * the sheet, store or fill the current group, run the model, and rebuild the tree. After each mix
 * command, each grid click that mixes_ reports as a change, and each fill of the tab, showState
 * repaints the name-column marks and the two mix buttons.
 */
#include "screens/groups/ration_commands.h"

#include "platform/grid/grid.h"
#include "screens/groups/minvit_supplement_view.h"
#include "screens/groups/ration_tab.h"
#include "shell/model_call.h"
#include "shell/program_tree.h"
#include "shell/shell_services.h"
#include "shell/command_binder.h"

#include <QPushButton>

namespace zorv {

// mixes_ is declared after ration_, so ration_ is already bound when these callbacks are built.
RationCommands::RationCommands(ShellContext& context, ShellServices& shell, RationTab& ration, ScreenHandler handle,
                               std::function<void()> fillInputs, QObject* parent)
    : QObject(parent), context_(context), shell_(shell), ration_(ration), handle_(std::move(handle)),
      mixes_(context.sim, context.dialogs,
             RationMixes::Tab{[this]() -> const RationSheet& { return ration_.sheet(); }, [this] { storeRation(); },
                              [this] { fillRation(); }, std::move(fillInputs), [this] { setUpTree(); }})
{
    // A hidden mix button keeps its place: the buttons beside it stay put.
    for (QPushButton* button : {&ration_.createMixButton(), &ration_.decomposeMixButton()}) {
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
    }
    const ControlSite controls{this, shell_, handle_};
    ConnectCommand(controls, ration_.createMixButton(), "cmdCreateMix_Click", CommandKind::Move, [this] {
        mixes_.createMixClicked();
        showState();
    });
    ConnectCommand(controls, ration_.decomposeMixButton(), "cmdDecomposeMix_Click", CommandKind::Move, [this] {
        mixes_.decomposeMixClicked();
        showState();
    });
    ConnectCommand(controls, ration_.minVitButton(), "cmdMinVit_Click", CommandKind::Move, [this] { createMinVit(); });
    connect(&ration_.grid(), &Grid::mouseUp, this,
            [this](const GridMouse& mouse) { handle_("grdRation_MouseUp", [&] { this->mouseUp(mouse); }); });
    connect(&ration_, &RationTab::filled, this, [this] {
        mixes_.filled();
        showState();
    });
}

AnimalGroupClass* RationCommands::currentGroup() const
{
    // The group is looked up by name on every call, and a missing name gives null, so storing and
    // filling then do nothing.
    const AnimalGroupPtr* group = context_.sim.AnimalGroupsCollection.find(context_.sim.CurrentGroupName);
    return group != nullptr ? group->get() : nullptr;
}

void RationCommands::storeRation()
{
    if (AnimalGroupClass* group = currentGroup())
        ration_.store(*group);
}

void RationCommands::fillRation()
{
    if (AnimalGroupClass* group = currentGroup())
        ration_.fill(*group);
}

bool RationCommands::runModel()
{
    // The model runs even without a group, and the summary is refilled whether or not the run
    // returned kModelRunOK; only the returned flag tells of a failure.
    const bool ran =
        GroupOutputComputations(context_, context_.sim.CurrentGroupName, "frmGroups.RetrieveRation") == kModelRunOK;
    if (const AnimalGroupClass* group = currentGroup())
        ration_.fillSummaryResults(group->TotalDMFed);
    return ran;
}

void RationCommands::setUpTree()
{
    // The tree is rebuilt only while the simulation shows it, and its current node is selected
    // again after the rebuild.
    if (!context_.sim.ShowTree)
        return;
    shell_.SetUpTree();
    shell_.SelectCurrentTreeNode();
}

void RationCommands::mouseUp(const GridMouse& mouse)
{
    // Only whether the left button was used is passed on, and the grid is repainted only when
    // click returns true.
    const bool leftAlone = mouse.button == Qt::LeftButton;
    if (mixes_.click(mouse.row, mouse.col, leftAlone))
        showState();
}

void RationCommands::createMinVit()
{
    ProgramTree& tree = shell_.Tree();
    const MinVitTab tab{[this] { fillRation(); },
                        [this] {
                            ration_.getTotals();
                            storeRation();
                        },
                        [this] { return runModel(); },
                        [&tree](const std::string& name) { tree.RemoveFeedNode(name); },
                        [&tree](const std::string& name) { tree.AddFeedNode(name, "", ""); },
                        [this] { setUpTree(); }};
    CreateMinVitFeed(context_.sim, context_.dialogs, tab);
}

void RationCommands::showState()
{
    Grid& grid = ration_.grid();
    // Redraw stays off while the name cells are recoloured and is turned back on once, after the
    // loop.
    grid.setRedraw(false);
    // Row 0 is left alone; from row 1 on, each name cell gets kMixMarkColor when mixes_ marks the
    // row, else GridColor{0}.
    for (int row = 1; row < grid.rows(); ++row)
        grid.setCellBackColor(row, kRationNameColumn, row, kRationNameColumn,
                              mixes_.marked(row) ? kMixMarkColor : GridColor{0});
    grid.setRedraw(true);
    ration_.createMixButton().setText(QString::fromLatin1(mixes_.createMixCaption()));
    ration_.createMixButton().setVisible(mixes_.createMixVisible());
    ration_.decomposeMixButton().setVisible(mixes_.decomposeMixVisible());
}

} // namespace zorv
