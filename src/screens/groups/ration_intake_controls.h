// Total Intake and the intake scalar on the Ration tab: the Total Intake box
// with "Estimate" and "Set to 100%", and the scalar's editable list with
// "Reset". What they do to the ration is worked out in ration_intake_view.h;
// this wires the controls to it, refills the tab and runs the model.
#pragma once

#include "core/animal_group.h"
#include "shell/shell_context.h"

#include <QObject>
#include <QString>

class QComboBox;
class QGridLayout;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace zorv {

class NumberBox;
class RationSheet;
class RationTab;
class ShellServices;

class RationIntakeControls : public QObject {
    Q_OBJECT

  public:
    // Wires the tab's Total Intake box (row 0 of `layout`) and scalar list
    // (row 1) and puts their buttons beside them; the buttons and the list
    // take what is being typed in the ration grid first.
    RationIntakeControls(RationTab& tab, ShellContext& context, ShellServices& shell, NumberBox& totalIntake,
                         QComboBox& scalar, QGridLayout& layout);

    // The tab has been filled: Total Intake shows the group's PredIntake and
    // the scalar the one in force (a scalar of 0 counts as 100 %).
    void filled(AnimalGroupClass& group);
    // A store of the tab can come while a Total Intake is being typed (a
    // menu command, another window): the box checks it and it applies.
    void commitTyping();
    // The same into sheet (a copy of the tab's) and group, a group of sim,
    // the controls left as they are (Screen::writeTypedWork).
    void writeTypedIntake(RationSheet& sheet, Simulation& sim, AnimalGroupClass& group) const;

    QPushButton& estimateButton() const { return *estimate_; }
    QPushButton& setTo100Button() const { return *setTo100_; }
    QPushButton& resetScalarButton() const { return *resetScalar_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    AnimalGroupClass* currentGroup() const;
    // A Total Intake is being typed: the box has the keyboard and a text
    // the screen did not write.
    bool typing() const;
    void showTotalIntake(float totalIntake);
    void showScalar();
    void runModel(const char* caller);

    void enterTotalIntake();
    void leaveTotalIntake();
    void setTo100();
    void estimate();
    bool scalarKey(const QKeyEvent& key);
    void getScalar(const std::string& text);
    void resetScalar();

    RationTab& tab_;
    ShellContext& context_;
    ShellServices& shell_;
    NumberBox& totalIntake_;
    QComboBox& scalar_;
    QLineEdit* scalarEdit_ = nullptr; // the scalar list's text box
    QPushButton* estimate_ = nullptr;
    QPushButton* setTo100_ = nullptr;
    QPushButton* resetScalar_ = nullptr;
    // The Total Intake text the screen last wrote: leaving the box with it
    // unchanged changes nothing.
    QString shownTotalIntake_;
};

} // namespace zorv
