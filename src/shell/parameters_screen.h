// The Parameters screen: the simulation's display switches and comments, and
// the list of animal groups, where the current group is chosen, its head
// count and days to feed edited, and groups are created, copied, renamed,
// deleted and reordered.
#pragma once

#include "shell/screen.h"
#include "shell/shell_context.h"

#include <functional>

class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zorv {

class NumberBox;
class ShellServices;

class ParametersScreen : public Screen {
    Q_OBJECT

  public:
    ParametersScreen(ShellContext& context, ShellServices& shell, QWidget* parent = nullptr);

    // Fills every control from the simulation.
    void SetUp();
    // Stores the controls into the simulation and the current group.
    void RetrieveData();

    void activate() override;
    void leave() override { RetrieveData(); }
    void storeInputs() override { RetrieveData(); }
    void writeTypedWork(Simulation& sim) const override;
    void refresh() override { SetUp(); }

    // The commands of the screen's buttons (each runs as its click does).
    void CopySelectedGroup();
    void DeleteSelectedGroup();
    void RenameSelectedGroup();
    void MoveSelectedGroup(bool up);
    void EditCommentsInEditor();

    // How "Create Animal Group" shows its dialog; tests replace it.
    void setCreateGroupHandler(std::function<void()> handler) { createGroup_ = std::move(handler); }

  private:
    void refuseUnstorableComments();
    void buildControls();
    void connectHandlers();
    void groupChosen(int row);
    void showCounts();
    void switchClicked(bool& setting, bool value, bool levelSwitch);
    void showCreateGroupDialog();
    template <class Body> void handle(const char* procedure, Body&& body);

    ShellContext& context_;
    ShellServices& shell_;
    std::function<void()> createGroup_;
    bool settingUp_ = false;

    QListWidget* groups_ = nullptr;
    QToolButton* moveUp_ = nullptr;
    QToolButton* moveDown_ = nullptr;
    NumberBox* numberInGroup_ = nullptr;
    NumberBox* daysToFeed_ = nullptr;
    QPushButton* create_ = nullptr;
    QPushButton* rename_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* delete_ = nullptr;
    QRadioButton* metric_ = nullptr;
    QRadioButton* english_ = nullptr;
    QRadioButton* dryMatter_ = nullptr;
    QRadioButton* asFed_ = nullptr;
    QRadioButton* mcal_ = nullptr;
    QRadioButton* mj_ = nullptr;
    QRadioButton* levelOne_ = nullptr;
    QRadioButton* levelTwo_ = nullptr;
    QPlainTextEdit* comments_ = nullptr;
    QString storableComments_; // the box's last text the data files can hold
    QToolButton* editor_ = nullptr;
};

// The group-list messages.
inline constexpr const char* kConfirmDeleteGroupText =
    "Once deleted, this group cannot be retrieved.  Continue?";
inline constexpr const char* kConfirmDeleteTitle = "Confirm Delete";
inline constexpr const char* kRemoveLastGroupText =
    "This is the only Animal Group loaded for this simulation.  Are you sure you want to remove it?";
inline constexpr const char* kRemoveLastGroupTitle = "Remove Last Animal Group?";
inline constexpr const char* kDefaultGroupCreatedText =
    "The program requires there to be least one Animal Group so a Default Animal Group has been created.";
inline constexpr const char* kDefaultGroupCreatedTitle = "Default Group Created";
inline constexpr const char* kRenamePrompt = "Enter the Animal Group's Name";
inline constexpr const char* kRenameTitle = "Rename Group";
// The comment box's label, which names it in its messages.
inline constexpr const char* kCommentsField = "Comments";
inline constexpr const char* kNumericNameText =
    "The animal group name must contain at least one non-numeric character.";
inline constexpr const char* kNumericNameTitle = "Invalid Animal Group Name";
inline constexpr const char* kNameTakenText =
    "This name is already assigned to an Animal Group.  You will need to choose another.";
inline constexpr const char* kNameTakenTitle = "Animal Group Names Must Be Unique";

} // namespace zorv
