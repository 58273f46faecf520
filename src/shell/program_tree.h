// The program tree: an outline of the simulation at the left of the main
// window (its name, the four display switches, the feeds, the mixes with
// their feeds, the groups with their four input tabs). It holds no data of
// its own: SetUpTree rebuilds it from the simulation and the node procedures
// patch it when a screen adds, removes, moves or renames a feed or a group.
//
// Every node knows what it stands for (its kind and the feed, mix or group it
// names), so a feed called "Groups" or "Level 3" is just a feed: nodes are
// found and clicks are told apart by kind and object, never by their text.
// Every procedure does nothing while the tree is switched off (ShowTree).
#pragma once

#include "core/simulation.h"

#include <QTreeWidget>

#include <functional>
#include <string>

namespace zorv {

enum class TreeNodeKind {
    Root,
    Parameters,
    UnitsSwitch,
    BasisSwitch,
    LevelSwitch,
    EnergySwitch,
    Feeds,
    Feed,
    Mixes,
    Mix,
    MixFeed,
    Groups,
    Group,
    GroupTab,
};

// What a node stands for: for a feed, mix feed, mix or group its name; for a
// group's tab node the group's name and the tab (0 Description, 1
// Production, 2 Management & Environment, 3 Ration).
struct TreeNode {
    TreeNodeKind kind = TreeNodeKind::Root;
    std::string name;
    int tab = -1;
};

// Texts of the fixed nodes and the group tab nodes.
inline constexpr const char* kGroupTabTexts[] = {"Description", "Production", "Management & Environment",
                                                 "Ration"};
std::string SwitchNodeText(const Simulation& sim, TreeNodeKind kind);

class ProgramTree : public QTreeWidget {
    Q_OBJECT

  public:
    // groupsTab tells the tab the Groups screen shows.
    ProgramTree(const Simulation& sim, std::function<int()> groupsTab, QWidget* parent = nullptr);

    void SetUpTree();
    // Adds a plain feed's node after the feed named after, or before the feed
    // named before (before wins); at the end when both are empty.
    void AddFeedNode(const std::string& feedName, const std::string& after, const std::string& before);
    // Removes the node of a feed or mix feed with all below it.
    void RemoveFeedNode(const std::string& feedName);
    // Adds a group's node with its four tab nodes, placed like AddFeedNode.
    void AddGroupNode(const std::string& groupName, const std::string& after, const std::string& before);
    void RemoveGroupNode(const std::string& groupName);
    // Gives a group's node a new name in place, collapsed.
    void RenameGroupNode(const std::string& oldName, const std::string& newName);
    // Shows a switch's state again after it changed.
    void UpdateSwitchNode(TreeNodeKind switchKind);
    // Expands and selects the node of what the current screen shows.
    void SelectCurrentTreeNode();
    // The click being handled changed nothing (an entry the screen would not
    // let go, a switch refused or cancelled): the tree goes back to the node
    // of what the screen shows and leaves the keyboard where the refusal put
    // it.
    void ClickRefused();

    // The node an item stands for; the item of a node (nullptr when absent).
    static TreeNode NodeOf(const QTreeWidgetItem* item);
    QTreeWidgetItem* find(TreeNodeKind kind, const std::string& name = {}, int tab = -1) const;

  signals:
    // The user clicked (or pressed Enter on) a node.
    void nodeClicked(const zorv::TreeNode& node);

  protected:
    // The mouse selects a node only by a click ended on it: a press alone
    // (one whose release a message took, such as a box's refusal of what
    // was typed there) leaves the tree on the node of what is shown.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void click(QTreeWidgetItem* item);
    bool active() const { return sim_.ShowTree; }
    bool shownOnScreen() const;
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, int index, const TreeNode& node,
                             const std::string& text);
    QTreeWidgetItem* addGroupWithTabs(QTreeWidgetItem* groups, int index, const std::string& name);
    int placement(QTreeWidgetItem* parent, TreeNodeKind kind, const std::string& after,
                  const std::string& before) const;
    std::string mixFeedText(const FeedPtr& feed) const;
    // A patch that cannot be made (a neighbour or node that is not there)
    // gives way to a rebuild from the data.
    template <class Patch> void patchOrRebuild(Patch&& patch);

    const Simulation& sim_;
    std::function<int()> groupsTab_;
    bool selecting_ = false;
    // While a click is handled: the node selected before it, and whether it
    // was refused.
    QPersistentModelIndex beforeClick_;
    bool clickRefused_ = false;
};

} // namespace zorv

Q_DECLARE_METATYPE(zorv::TreeNode)
