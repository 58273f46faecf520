#include "screens/groups/ration_intake_controls.h"

#include "platform/numberbox/number_box.h"
#include "screens/groups/ration_intake_view.h"
#include "screens/groups/ration_tab.h"
#include "shell/event_handler.h"
#include "shell/model_call.h"
#include "shell/command_binder.h"
#include "shell/command_scope.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace zorv {
namespace {

constexpr const char* kModule = "frmGroups";

QPushButton* Button(QWidget* parent, const char* objectName, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    return button;
}

// The character a key stands for in the scalar's box; none for the keys
// that type nothing (arrows, Delete, Tab), which keep their usual work.
std::optional<char> ScalarKeyCharacter(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Backspace: return kBackspaceKey;
    case Qt::Key_Escape: return kEscapeKey;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kEnterKey;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return std::nullopt;
    default: break;
    }
    const QString text = key.text();
    if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7F)
        return std::nullopt;
    // A character outside ASCII is no digit nor point: it is judged as a
    // letter.
    return text.at(0).unicode() < 0x80 ? static_cast<char>(text.at(0).unicode()) : 'x';
}

} // namespace

RationIntakeControls::RationIntakeControls(RationTab& tab, ShellContext& context, ShellServices& shell,
                                           NumberBox& totalIntake, QComboBox& scalar, QGridLayout& layout)
    : QObject(&tab), tab_(tab), context_(context), shell_(shell), totalIntake_(totalIntake), scalar_(scalar)
{
    estimate_ = Button(&tab, "cmdEstIntake", tr("Estimate"));
    setTo100_ = Button(&tab, "cmdResetIntake", tr("Set to 100%"));
    resetScalar_ = Button(&tab, "cmdResetScalar", tr("Reset"));
    layout.addWidget(estimate_, 0, 2);
    layout.addWidget(setTo100_, 0, 3);
    layout.addWidget(resetScalar_, 1, 2);

    scalar_.setEditable(true);
    scalar_.setInsertPolicy(QComboBox::NoInsert);
    scalar_.setCompleter(nullptr);
    for (const std::string& entry : IntakeScalarList())
        scalar_.addItem(QString::fromStdString(entry));
    scalar_.setCurrentIndex(-1);
    scalar_.setEditText(QStringLiteral("100%"));
    // The list keeps the focus for its text box and hands it the keys. The
    // filters go when the tab starts to go, while the list and its text box
    // are still whole: their own teardown (a focus that leaves, the text box
    // deleted inside the list's destructor) never reaches this object.
    scalarEdit_ = scalar_.lineEdit();
    scalar_.installEventFilter(this);
    scalarEdit_->installEventFilter(this);
    connect(&tab, &QObject::destroyed, this, [this] {
        scalar_.removeEventFilter(this);
        scalarEdit_->removeEventFilter(this);
    });
    // Tab runs along each row: Total Intake and its two buttons, then the
    // scalar and its Reset.
    QWidget::setTabOrder(&totalIntake_, estimate_);
    QWidget::setTabOrder(estimate_, setTo100_);
    QWidget::setTabOrder(setTo100_, &scalar_);
    QWidget::setTabOrder(&scalar_, resetScalar_);

    // Entering and leaving Total Intake change the ration: each is a command
    // of its own, as the buttons' are.
    const auto handled = [this](const char* procedure, auto body) {
        return [this, procedure, body] {
            RunHandler(context_.errorTrap, kModule, procedure, [this, &body] {
                const CommandScope command(shell_);
                body();
            });
        };
    };
    connect(&totalIntake_, &NumberBox::gotFocus, this,
            handled("txtPredIntake_GotFocus", [this] { enterTotalIntake(); }));
    connect(&totalIntake_, &NumberBox::lostFocus, this,
            handled("txtPredIntake_LostFocus", [this] { leaveTotalIntake(); }));
    const ControlSite controls{this, shell, [this](const char* procedure, const std::function<void()>& body) {
                                   RunHandler(context_.errorTrap, kModule, procedure, body);
                               }};
    ConnectCommand(controls, *setTo100_, "cmdResetIntake_Click", CommandKind::Move, [this] { setTo100(); });
    ConnectCommand(controls, *estimate_, "cmdEstIntake_Click", CommandKind::Move, [this] { estimate(); });
    ConnectCommand(controls, *resetScalar_, "cmdResetScalar_Click", CommandKind::Move, [this] { resetScalar(); });
    ConnectChoice(
        controls, scalar_, ComboChoice::Activated, "cboIntakeScalar_Click",
        [this](int index) { getScalar(scalar_.itemText(index).toStdString()); }, [this] { showScalar(); });
}

AnimalGroupClass* RationIntakeControls::currentGroup() const
{
    const AnimalGroupPtr* group = context_.sim.AnimalGroupsCollection.find(context_.sim.CurrentGroupName);
    return group != nullptr ? group->get() : nullptr;
}

void RationIntakeControls::filled(AnimalGroupClass& group)
{
    if (group.IntakeScalar == 0)
        group.IntakeScalar = 1;
    showTotalIntake(group.PredIntake);
    scalar_.setEditText(QString::fromStdString(ScalarText(group.IntakeScalar, context_.sim.numberStyle())));
}

bool RationIntakeControls::typing() const
{
    return totalIntake_.text() != shownTotalIntake_ && QApplication::focusWidget() == &totalIntake_;
}

void RationIntakeControls::commitTyping()
{
    if (!typing())
        return;
    totalIntake_.check();
    leaveTotalIntake();
}

void RationIntakeControls::writeTypedIntake(RationSheet& sheet, Simulation& sim, AnimalGroupClass& group) const
{
    if (!typing() || totalIntake_.checkedText() == shownTotalIntake_)
        return;
    sheet.retrieveRation(sim, group);
    (void)ApplyTotalIntake(sheet, sim, group, static_cast<float>(totalIntake_.checkedNumber().value_or(0.0)));
}

void RationIntakeControls::showTotalIntake(float totalIntake)
{
    totalIntake_.setText(QString::fromStdString(TotalIntakeText(totalIntake, tab_.sheet().display())));
    shownTotalIntake_ = totalIntake_.text();
}

void RationIntakeControls::showScalar()
{
    if (const AnimalGroupClass* group = currentGroup())
        scalar_.setEditText(QString::fromStdString(ScalarText(group->IntakeScalar, context_.sim.numberStyle())));
}

void RationIntakeControls::runModel(const char* caller)
{
    (void)GroupOutputComputations(context_, context_.sim.CurrentGroupName, caller);
}

// --- Total Intake ---------------------------------------------------------------

// Entering the box while the group has no Total Intake: the sum of the
// ration becomes it.
void RationIntakeControls::enterTotalIntake()
{
    AnimalGroupClass* group = currentGroup();
    if (group == nullptr || !EnterTotalIntake(tab_.sheet(), *group))
        return;
    showTotalIntake(group->PredIntake);
    tab_.showSheet();
}

// Leaving the box applies a changed Total Intake; an unchanged one changes
// nothing.
void RationIntakeControls::leaveTotalIntake()
{
    AnimalGroupClass* group = currentGroup();
    if (group == nullptr || totalIntake_.text() == shownTotalIntake_)
        return;
    Simulation& sim = context_.sim;
    RationSheet& sheet = tab_.sheet();
    sheet.retrieveRation(sim, *group); // an edit not stored yet counts
    const IntakeChange change = ApplyTotalIntake(sheet, sim, *group, totalIntake_.value());
    shownTotalIntake_ = totalIntake_.text();
    tab_.showSheet();
    if (change != IntakeChange::Scaled)
        return;
    if (sim.RunCompOnChange && group->TotalDMFed != 0)
        runModel("frmGroups.PredIntakeChanged");
    tab_.fillSummaryResults(group->TotalDMFed);
}

void RationIntakeControls::setTo100()
{
    AnimalGroupClass* group = currentGroup();
    if (group == nullptr)
        return;
    SetIntakeToRation(tab_.sheet(), *group);
    showTotalIntake(group->PredIntake);
    tab_.showSheet();
}

// "Estimate": the model's predicted intake becomes Total Intake and the
// ration is scaled to it, on the dry-matter basis whatever the basis shown;
// the scaled ration is the new base of the scalar.
void RationIntakeControls::estimate()
{
    AnimalGroupClass* group = currentGroup();
    if (group == nullptr)
        return;
    Simulation& sim = context_.sim;
    tab_.store(*group);
    runModel("frmGroups.cmdEstIntake");
    tab_.fillSummaryResults(group->TotalDMFed);
    const RationDisplay display = tab_.sheet().display();
    const float predicted = PredictedIntake(*group, display.metric);
    ResetScalar(*group);
    if (!display.dryMatterBasis) {
        // The ration's dry matter meets the estimate; the tab shows it as fed.
        (void)ScaleRationToDryMatter(sim, *group, display, predicted);
        tab_.fill(*group);
        return;
    }
    const IntakeChange change = ApplyTotalIntake(tab_.sheet(), sim, *group, predicted);
    showTotalIntake(predicted);
    tab_.showSheet();
    showScalar();
    if (change == IntakeChange::Scaled && sim.RunCompOnChange && group->TotalDMFed != 0) {
        runModel("frmGroups.PredIntakeChanged");
        tab_.fillSummaryResults(group->TotalDMFed);
    }
}

// --- The intake scalar --------------------------------------------------------------

bool RationIntakeControls::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &scalar_ || watched == scalarEdit_) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            RunHandler(context_.errorTrap, kModule, "cboIntakeScalar_GotFocus", [&] { showScalar(); });
        } else if (event->type() == QEvent::KeyPress) {
            bool consumed = false;
            RunHandler(context_.errorTrap, kModule, "cboIntakeScalar_KeyPress",
                       [&] { consumed = scalarKey(static_cast<const QKeyEvent&>(*event)); });
            return consumed;
        }
    }
    return QObject::eventFilter(watched, event);
}

// A key typed into the scalar's box; true when it is consumed here.
bool RationIntakeControls::scalarKey(const QKeyEvent& key)
{
    const auto character = ScalarKeyCharacter(key);
    const AnimalGroupClass* group = currentGroup();
    if (!character || group == nullptr)
        return false;
    QLineEdit& edit = *scalar_.lineEdit();
    const ScalarKey judged = JudgeScalarKey(edit.text().toStdString(), *character, group->IntakeScalar);
    const QString text = QString::fromStdString(judged.text);
    if (text != edit.text())
        edit.setText(text);
    switch (judged.action) {
    case ScalarKeyAction::Insert: return false;
    case ScalarKeyAction::Replace: return true;
    case ScalarKeyAction::Apply: {
        // Return in the box applies the scalar, a command of its own.
        const CommandScope command(shell_);
        getScalar(judged.text);
        return true;
    }
    case ScalarKeyAction::Beep: QApplication::beep(); return true;
    }
    return true;
}

// GetScalar: the text's whole percent replaces the scalar in force; a text
// that is no such percent is refused and the scalar stays.
void RationIntakeControls::getScalar(const std::string& text)
{
    AnimalGroupClass* group = currentGroup();
    if (group == nullptr)
        return;
    const ScalarReading reading = ReadScalarText(text);
    switch (reading.kind) {
    case ScalarReading::Kind::Empty: return;
    case ScalarReading::Kind::Refused:
        context_.dialogs.inform(reading.message, kIntakeScalarTitle, MessageIcon::Exclamation);
        showScalar();
        return;
    case ScalarReading::Kind::Percent:
        ApplyScalar(context_.sim, *group, reading.percent);
        tab_.fill(*group);
        return;
    }
}

void RationIntakeControls::resetScalar()
{
    if (AnimalGroupClass* group = currentGroup()) {
        ResetScalar(*group);
        showScalar();
    }
}

} // namespace zorv
