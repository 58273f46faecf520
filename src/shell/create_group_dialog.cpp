/*
 * Builds the Create Animal Group dialog from the kTypeOptions table, with one radio button per
 * row, each paired with its animal type in options_ and the first one checked. The Create Group
 * button runs CreateGroup through ConnectUnconfirmed and the error trap, while Cancel only
 * rejects. CreateGroup stores the Parameters screen, builds a default group with the chosen type's
 * defaults under a unique name, makes it current, adds its tree node and runs the screen's rename
 * before accepting.
 */
#include "shell/create_group_dialog.h"

#include "core/animal_type_defaults.h"
#include "core/default_simulation.h"
#include "core/unique_names.h"
#include "shell/command_binder.h"
#include "shell/dialog_buttons.h"
#include "shell/event_handler.h"
#include "shell/parameters_screen.h"
#include "shell/program_tree.h"
#include "shell/shell_services.h"
#include "shell/widget_twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zorv {
namespace {

constexpr const char* kModule = "frmCreateGroup";

struct TypeOption {
    const char* objectName;
    const char* caption;
    const char* animalType;
    int column;
    int row;
};

// column and row place each button in the grid: the three dairy types fill the first column, and
// the beef cow and growing/finishing types fill the second.
const TypeOption kTypeOptions[] = {
    {"optLactatingCow", "Lactating Cow", kLactatingDairyCow, 0, 0},
    {"optDryCow", "Dry Cow", kDryCow, 0, 1},
    {"optReplacementHeifer", "Replacement Heifer", kReplacementHeifer, 0, 2},
    {"optLactatingBeefCow", "Lactating Beef Cow", kLactatingBeefCow, 1, 0},
    {"optGrowingFinishing", "Growing/Finishing", kGrowingFinishing, 1, 1},
};

} // namespace

CreateGroupDialog::CreateGroupDialog(ShellContext& context, ShellServices& shell,
                                     ParametersScreen& parameters, QWidget* parent)
    : QDialog(parent), context_(context), shell_(shell), parameters_(parameters)
{
    setObjectName(QStringLiteral("frmCreateGroup"));
    setWindowTitle(QStringLiteral("Create Animal Group"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    auto* types = new QGroupBox(tr("Animal Type"), this);
    auto* grid = new QGridLayout(types);
    for (const TypeOption& option : kTypeOptions) {
        auto* button = new QRadioButton(QString::fromLatin1(option.caption), types);
        button->setObjectName(QString::fromLatin1(option.objectName));
        grid->addWidget(button, option.row, option.column);
        options_.emplace_back(button, option.animalType);
    }
    // The first option starts checked, so a type is selected before the user picks one; animalType
    // falls back to this same option if none is checked.
    options_.front().first->setChecked(true);
    layout->addWidget(types, 1);

    const auto [create, cancel] = AddDialogButtons(*this, *layout, tr("Create &Group"), "cmdCreateGroup");
    resize(TwipsSize(6915, 4380, this));

    const ControlSite controls{this, shell_, [this](const char* procedure, const std::function<void()>& body) {
                                   RunHandler(context_.errorTrap, kModule, procedure, body);
                               }};
    ConnectUnconfirmed(controls, *create, "cmdCreateGroup_Click", [this] { CreateGroup(); });
    connect(cancel, &QPushButton::clicked, this,
            [this] { RunHandler(context_.errorTrap, kModule, "cmdCancel_Click", [&] { reject(); }); });
}

std::string CreateGroupDialog::animalType() const
{
    for (const auto& [button, type] : options_) {
        if (button->isChecked())
            return type;
    }
    return options_.front().second;
}

void CreateGroupDialog::selectAnimalType(const std::string& animalType)
{
    // Every option whose type matches is checked; a type that matches none leaves the current
    // selection as it is.
    for (const auto& [button, type] : options_) {
        if (type == animalType)
            button->setChecked(true);
    }
}

void CreateGroupDialog::CreateGroup()
{
    Simulation& sim = context_.sim;
    const std::string type = animalType();
    // Called while the previous group is still current, before the new group's name replaces
    // CurrentGroupName below.
    parameters_.RetrieveData();
    AnimalGroupPtr group = DefaultAnimalGroup(sim.FeedsCollection);
    const std::string name = CreateUniqueAnimalGroupName(sim.AnimalGroupsCollection, kDefaultAnimalGroupName,
                                                         kDefaultAnimalGroupName);
    ApplyAnimalTypeDefaults(*group, type);
    group->Name = name;
    // The collection key is the same name stored in group->Name, so a lookup by CurrentGroupName
    // finds the new group.
    sim.AnimalGroupsCollection.add(name, group);
    sim.CurrentGroupName = name;
    shell_.Tree().AddGroupNode(name, "", "");
    shell_.SetViewMenuCaptions();
    // The screen shows the new group before the rename stores the screen
    // into it, so the group keeps its own head count and days to feed.
    parameters_.SetUp();
    parameters_.RenameSelectedGroup();
    // SetUp runs again so the screen shows the group as it stands after the rename.
    parameters_.SetUp();
    accept();
}

} // namespace zorv
