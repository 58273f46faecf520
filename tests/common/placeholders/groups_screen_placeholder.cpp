/*
 * A placeholder for the Groups screen: a combo box of animal groups above four tabs of placeholder
 * panels. activate() fills both from AnimalGroupsCollection, CurrentGroupName and GroupInputTab.
 * After that, a choice of group or tab is written back to those two fields, the status bar is
 * cleared, and the shell selects the matching tree node. Each choice runs inside RunHandler with
 * the context's errorTrap.
 */
#include "common/placeholders/groups_screen_placeholder.h"

#include "shell/event_handler.h"
#include "common/placeholders/placeholder_panel.h"
#include "shell/program_tree.h"
#include "shell/shell_services.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zorv {
namespace {

// Captions in tab order: a caption's position is the index stored in GroupInputTab.
const char* const kTabCaptions[] = {"Description", "Production", "Mgt./Environment", "Ration"};

} // namespace

GroupsScreenPlaceholder::GroupsScreenPlaceholder(ShellContext& context, ShellServices& shell, QWidget* parent)
    : Screen(ScreenKind::Groups, parent), context_(context), shell_(shell)
{
    setObjectName(QStringLiteral("frmGroups"));
    auto* layout = new QVBoxLayout(this);
    auto* selector = new QHBoxLayout;
    selector->addWidget(new QLabel(tr("Animal Group:"), this));
    groups_ = new QComboBox(this);
    groups_->setObjectName(QStringLiteral("cboAnimalGroup"));
    groups_->setMinimumContentsLength(24);
    selector->addWidget(groups_);
    selector->addStretch();
    layout->addLayout(selector);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("InputsTabs"));
    for (const char* caption : kTabCaptions) {
        auto* page = new QWidget(tabs_);
        AddPlaceholderPanel(page, QString::fromLatin1(caption),
                            tr("The animal group's inputs are edited here in a later version."));
        tabs_->addTab(page, QString::fromLatin1(caption));
    }
    // Stretch factor 1 gives the tabs all the spare height; the selector row keeps its own.
    layout->addWidget(tabs_, 1);

    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        RunHandler(context_.errorTrap, "frmGroups", "InputsTabs_Click", [&] { tabChosen(tab); });
    });
    connect(groups_, &QComboBox::currentIndexChanged, this, [this](int index) {
        RunHandler(context_.errorTrap, "frmGroups", "cboAnimalGroup_Click", [&] { groupChosen(index); });
    });
}

void GroupsScreenPlaceholder::activate()
{
    // Clearing and refilling the combo box and setting the tab emit their change signals at once,
    // and this flag makes tabChosen and groupChosen ignore them. Without it, adding the first
    // group would make that group current and overwrite CurrentGroupName before setCurrentText
    // below reads it.
    settingUp_ = true;
    groups_->clear();
    for (const AnimalGroupPtr& group : context_.sim.AnimalGroupsCollection)
        groups_->addItem(QString::fromStdString(group->Name));
    groups_->setCurrentText(QString::fromStdString(context_.sim.CurrentGroupName));
    tabs_->setCurrentIndex(context_.sim.GroupInputTab);
    settingUp_ = false;
    shell_.SelectCurrentTreeNode();
}

int GroupsScreenPlaceholder::currentTab() const
{
    return tabs_->currentIndex();
}

void GroupsScreenPlaceholder::selectTab(int tab)
{
    tabs_->setCurrentIndex(tab);
}

// Goes through the combo box's index signal, so a change of group is stored in CurrentGroupName as
// if it had been chosen by hand.
void GroupsScreenPlaceholder::showItem(const std::string& groupName)
{
    groups_->setCurrentText(QString::fromStdString(groupName));
}

void GroupsScreenPlaceholder::tabChosen(int tab)
{
    if (settingUp_ || tab < 0)
        return;
    context_.sim.GroupInputTab = static_cast<std::int16_t>(tab);
    shell_.SetStatusBar("", "");
    shell_.SelectCurrentTreeNode();
}

void GroupsScreenPlaceholder::groupChosen(int index)
{
    // clear() reports index -1, which names no group.
    if (settingUp_ || index < 0)
        return;
    context_.sim.CurrentGroupName = groups_->itemText(index).toStdString();
    shell_.SetStatusBar("", "");
    shell_.SelectCurrentTreeNode();
}

} // namespace zorv
