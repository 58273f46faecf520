/*
 * Builds the Parameters screen's widgets and ties them to the shared simulation in context_. SetUp
 * fills every control from the simulation with settingUp_ raised, so the list handler and the
 * switches' tree rebuild do nothing while it fills. RetrieveData, through writeTypedWork, stores
 * the switches, the comments and the two counts back into the simulation and its current group.
 * Each group command stores what the screen shows before it changes AnimalGroupsCollection and
 * CurrentGroupName, updates the tree and view menu captions through shell_, and refills the screen
 * with SetUp. Comment edits are checked as typed and undone to the last text the files can hold.
 */
#include "shell/parameters_screen.h"

#include "core/data_file_limits.h"
#include "core/data_file_names.h"
#include "core/data_file_save.h"
#include "core/default_simulation.h"
#include "core/line_reader.h"
#include "core/number_format.h"
#include "core/paths.h"
#include "core/simulation_file.h"
#include "core/text_encoding.h"
#include "core/unique_names.h"
#include "platform/numberbox/number_box.h"
#include "shell/command_binder.h"
#include "shell/create_group_dialog.h"
#include "shell/event_handler.h"
#include "shell/frames_side_by_side.h"
#include "shell/program_icons.h"
#include "shell/program_tree.h"
#include "shell/shell_services.h"
#include "shell/widget_twips.h"

#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace zorv {
namespace {

// Module name under which every handler and Trapped call of this screen runs.
constexpr const char* kModule = "frmSimparameters";

// Comments are kept with CR LF between lines; the box shows plain lines.
QString CommentsForBox(const std::string& comments)
{
    QString text = QString::fromStdString(comments);
    // CR LF pairs go first, because replacing lone CRs first would turn each CR LF into two line
    // breaks and show a blank line inside "a\r\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::string CommentsFromBox(const QString& text)
{
    QString lines = text;
    // Every line break becomes CR LF, so "a\nb" is stored as "a\r\nb". A round trip through
    // CommentsForBox keeps CR LF text unchanged and turns a lone CR into CR LF.
    lines.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return lines.toStdString();
}

// A count box's value when its text is a number within its range, rounded
// to the nearest whole number (a half to the even one), a typed entry taken
// as the box's check takes it.
std::optional<std::int16_t> ReadCount(const NumberBox& box)
{
    const auto value = box.checkedNumber();
    // No count when checkedNumber gives none; the caller then keeps the group's stored value.
    if (!value)
        return std::nullopt;
    // The range is checked after rounding. With the minimum of 1, 0.5 rounds to 0 and is refused,
    // 1.5 rounds to 2 and is kept, and 2.5 also rounds to 2. The ranges CountBox sets, up to 5000,
    // fit in std::int16_t.
    const double whole = RoundHalfEven(*value);
    if (whole < box.minValue() || whole > box.maxValue())
        return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

// Makes a box for a whole count from 1 to maximum, shown with no decimals. It shows 1 until
// showCounts writes the current group's value.
NumberBox* CountBox(QWidget* parent, const char* objectName, const QString& name, int maximum,
                    Dialogs& dialogs)
{
    auto* box = new NumberBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setTextBoxName(name);
    box->setMinValue(1);
    box->setMaxValue(static_cast<float>(maximum));
    box->setNatural(true);
    box->setDecFormat(QStringLiteral("0"));
    box->setDialogs(&dialogs);
    box->setText(QStringLiteral("1"));
    box->setAlignment(Qt::AlignRight);
    return box;
}

QRadioButton* AddOption(QGroupBox* frame, const char* objectName, const QString& caption)
{
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(QString::fromLatin1(objectName));
    // Relies on the layout Frame installs. Radio buttons with the same group box as parent are
    // mutually exclusive, so each frame holds one choice.
    frame->layout()->addWidget(option);
    return option;
}

QGroupBox* Frame(QWidget* parent, const char* objectName, const QString& caption)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(objectName));
    // The layout installs itself on frame through its parent argument, and AddOption reaches it
    // through frame->layout().
    new QVBoxLayout(frame);
    return frame;
}

QFrame* Panel(QWidget* parent, const char* objectName, int designHeightTwips)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(objectName));
    frame->setFrameShape(QFrame::StyledPanel);
    // Only the height of the converted size is used; the width of 0 only fills the call.
    frame->setMinimumHeight(TwipsSize(0, designHeightTwips, parent).height());
    return frame;
}

// The panels' design sizes, in twips.
constexpr int kGroupPanelWidth = 3735;
constexpr int kSimulationPanelWidth = 4335;
constexpr int kPanelHeight = 6735;

QPushButton* CommandButton(QWidget* parent, const char* objectName, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    // Every command button is at least 500 twips high, converted for parent by TwipsSize.
    button->setMinimumHeight(TwipsSize(0, 500, parent).height());
    return button;
}

} // namespace

// Widgets are built before handlers are connected because connectHandlers uses the widget
// pointers. Nothing is read from the simulation until SetUp runs.
ParametersScreen::ParametersScreen(ShellContext& context, ShellServices& shell, QWidget* parent)
    : Screen(ScreenKind::Parameters, parent), context_(context), shell_(shell)
{
    setObjectName(QStringLiteral("frmSimParameters"));
    buildControls();
    connectHandlers();
}

void ParametersScreen::buildControls()
{
    // The group panel: the list with its move buttons, the two counts and
    // the four group commands.
    QFrame* groupFrame = Panel(this, "fraAnimalGroups", kPanelHeight);
    auto* groupLayout = new QVBoxLayout(groupFrame);
    auto* title = new QLabel(tr("Animal Group"), groupFrame);
    title->setObjectName(QStringLiteral("lblAnimalGroup"));
    title->setAlignment(Qt::AlignCenter);
    // The bold font is kept and also given to the comments label further down.
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    groupLayout->addWidget(title);

    auto* listRow = new QHBoxLayout;
    groups_ = new QListWidget(groupFrame);
    groups_->setObjectName(QStringLiteral("lstAnimalGroup"));
    // Single selection makes the list's current row the one group that MoveSelectedGroup acts on.
    groups_->setSelectionMode(QAbstractItemView::SingleSelection);
    groups_->setMinimumHeight(TwipsSize(0, 1320, this).height());
    listRow->addWidget(groups_, 1);
    auto* moves = new QVBoxLayout;
    moveUp_ = new QToolButton(groupFrame);
    moveUp_->setObjectName(QStringLiteral("cmdMoveUp"));
    moveUp_->setArrowType(Qt::UpArrow);
    moveUp_->setToolTip(tr("Move the selected group up"));
    moveDown_ = new QToolButton(groupFrame);
    moveDown_->setObjectName(QStringLiteral("cmdMoveDown"));
    moveDown_->setArrowType(Qt::DownArrow);
    moveDown_->setToolTip(tr("Move the selected group down"));
    // Both arrow buttons share one fixed size of 375 by 600 twips, and the stretch between them
    // pushes them to the list's top and bottom.
    const QSize moveSize = TwipsSize(375, 600, this);
    moveUp_->setFixedSize(moveSize);
    moveDown_->setFixedSize(moveSize);
    moves->addWidget(moveUp_);
    moves->addStretch();
    moves->addWidget(moveDown_);
    listRow->addLayout(moves);
    groupLayout->addLayout(listRow, 1);

    auto* counts = new QFormLayout;
    counts->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A group counts 1 to 5000 head and is fed 1 to 365 days; ReadCount refuses values outside
    // these ranges.
    numberInGroup_ = CountBox(groupFrame, "txtNumberInGroup", tr("Number In Group"), 5000, context_.dialogs);
    daysToFeed_ = CountBox(groupFrame, "txtDaysToFeed", tr("Days To Feed"), 365, context_.dialogs);
    for (NumberBox* box : {numberInGroup_, daysToFeed_})
        box->setMaximumWidth(TwipsSize(1200, 0, this).width());
    auto* numberLabel = new QLabel(tr("Number In Group"), groupFrame);
    numberLabel->setObjectName(QStringLiteral("lblNumberInGroup"));
    auto* daysLabel = new QLabel(tr("Days To Feed"), groupFrame);
    daysLabel->setObjectName(QStringLiteral("lblDaysToFeed"));
    counts->addRow(numberLabel, numberInGroup_);
    counts->addRow(daysLabel, daysToFeed_);
    groupLayout->addLayout(counts);

    // The ampersand marks each caption's keyboard mnemonic letter.
    create_ = CommandButton(groupFrame, "cmdCreateAnimalGroup", tr("Create &Animal Group"));
    rename_ = CommandButton(groupFrame, "cmdRenameAnimalGroup", tr("&Rename Selected Group"));
    copy_ = CommandButton(groupFrame, "cmdCopyAnimalGroup", tr("&Copy Selected Group"));
    delete_ = CommandButton(groupFrame, "cmdDeleteAnimalGroup", tr("&Delete Selected Group"));
    for (QPushButton* button : {create_, rename_, copy_, delete_})
        groupLayout->addWidget(button);

    // The simulation panel: the four switches and the comments.
    QFrame* simulationFrame = Panel(this, "fraSimulation", kPanelHeight);
    auto* simulationLayout = new QVBoxLayout(simulationFrame);
    auto* switches = new QGridLayout;
    QGroupBox* units = Frame(simulationFrame, "fraUnits", tr("Units"));
    metric_ = AddOption(units, "optMetric", tr("Metric"));
    english_ = AddOption(units, "optEnglish", tr("English"));
    QGroupBox* basis = Frame(simulationFrame, "fraRationBasis", tr("Ration Basis"));
    dryMatter_ = AddOption(basis, "optDryMatter", tr("Dry Matter"));
    asFed_ = AddOption(basis, "optAsFed", tr("As Fed"));
    QGroupBox* energy = Frame(simulationFrame, "fraEnergyUnits", tr("Energy Units"));
    mcal_ = AddOption(energy, "optMcal", tr("Calories"));
    mj_ = AddOption(energy, "optMJ", tr("Joules"));
    QGroupBox* level = Frame(simulationFrame, "fraSolutionLevel", tr("Solution Level"));
    levelOne_ = AddOption(level, "optLevelOne", tr("Level 1"));
    levelTwo_ = AddOption(level, "optLevelTwo", tr("Level 2"));
    // Default choices, shown until SetUp sets each pair from the simulation.
    metric_->setChecked(true);
    dryMatter_->setChecked(true);
    mcal_->setChecked(true);
    levelTwo_->setChecked(true);
    switches->addWidget(units, 0, 0);
    switches->addWidget(basis, 0, 1);
    switches->addWidget(energy, 1, 0);
    switches->addWidget(level, 1, 1);
    simulationLayout->addLayout(switches);

    // Both the label and the too-long message use kCommentsField, so the message names the box by
    // its label.
    auto* commentsLabel = new QLabel(QString::fromLatin1(kCommentsField), simulationFrame);
    commentsLabel->setObjectName(QStringLiteral("lblComments"));
    commentsLabel->setFont(bold);
    simulationLayout->addWidget(commentsLabel);
    comments_ = new QPlainTextEdit(simulationFrame);
    comments_->setObjectName(QStringLiteral("txtComments"));
    comments_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    comments_->setMinimumHeight(TwipsSize(0, 2415, this).height());
    simulationLayout->addWidget(comments_, 1);
    // Every change to the text, whether typed, pasted or set by SetUp, is checked at once by
    // refuseUnstorableComments.
    connect(comments_, &QPlainTextEdit::textChanged, this, [this] { refuseUnstorableComments(); });
    editor_ = new QToolButton(simulationFrame);
    editor_->setObjectName(QStringLiteral("Command20"));
    editor_->setIcon(ProgramIcon(QStringLiteral("Notepad")));
    editor_->setToolTip(QStringLiteral("Edit with Notepad application"));
    editor_->setFixedSize(TwipsSize(400, 400, this));
    // The icon fills 80 percent of the 400 by 400 twip button.
    editor_->setIconSize(editor_->size() * 0.8);
    simulationLayout->addWidget(editor_, 0, Qt::AlignLeft);

    // The two panels stand side by side at their design widths of 3735 and 4335 twips.
    LayOutFramesSideBySide(*this, {{groupFrame, kGroupPanelWidth}, {simulationFrame, kSimulationPanelWidth}});
}

template <class Body> void ParametersScreen::handle(const char* procedure, Body&& body)
{
    // Each connected handler body runs inside RunHandler with the error trap, this module's name
    // and the handler's procedure name.
    RunHandler(context_.errorTrap, kModule, procedure, std::forward<Body>(body));
}

void ParametersScreen::connectHandlers()
{
    // Controls bound through this site run each click or selection under its own procedure name,
    // such as "cmdMoveUp_Click", through handle.
    const ControlSite controls{this, shell_, [this](const char* procedure, const std::function<void()>& body) {
                                   handle(procedure, body);
                               }};
    // The row also changes when the list is filled or cleared, which gives -1 on clearing;
    // groupChosen ignores both -1 and any change made during SetUp.
    ConnectSignal(controls, *groups_, &QListWidget::currentRowChanged, "lstAnimalGroup_Click",
                  [this](int row) { groupChosen(row); });
    // A handler set through setCreateGroupHandler takes the place of the dialog.
    ConnectUnconfirmed(controls, *create_, "cmdCreateAnimalGroup_Click",
                       [this] { createGroup_ ? createGroup_() : showCreateGroupDialog(); });
    ConnectUnconfirmed(controls, *copy_, "cmdCopyAnimalGroup_Click", [this] { CopySelectedGroup(); });
    ConnectUnconfirmed(controls, *delete_, "cmdDeleteAnimalGroup_Click", [this] { DeleteSelectedGroup(); });
    ConnectUnconfirmed(controls, *rename_, "cmdRenameAnimalGroup_Click", [this] { RenameSelectedGroup(); });
    ConnectUnconfirmed(controls, *moveUp_, "cmdMoveUp_Click", [this] { MoveSelectedGroup(true); });
    ConnectUnconfirmed(controls, *moveDown_, "cmdMoveDown_Click", [this] { MoveSelectedGroup(false); });
    // The comments' editor ignores every error.
    const ControlSite quiet{this, shell_, [](const char*, const std::function<void()>& body) { IgnoringErrors(body); }};
    ConnectUnconfirmed(quiet, *editor_, "Command20_Click", [this] { EditCommentsInEditor(); });

    Simulation& sim = context_.sim;
    // Each row ties one radio button to a simulation flag and the value its click writes. Both
    // buttons of a pair share the flag with opposite values, so clicking English sets Metric to
    // false. The level field marks the Level pair, whose change also clears GroupReportComponents.
    const struct {
        QRadioButton* option;
        const char* procedure;
        bool* setting;
        bool value;
        bool level;
    } switches[] = {
        {metric_, "optMetric_Click", &sim.Metric, true, false},
        {english_, "optEnglish_Click", &sim.Metric, false, false},
        {dryMatter_, "optDryMatter_Click", &sim.DryMatterBasis, true, false},
        {asFed_, "optAsFed_Click", &sim.DryMatterBasis, false, false},
        {levelOne_, "optLevelOne_Click", &sim.LevelOne, true, true},
        {levelTwo_, "optLevelTwo_Click", &sim.LevelOne, false, true},
    };
    // Each lambda copies its row, because the local table is gone once this method returns.
    for (const auto& s : switches)
        ConnectUnconfirmed(controls, *s.option, s.procedure,
                           [this, s] { switchClicked(*s.setting, s.value, s.level); });
}

void ParametersScreen::activate()
{
    // The screen is refilled on every activation and then recorded as the current screen.
    Trapped(kModule, "Form_Activate", [&] {
        SetUp();
        context_.sim.CurrentScreenName = "Parameters";
    });
}

void ParametersScreen::SetUp()
{
    Trapped(kModule, "SetUp", [&] {
        const Simulation& sim = context_.sim;
        // While settingUp_ is raised, groupChosen ignores the rows chosen here and switchClicked
        // skips its tree rebuild. Done lowers the flag again on every way out of the lambda,
        // including an exception.
        settingUp_ = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{settingUp_};
        (sim.Metric ? metric_ : english_)->setChecked(true);
        (sim.DryMatterBasis ? dryMatter_ : asFed_)->setChecked(true);
        (sim.LevelOne ? levelOne_ : levelTwo_)->setChecked(true);
        (sim.CalorieUnits ? mcal_ : mj_)->setChecked(true);
        comments_->setPlainText(CommentsForBox(sim.SimulationComments));
        // This is set after filling, so the text loaded from the simulation is what a later
        // refused edit returns to, whatever the check made of it during filling.
        storableComments_ = comments_->toPlainText();
        for (NumberBox* box : {numberInGroup_, daysToFeed_})
            box->setNumberStyle(sim.numberStyle());
        showCounts();
        // The tree is told to select the current node only where the tree is shown.
        if (sim.ShowTree)
            shell_.SelectCurrentTreeNode();
        // Clearing and refilling emit row changes that groupChosen ignores while settingUp_ is
        // raised.
        groups_->clear();
        for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection)
            groups_->addItem(QString::fromStdString(group->Name));
        // indexOf counts from 1 and gives 0 for a name not found. The third group has index 3 and
        // row 2; when no group matches, no row is selected.
        const int current = sim.AnimalGroupsCollection.indexOf(sim.CurrentGroupName);
        if (current > 0)
            groups_->setCurrentRow(current - 1);
    });
}

void ParametersScreen::showCounts()
{
    // When the current name matches no group, the boxes keep what they show.
    const AnimalGroupPtr* group = context_.sim.AnimalGroupsCollection.find(context_.sim.CurrentGroupName);
    if (!group)
        return;
    numberInGroup_->setText(QString::number((*group)->NumberInGroup));
    daysToFeed_->setText(QString::number((*group)->DaysToFeed));
}

// A typed entry the boxes have not checked yet is checked first, with the
// box's own message.
void ParametersScreen::RetrieveData()
{
    Trapped(kModule, "RetrieveData", [&] {
        numberInGroup_->check();
        daysToFeed_->check();
        writeTypedWork(context_.sim);
    });
}

// Writes into the simulation it is given, which need not be context_.sim. The switches and
// comments are always written. The counts are written only into a matching current group and only
// where ReadCount accepts the box, so a refused count keeps the stored value.
void ParametersScreen::writeTypedWork(Simulation& sim) const
{
    sim.Metric = metric_->isChecked();
    sim.DryMatterBasis = dryMatter_->isChecked();
    sim.LevelOne = levelOne_->isChecked();
    sim.CalorieUnits = mcal_->isChecked();
    sim.SimulationComments = CommentsFromBox(comments_->toPlainText());
    AnimalGroupPtr* group = sim.AnimalGroupsCollection.find(sim.CurrentGroupName);
    if (!group)
        return;
    if (const auto count = ReadCount(*numberInGroup_))
        (*group)->NumberInGroup = *count;
    if (const auto days = ReadCount(*daysToFeed_))
        (*group)->DaysToFeed = *days;
}

void ParametersScreen::groupChosen(int row)
{
    if (settingUp_ || row < 0)
        return;
    // The boxes are stored before CurrentGroupName changes, so counts typed for the group being
    // left go to that group and not to the one chosen.
    RetrieveData();
    context_.sim.CurrentGroupName = groups_->item(row)->text().toStdString();
    shell_.SetViewMenuCaptions();
    showCounts();
}

void ParametersScreen::switchClicked(bool& setting, bool value, bool levelSwitch)
{
    // The flag is written even while settingUp_ is raised; only the tree rebuild and the reset
    // depend on the flag being lowered.
    setting = value;
    if (settingUp_)
        return;
    shell_.SetUpTree();
    if (levelSwitch)
        context_.sim.GroupReportComponents = 0;
}

void ParametersScreen::showCreateGroupDialog()
{
    CreateGroupDialog dialog(context_, shell_, *this, this);
    // exec blocks until the dialog is closed.
    dialog.exec();
}

void ParametersScreen::CopySelectedGroup()
{
    Simulation& sim = context_.sim;
    // Stored first, so the copy carries the counts shown on the screen.
    RetrieveData();
    const AnimalGroupPtr& current = sim.AnimalGroupsCollection.at(sim.CurrentGroupName);
    AnimalGroupPtr copy = CopyAnimalGroup(*current, sim.FeedsCollection, context_.dialogs);
    // The copy gets a name unique in the collection before it is added. It then becomes current
    // and gets a tree node and menu captions, and SetUp shows it selected.
    copy->Name = CreateUniqueAnimalGroupName(sim.AnimalGroupsCollection, copy->Name, copy->Name);
    sim.AnimalGroupsCollection.add(copy->Name, copy);
    sim.CurrentGroupName = copy->Name;
    shell_.Tree().AddGroupNode(copy->Name, "", "");
    shell_.SetViewMenuCaptions();
    SetUp();
}

void ParametersScreen::DeleteSelectedGroup()
{
    Simulation& sim = context_.sim;
    // The comments and switches on the screen are kept, not refilled away.
    RetrieveData();
    AnimalGroupCollection& groups = sim.AnimalGroupsCollection;
    // With two or more groups, the current one is removed after confirmation and the first
    // remaining group, at index 1, becomes current. Deleting the first of three makes the former
    // second group current.
    if (groups.size() >= 2) {
        const Answer answer = context_.dialogs.message({kConfirmDeleteGroupText, kConfirmDeleteTitle,
                                                        MessageIcon::Question, MessageButtons::OKCancel, 1});
        // Cancelling leaves every group as it was; only the values RetrieveData stored stay
        // written.
        if (answer != Answer::OK)
            return;
        const std::string removed = sim.CurrentGroupName;
        groups.remove(removed);
        shell_.RemoveGroupNode(removed);
        sim.CurrentGroupName = groups.at(1)->Name;
        SetUp();
    } else {
        // The only group is replaced by a default group, so the simulation keeps at least one
        // group.
        const Answer answer = context_.dialogs.message({kRemoveLastGroupText, kRemoveLastGroupTitle,
                                                        MessageIcon::Question, MessageButtons::OKCancel, 1});
        if (answer != Answer::OK)
            return;
        const std::string removed = sim.CurrentGroupName;
        if (groups.contains(removed))
            groups.remove(removed);
        shell_.RemoveGroupNode(removed);
        AnimalGroupPtr group = DefaultAnimalGroup(sim.FeedsCollection);
        groups.add(group->Name, group);
        sim.CurrentGroupName = group->Name;
        context_.dialogs.inform(kDefaultGroupCreatedText, kDefaultGroupCreatedTitle,
                                MessageIcon::Information);
        SetUp();
    }
    // Reached only after a confirmed delete on either path.
    shell_.SetViewMenuCaptions();
    shell_.SetUpTree();
}

void ParametersScreen::RenameSelectedGroup()
{
    Simulation& sim = context_.sim;
    // The old name is taken before anything changes, to find both the group and its tree node.
    const std::string old = sim.CurrentGroupName;
    RetrieveData();
    std::string answer;
    for (;;) {
        const std::optional<std::string> typed = context_.dialogs.input({kRenamePrompt, kRenameTitle, old});
        // Cancelling, or typing only spaces, ends the rename with nothing changed.
        if (!typed || QString::fromStdString(*typed).trimmed().isEmpty())
            return;
        // A name that reads as a number under the simulation's regional settings is refused and
        // asked for again.
        if (ParseNumber(*typed, sim.Regional)) {
            context_.dialogs.inform(kNumericNameText, kNumericNameTitle, MessageIcon::Information);
            continue;
        }
        if (!FitsWindows1252(*typed)) {
            context_.dialogs.inform(kTextDoesNotFitMessage, kTextDoesNotFitTitle, MessageIcon::Information);
            continue;
        }
        answer = *typed;
        break;
    }
    // Only an exactly equal name needs no change; a change of letter case goes on.
    if (answer == old)
        return;
    // Group names are keys that ignore letter case: a name another group
    // has in any case is taken; the group's own name in new letters is not.
    const int existing = sim.AnimalGroupsCollection.indexOf(answer);
    // With groups Cows and Heifers, renaming Cows to COWS finds Cows's own index and goes on,
    // while renaming it to heifers finds the other group and is refused.
    if (existing != 0 && existing != sim.AnimalGroupsCollection.indexOf(old)) {
        context_.dialogs.inform(kNameTakenText, kNameTakenTitle, MessageIcon::Information);
        return;
    }
    // The group is re-keyed by removing its old key and adding it under the new one, and its tree
    // node is renamed to match.
    AnimalGroupPtr group = sim.AnimalGroupsCollection.at(old);
    group->Name = answer;
    sim.CurrentGroupName = answer;
    sim.AnimalGroupsCollection.remove(old);
    sim.AnimalGroupsCollection.add(answer, group);
    shell_.Tree().RenameGroupNode(old, answer);
    SetUp();
    shell_.SetViewMenuCaptions();
}

void ParametersScreen::MoveSelectedGroup(bool up)
{
    Simulation& sim = context_.sim;
    const int row = groups_->currentRow();
    // Nothing happens when no row is selected, when the top row moves up, or when the bottom row
    // moves down.
    if (row < 0 || (up && row == 0) || (!up && row >= groups_->count() - 1))
        return;
    // What the screen shows is stored before it is filled again.
    RetrieveData();
    // Names come from the list, whose rows SetUp fills in the collection's order.
    const std::string name = groups_->item(row)->text().toStdString();
    const std::string neighbour = groups_->item(up ? row - 1 : row + 1)->text().toStdString();
    AnimalGroupPtr group = sim.AnimalGroupsCollection.at(name);
    sim.AnimalGroupsCollection.remove(name);
    // With A, B, C listed and C selected, moving up removes C and adds it before B, giving A, C,
    // B.
    if (up)
        sim.AnimalGroupsCollection.addBefore(name, group, neighbour);
    else
        sim.AnimalGroupsCollection.addAfter(name, group, neighbour);
    // The tree node is moved only where the tree is shown, by removing it and adding it again next
    // to the neighbour's name.
    if (sim.ShowTree) {
        shell_.RemoveGroupNode(name);
        if (up)
            shell_.Tree().AddGroupNode(name, "", neighbour);
        else
            shell_.Tree().AddGroupNode(name, neighbour, "");
    }
    // SetUp refills the list and selects the current group at its new row.
    SetUp();
    shell_.SetViewMenuCaptions();
}

// Comments are saved in the simulation file, which holds Windows-1252 text
// only, in lines of at most 65,536 characters: a typed or pasted character
// it cannot hold, or a line longer than that, is refused at once, with a
// message, so a later save cannot fail on it.
void ParametersScreen::refuseUnstorableComments()
{
    const QString text = comments_->toPlainText();
    const std::string comments = CommentsFromBox(text);
    std::optional<MessageRequest> refusal;
    // The encoding is checked first; only text that fits Windows-1252 has its line lengths
    // checked.
    if (!FitsWindows1252(comments))
        refusal = MessageRequest{kTextDoesNotFitMessage, kTextDoesNotFitTitle, MessageIcon::Information,
                                 MessageButtons::OK, 1};
    else if (!CommentLinesFit(comments))
        refusal = MessageRequest{TextTooLongText(kCommentsField), ScreenTitle(ScreenKind::Parameters),
                                 MessageIcon::Information, MessageButtons::OK, 1};
    // Accepted text becomes the text a later refusal restores.
    if (!refusal) {
        storableComments_ = text;
        return;
    }
    // The cursor position is taken before the text is replaced, because replacing it moves the
    // cursor.
    const int position = comments_->textCursor().position();
    {
        // Signals are blocked so that restoring the text does not run this check again through
        // textChanged.
        const QSignalBlocker block(comments_);
        comments_->setPlainText(storableComments_);
    }
    QTextCursor cursor = comments_->textCursor();
    // The cursor goes back to where it was, clamped to the restored text. A paste that left it at
    // 120, in text restored to 80 characters, puts it at 80.
    cursor.setPosition(std::min<int>(position, static_cast<int>(storableComments_.size())));
    comments_->setTextCursor(cursor);
    // The message is shown only after the text is restored.
    context_.dialogs.message(*refusal);
}

void ParametersScreen::EditCommentsInEditor()
{
    const Simulation& sim = context_.sim;
    // The file goes in the data folder under the documents folder where one is set, otherwise in
    // the program folder; mkpath makes the folder where it is missing.
    const QString folder = !sim.DocumentsFolder.empty()
                               ? QDir(QString::fromStdString(sim.DocumentsFolder)).filePath(kDataFolderName)
                               : context_.programFolder;
    QDir().mkpath(folder);
    QString file;
    std::string ignored;
    // The first name FileExists reports free is taken, counting from Comments 0000.TXT: n = 7
    // gives Comments 0007.TXT.
    for (int n = 0;; ++n) {
        file = QDir(folder).filePath(QStringLiteral("Comments %1.TXT").arg(n, 4, 10, QLatin1Char('0')));
        if (!FileExists(file.toStdString(), ignored))
            break;
    }
    // The editor gets the comments as a data file holds them: Windows-1252
    // lines ended by CR LF, written through the program's own save.
    const QStringList lines = comments_->toPlainText().split(QLatin1Char('\n'));
    const SaveResult saved = SaveDataFile(
        file.toStdString(),
        [&lines](LineWriter& out) {
            const LineWriter::Item item(out, kSimulationItemName);
            // Each line of the box becomes one text line of the single item.
            for (const QString& line : lines)
                out.text(line.toStdString());
        },
        sim.Regional, context_.dialogs, SaveRetry::DoNotOffer);
    // When nothing was written, nothing is opened; otherwise the file is handed to
    // context_.openUrl as a local file URL.
    if (!saved.written())
        return;
    context_.openUrl(QUrl::fromLocalFile(file));
}

} // namespace zorv
