/*
 * Builds the navigation tree beside the main screen from the Simulation it refers to, and keeps it
 * current. Under a root named after the simulation come Parameters with four switch nodes, Feeds
 * with the feeds that are not mix feeds, Mixes with their feeds, and Groups with four tab nodes
 * each. Each item stores its kind, name and tab in data roles; NodeOf reads them back and find
 * searches by them. The Add, Remove, Rename and Update methods patch single items, and on a
 * ProgramError they fall back to SetUpTree's full rebuild. Clicks emit nodeClicked, a receiver may
 * call ClickRefused to restore the previous node, and SelectCurrentTreeNode follows the
 * simulation's current screen.
 */
#include "shell/program_tree.h"

#include "core/number_format.h"
#include "core/program_error.h"
#include "core/text_case.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace zorv {
namespace {

// A node's identity lives in three roles on column 0. The tab role is set only for group tab
// nodes, so NodeOf reads its absence as -1.
constexpr int kKindRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;
constexpr int kTabRole = Qt::UserRole + 2;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

bool NamesMatch(const QTreeWidgetItem* item, const std::string& name)
{
    return EqualsNoCase(item->data(0, kNameRole).toString().toStdString(), name);
}

// Repaints once at the end of a rebuild rather than node by node.
class PaintingPaused {
  public:
    // The destructor restores the earlier updatesEnabled value instead of forcing it on, so a
    // pause nested inside another leaves the outer one in force.
    explicit PaintingPaused(QWidget& widget) : widget_(widget), was_(widget.updatesEnabled())
    {
        widget_.setUpdatesEnabled(false);
    }
    ~PaintingPaused() { widget_.setUpdatesEnabled(was_); }

  private:
    QWidget& widget_;
    bool was_;
};

} // namespace

// Gives the text of whichever setting is in effect. Kinds other than the four switches give an
// empty string.
std::string SwitchNodeText(const Simulation& sim, TreeNodeKind kind)
{
    switch (kind) {
    case TreeNodeKind::UnitsSwitch:
        return sim.Metric ? "Metric Units" : "English Units";
    case TreeNodeKind::BasisSwitch:
        return sim.DryMatterBasis ? "Dry Matter Basis" : "As-Fed Basis";
    case TreeNodeKind::LevelSwitch:
        return sim.LevelOne ? "Level 1 Solution" : "Level 2 Solution";
    case TreeNodeKind::EnergySwitch:
        return sim.CalorieUnits ? "Calorie Units" : "Joules Units";
    default:
        return {};
    }
}

ProgramTree::ProgramTree(const Simulation& sim, std::function<int()> groupsTab, QWidget* parent)
    : QTreeWidget(parent), sim_(sim), groupsTab_(std::move(groupsTab))
{
    // Registering TreeNode lets it be carried in queued signal connections. Both itemClicked and
    // itemActivated go to click, so a mouse click and activation from the keyboard act alike.
    qRegisterMetaType<zorv::TreeNode>();
    setObjectName(QStringLiteral("Tree"));
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFont(QFont(QStringLiteral("Arial"), 9));
    header()->setStretchLastSection(true);
    connect(this, &QTreeWidget::itemClicked, this, &ProgramTree::click);
    connect(this, &QTreeWidget::itemActivated, this, &ProgramTree::click);
}

// A node acts when it is clicked or Enter is pressed on it, never when the
// arrows only move to it. What it brings forward may take the keyboard (a
// group's tab puts it in the tab's first box): the tree takes it back, so
// that the arrows go on through the tree, unless the click was refused.
void ProgramTree::click(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Focus is read before the signal, because receivers may take the keyboard.
    const bool keyboardHere = hasFocus();
    // beforeClick_ holds the node that was current before the click only while nodeClicked runs,
    // so that ClickRefused can go back to it. It is cleared right after.
    beforeClick_ = currentIndex();
    clickRefused_ = false;
    setCurrentItem(item);
    emit nodeClicked(NodeOf(item));
    beforeClick_ = QPersistentModelIndex();
    if (keyboardHere && !clickRefused_ && isVisible() && isEnabled())
        setFocus(Qt::OtherFocusReason);
}

// A receiver calls this during nodeClicked. Outside that emission beforeClick_ is invalid, so only
// the re-selection from the simulation's screen runs.
void ProgramTree::ClickRefused()
{
    clickRefused_ = true;
    if (beforeClick_.isValid())
        setCurrentIndex(beforeClick_);
    SelectCurrentTreeNode();
}

QItemSelectionModel::SelectionFlags ProgramTree::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const
{
    // No mouse event changes the selection. The selection follows only setCurrentItem, called from
    // click and the other methods, and keyboard navigation, which passes through to the base
    // class.
    if (event != nullptr && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
                             event->type() == QEvent::MouseButtonRelease ||
                             event->type() == QEvent::MouseButtonDblClick))
        return QItemSelectionModel::NoUpdate;
    return QTreeWidget::selectionCommand(index, event);
}

void ProgramTree::mousePressEvent(QMouseEvent* event)
{
    // The base class may move the current index to the pressed item. It is moved back without
    // touching the selection, so a press changes nothing until click runs on itemClicked.
    const QPersistentModelIndex current = currentIndex();
    QTreeWidget::mousePressEvent(event);
    if (currentIndex() != current)
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

void ProgramTree::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton)
        return; // a press moved over other nodes selects none of them
    QTreeWidget::mouseMoveEvent(event);
}

// A null item gives a default TreeNode. The tab reads -1 when the role is absent.
TreeNode ProgramTree::NodeOf(const QTreeWidgetItem* item)
{
    TreeNode node;
    if (!item)
        return node;
    node.kind = static_cast<TreeNodeKind>(item->data(0, kKindRole).toInt());
    node.name = item->data(0, kNameRole).toString().toStdString();
    node.tab = item->data(0, kTabRole).isValid() ? item->data(0, kTabRole).toInt() : -1;
    return node;
}

QTreeWidgetItem* ProgramTree::find(TreeNodeKind kind, const std::string& name, int tab) const
{
    // A depth-first walk over every item, returning the first match. const_cast is there because
    // the iterator takes a non-const tree. The name is compared only for the named kinds, through
    // NamesMatch, and the tab only for GroupTab. For any other kind, the first item of that kind
    // is returned.
    for (QTreeWidgetItemIterator it(const_cast<ProgramTree*>(this)); *it; ++it) {
        const TreeNode node = NodeOf(*it);
        if (node.kind != kind)
            continue;
        if ((kind == TreeNodeKind::Feed || kind == TreeNodeKind::MixFeed || kind == TreeNodeKind::Mix ||
             kind == TreeNodeKind::Group || kind == TreeNodeKind::GroupTab) &&
            !NamesMatch(*it, name))
            continue;
        if (kind == TreeNodeKind::GroupTab && node.tab != tab)
            continue;
        return *it;
    }
    return nullptr;
}

QTreeWidgetItem* ProgramTree::addNode(QTreeWidgetItem* parent, int index, const TreeNode& node,
                                      const std::string& text)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, Text(text));
    item->setData(0, kKindRole, static_cast<int>(node.kind));
    item->setData(0, kNameRole, Text(node.name));
    if (node.tab >= 0)
        item->setData(0, kTabRole, node.tab);
    // A negative or out-of-range index appends the item. A valid index inserts it before the child
    // now at that position.
    if (!parent)
        addTopLevelItem(item);
    else if (index < 0 || index >= parent->childCount())
        parent->addChild(item);
    else
        parent->insertChild(index, item);
    return item;
}

QTreeWidgetItem* ProgramTree::addGroupWithTabs(QTreeWidgetItem* groups, int index, const std::string& name)
{
    QTreeWidgetItem* group = addNode(groups, index, {TreeNodeKind::Group, name, -1}, name);
    for (int tab = 0; tab < 4; ++tab)
        addNode(group, -1, {TreeNodeKind::GroupTab, name, tab}, kGroupTabTexts[tab]);
    return group;
}

std::string ProgramTree::mixFeedText(const FeedPtr& feed) const
{
    // MixPercent is a fraction, shown times 100 in the "0" format: 0.25 gives "name  -  25%".
    const float share = static_cast<float>(static_cast<double>(feed->MixPercent) * 100.0);
    return feed->FeedName + "  -  " + FormatValue(share, "0", sim_.numberStyle()) + "%";
}

void ProgramTree::SetUpTree()
{
    if (!active())
        return;
    // Painting is paused only inside the inner block, so it is back on before
    // SelectCurrentTreeNode runs. After the rebuild, only the root, Feeds and Groups are expanded;
    // Parameters and Mixes stay collapsed unless the selection expands them.
    Trapped("General", "SetUpTree", [&] {
        {
            PaintingPaused paused(*this);
            clear();
            QTreeWidgetItem* root = addNode(nullptr, -1, {TreeNodeKind::Root, {}, -1}, sim_.SimulationName);
            QTreeWidgetItem* parameters = addNode(root, -1, {TreeNodeKind::Parameters, {}, -1}, "Parameters");
            for (TreeNodeKind kind : {TreeNodeKind::UnitsSwitch, TreeNodeKind::BasisSwitch,
                                      TreeNodeKind::LevelSwitch, TreeNodeKind::EnergySwitch})
                addNode(parameters, -1, {kind, {}, -1}, SwitchNodeText(sim_, kind));
            QTreeWidgetItem* feeds = addNode(root, -1, {TreeNodeKind::Feeds, {}, -1}, "Feeds");
            for (const FeedPtr& feed : sim_.FeedsCollection) {
                if (!feed->MixFeed)
                    addNode(feeds, -1, {TreeNodeKind::Feed, feed->FeedName, -1}, feed->FeedName);
            }
            QTreeWidgetItem* mixes = addNode(root, -1, {TreeNodeKind::Mixes, {}, -1}, "Mixes");
            for (const MixPtr& mix : sim_.MixesCollection) {
                QTreeWidgetItem* mixNode =
                    addNode(mixes, -1, {TreeNodeKind::Mix, mix->MixName, -1}, mix->MixName);
                for (const FeedPtr& feed : mix->MixFeeds)
                    addNode(mixNode, -1, {TreeNodeKind::MixFeed, feed->FeedName, -1}, mixFeedText(feed));
            }
            QTreeWidgetItem* groups = addNode(root, -1, {TreeNodeKind::Groups, {}, -1}, "Groups");
            for (const AnimalGroupPtr& group : sim_.AnimalGroupsCollection)
                addGroupWithTabs(groups, -1, group->Name);
            collapseAll();
            root->setExpanded(true);
            feeds->setExpanded(true);
            groups->setExpanded(true);
        }
        SelectCurrentTreeNode();
    });
}

int ProgramTree::placement(QTreeWidgetItem* parent, TreeNodeKind kind, const std::string& after,
                           const std::string& before) const
{
    // before wins over after, and with both empty the node goes at the end. With children A, B and
    // C, after "B" gives 2 and before "B" gives 1. A neighbour that is not a child of parent
    // throws, which patchOrRebuild turns into a rebuild.
    const std::string& neighbour = !before.empty() ? before : after;
    if (neighbour.empty())
        return parent->childCount();
    QTreeWidgetItem* item = find(kind, neighbour);
    if (!item || item->parent() != parent)
        throw ProgramError(ErrorNumber::InvalidProcedureCall, "Tree node not found");
    const int index = parent->indexOfChild(item);
    return !before.empty() ? index : index + 1;
}

template <class Patch> void ProgramTree::patchOrRebuild(Patch&& patch)
{
    // Only ProgramError leads to a rebuild; any other exception propagates to the caller.
    try {
        patch();
    } catch (const ProgramError&) {
        SetUpTree();
    }
}

bool ProgramTree::shownOnScreen() const
{
    return isVisible();
}

void ProgramTree::AddFeedNode(const std::string& feedName, const std::string& after,
                              const std::string& before)
{
    // Unlike the other patches, this one is skipped during start-up and while the tree is hidden.
    // A duplicate name or a missing Feeds node throws, which leads to a rebuild.
    if (!active() || sim_.StartingUp || !shownOnScreen())
        return;
    patchOrRebuild([&] {
        QTreeWidgetItem* feeds = find(TreeNodeKind::Feeds);
        if (!feeds || find(TreeNodeKind::Feed, feedName))
            throw ProgramError(ErrorNumber::KeyAlreadyExists);
        addNode(feeds, placement(feeds, TreeNodeKind::Feed, after, before),
                {TreeNodeKind::Feed, feedName, -1}, feedName);
    });
}

void ProgramTree::RemoveFeedNode(const std::string& feedName)
{
    if (!active())
        return;
    patchOrRebuild([&] {
        // A plain feed node is looked for first, then a mix feed, and only the first match is
        // deleted. Deleting an item removes it from the tree together with its children.
        QTreeWidgetItem* item = find(TreeNodeKind::Feed, feedName);
        if (!item)
            item = find(TreeNodeKind::MixFeed, feedName);
        if (!item)
            throw ProgramError(ErrorNumber::InvalidProcedureCall);
        delete item;
    });
}

void ProgramTree::AddGroupNode(const std::string& groupName, const std::string& after,
                               const std::string& before)
{
    if (!active())
        return;
    patchOrRebuild([&] {
        QTreeWidgetItem* groups = find(TreeNodeKind::Groups);
        if (!groups || find(TreeNodeKind::Group, groupName))
            throw ProgramError(ErrorNumber::KeyAlreadyExists);
        // When the simulation holds exactly one group, the node is appended without consulting
        // after or before.
        const int index = sim_.AnimalGroupsCollection.size() == 1
                              ? groups->childCount()
                              : placement(groups, TreeNodeKind::Group, after, before);
        addGroupWithTabs(groups, index, groupName);
    });
}

void ProgramTree::RemoveGroupNode(const std::string& groupName)
{
    if (!active())
        return;
    patchOrRebuild([&] {
        QTreeWidgetItem* item = find(TreeNodeKind::Group, groupName);
        if (!item)
            throw ProgramError(ErrorNumber::InvalidProcedureCall);
        delete item;
    });
}

void ProgramTree::RenameGroupNode(const std::string& oldName, const std::string& newName)
{
    if (!active() || oldName == newName)
        return;
    patchOrRebuild([&] {
        QTreeWidgetItem* item = find(TreeNodeKind::Group, oldName);
        if (!item)
            throw ProgramError(ErrorNumber::InvalidProcedureCall);
        item->setText(0, Text(newName));
        item->setData(0, kNameRole, Text(newName));
        // The tab nodes get the new name too, so find can still match them by group name. Their
        // texts are not changed.
        for (int i = 0; i < item->childCount(); ++i)
            item->child(i)->setData(0, kNameRole, Text(newName));
        item->setExpanded(false);
    });
}

void ProgramTree::UpdateSwitchNode(TreeNodeKind switchKind)
{
    if (!active())
        return;
    patchOrRebuild([&] {
        QTreeWidgetItem* item = find(switchKind);
        if (!item)
            throw ProgramError(ErrorNumber::InvalidProcedureCall);
        item->setText(0, Text(SwitchNodeText(sim_, switchKind)));
    });
}

void ProgramTree::SelectCurrentTreeNode()
{
    if (sim_.StartingUp || !active() || !shownOnScreen())
        return;
    // An empty tree is rebuilt. selecting_ stops the recursion, because SetUpTree ends by calling
    // this method again.
    if (topLevelItemCount() == 0) {
        // A rebuild ends with a selection; rebuild once only.
        if (!selecting_) {
            selecting_ = true;
            SetUpTree();
            selecting_ = false;
        }
        return;
    }
    auto expandAndSelect = [this](QTreeWidgetItem* expand, QTreeWidgetItem* select) {
        if (expand)
            expand->setExpanded(true);
        if (select)
            setCurrentItem(select);
    };
    // The screens are checked in order: parameters, then feeds, then groups, else the root. On the
    // feeds screen, a current name that is a mix feed, or is not found, only expands Feeds and
    // selects nothing.
    if (sim_.OnParametersScreen) {
        QTreeWidgetItem* parameters = find(TreeNodeKind::Parameters);
        expandAndSelect(parameters, parameters);
    } else if (sim_.OnFeedsScreen) {
        const FeedPtr* feed = sim_.FeedsCollection.find(sim_.CurrentFeedName);
        QTreeWidgetItem* select =
            feed && !(*feed)->MixFeed ? find(TreeNodeKind::Feed, sim_.CurrentFeedName) : nullptr;
        expandAndSelect(find(TreeNodeKind::Feeds), select);
    } else if (sim_.OnGroupsScreen) {
        // The tab comes from the groupsTab_ callback. With no callback, or a tab outside 0 to 3,
        // the group is still expanded but no tab is selected.
        const int tab = groupsTab_ ? groupsTab_() : -1;
        QTreeWidgetItem* select =
            tab >= 0 && tab <= 3 ? find(TreeNodeKind::GroupTab, sim_.CurrentGroupName, tab) : nullptr;
        expandAndSelect(find(TreeNodeKind::Group, sim_.CurrentGroupName), select);
    } else {
        expandAndSelect(nullptr, topLevelItem(0));
    }
}

} // namespace zorv
