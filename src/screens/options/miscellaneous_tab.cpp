/*
 * Builds the Miscellaneous options tab from the OptionBoxes() table. Every row becomes one check
 * box in boxes_, at the same index as in the table, so index i of an OptionTicks value always
 * refers to the same box. General boxes go into a two-column grid, and advanced boxes go into the
 * Advanced Options frame together with three number boxes. Every change of a box's state,
 * including one made in code, emits toggled(); only a user click, a number box losing focus or
 * Reset to Defaults emits changed(). The protein B3 box is tied to the ruminal-nitrogen box: while
 * that box is unticked, B3 is unticked and disabled. Callers load and read the state through
 * setTicks/ticks and setNumbers/checkedNumbers.
 */
#include "screens/options/miscellaneous_tab.h"

#include "platform/numberbox/number_box.h"
#include "shell/command_binder.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace zorv {
namespace {

// Every option number box takes non-natural values, shown in the "0.00" format, right-aligned and
// at most 90 pixels wide. The name given here is also used as its form label.
NumberBox* OptionNumberBox(QWidget* parent, const char* objectName, const QString& name, Dialogs& dialogs)
{
    auto* box = new NumberBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setTextBoxName(name);
    box->setNatural(false);
    box->setDecFormat(QStringLiteral("0.00"));
    box->setDialogs(&dialogs);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(90);
    return box;
}

} // namespace

MiscellaneousTab::MiscellaneousTab(Dialogs& dialogs, ShellServices& shell, QWidget* parent) : QWidget(parent)
{
    // The boxes and the button trap their own errors where they act.
    const ControlSite controls = PlainSite(*this, shell);
    setObjectName(QStringLiteral("tabMiscellaneous"));
    auto* layout = new QVBoxLayout(this);
    auto* general = new QGridLayout;
    advanced_ = new QGroupBox(tr("Advanced Options"), this);
    advanced_->setObjectName(QStringLiteral("fraAdvancedOptions"));
    auto* advancedLayout = new QVBoxLayout(advanced_);

    // The four general boxes in two rows of two; the model options in the
    // frame, in the table's order.
    int generalPlace = 0;
    const auto rows = OptionBoxes();
    // generalPlace counts only general rows, so the first four general boxes land at (0,0), (0,1),
    // (1,0) and (1,1).
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const OptionBoxRow& row = rows[i];
        QWidget* owner = row.advanced ? static_cast<QWidget*>(advanced_) : this;
        auto* box = new QCheckBox(QString::fromLatin1(row.caption), owner);
        box->setObjectName(QString::fromLatin1(row.name));
        // When the form is made only the two adjustments that are on by
        // default are ticked; the set-up's changes then run their handling.
        box->setChecked(row.box == OptionBox::NegRumBalAdj || row.box == OptionBox::AdjustPeptideDeg);
        boxes_[i] = box;
        if (row.advanced) {
            advancedLayout->addWidget(box);
        } else {
            general->addWidget(box, generalPlace / 2, generalPlace % 2);
            ++generalPlace;
        }
        // Hidden rows still get a box in boxes_, which keeps the indices in line with OptionTicks.
        box->setVisible(row.visible);
        const OptionBox which = row.box;
        // toggled fires for changes made in code as well as clicks. For NegRumBalAdj, the B3 box
        // is updated before toggled is emitted.
        ConnectSignal(controls, *box, &QCheckBox::toggled, row.name, [this, which](bool checked) {
            if (which == OptionBox::NegRumBalAdj)
                negRumBalAdjToggled(checked);
            emit toggled(which, checked);
        });
        // clicked comes only from the user, so loading ticks in code never emits changed().
        ConnectSignal(controls, *box, &QCheckBox::clicked, row.name, [this] { emit changed(); });
    }
    layout->addLayout(general);

    auto* numbers = new QFormLayout;
    yieldFC_ = OptionNumberBox(advanced_, "txtYG_FC", tr("Microbial Yield Coefficient for FC"), dialogs);
    yieldNFC_ = OptionNumberBox(advanced_, "txtYG_NFC", tr("Microbial Yield Coefficient for NFC"), dialogs);
    for (NumberBox* box : {yieldFC_, yieldNFC_}) {
        // The two yield boxes share the same bounds. The milk-factor box gets only a minimum here,
        // the lowest float value.
        box->setMinValue(kLeastYieldCoefficient);
        box->setMaxValue(kMostYieldCoefficient);
    }
    mpUtil_ = OptionNumberBox(advanced_, "txtMPUtilMilkFactor",
                              tr("Utilization of MP for Milk Production Factor (Default = 0.65)"), dialogs);
    mpUtil_->setMinValue(std::numeric_limits<float>::lowest());
    numbers->addRow(yieldFC_->textBoxName(), yieldFC_);
    numbers->addRow(yieldNFC_->textBoxName(), yieldNFC_);
    numbers->addRow(mpUtil_->textBoxName(), mpUtil_);
    advancedLayout->addLayout(numbers);
    // A number box signals a change when it loses focus, not on each keystroke.
    for (NumberBox* box : {yieldFC_, yieldNFC_, mpUtil_})
        connect(box, &NumberBox::lostFocus, this, &MiscellaneousTab::changed);
    // The frame takes the tab's height, its options at the top.
    advancedLayout->addStretch();
    layout->addWidget(advanced_, 1);

    defaults_ = new QPushButton(tr("Reset to &Defaults"), this);
    defaults_->setObjectName(QStringLiteral("cmdDefaults"));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(defaults_);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
    ConnectUnconfirmed(controls, *defaults_, "cmdDefaults_Click", [this] {
        resetToDefaults();
        emit changed();
    });
}

// Unticking NegRumBalAdj clears B3 and then disables it. Ticking it only enables B3 and leaves it
// unticked.
void MiscellaneousTab::negRumBalAdjToggled(bool checked)
{
    QCheckBox* b3 = box(OptionBox::PrtB3Adjust);
    if (!checked)
        b3->setChecked(false);
    b3->setEnabled(checked);
}

// Every box is first set in table order, and each toggled handler runs. The coupling is then
// applied once more, so that B3 ends ticked only when both ticks ask for it, and is enabled
// exactly when NegRumBalAdj is ticked, whatever the table order.
void MiscellaneousTab::setTicks(const OptionTicks& ticks)
{
    for (std::size_t i = 0; i < kOptionBoxCount; ++i)
        boxes_[i]->setChecked(ticks[i]);
    // The protein B3 box follows the ruminal-nitrogen box whatever its state
    // was before.
    negRumBalAdjToggled(box(OptionBox::NegRumBalAdj)->isChecked());
    if (box(OptionBox::NegRumBalAdj)->isChecked())
        box(OptionBox::PrtB3Adjust)->setChecked(ticks[OptionBoxIndex(OptionBox::PrtB3Adjust)]);
}

// The ticks are read in boxes_ order, hidden boxes included.
OptionTicks MiscellaneousTab::ticks() const
{
    OptionTicks ticks{};
    for (std::size_t i = 0; i < kOptionBoxCount; ++i)
        ticks[i] = boxes_[i]->isChecked();
    return ticks;
}

// The style is applied to all three boxes, then each box gets its stored text.
void MiscellaneousTab::setNumbers(const MiscellaneousNumbers& numbers, const NumberStyle& style)
{
    for (NumberBox* box : {yieldFC_, yieldNFC_, mpUtil_})
        box->setNumberStyle(style);
    yieldFC_->setText(QString::fromStdString(numbers.yieldFC));
    yieldNFC_->setText(QString::fromStdString(numbers.yieldNFC));
    mpUtil_->setText(QString::fromStdString(numbers.mpUtilMilkFactor));
}

// Each box runs check() before its checked text is read; numbers() reads the same texts without
// running check().
MiscellaneousNumbers MiscellaneousTab::checkedNumbers()
{
    for (NumberBox* box : {yieldFC_, yieldNFC_, mpUtil_})
        box->check();
    return numbers();
}

MiscellaneousNumbers MiscellaneousTab::numbers() const
{
    return {yieldFC_->checkedText().toStdString(), yieldNFC_->checkedText().toStdString(),
            mpUtil_->checkedText().toStdString()};
}

void MiscellaneousTab::showAdvancedOptions(bool shown)
{
    advanced_->setVisible(shown);
}

// ResetOptionTicks is given the current ticks. Setting each box fires its toggled handler, so the
// B3 coupling applies during the loop. The number boxes are left unchanged.
void MiscellaneousTab::resetToDefaults()
{
    const OptionTicks reset = ResetOptionTicks(ticks());
    for (std::size_t i = 0; i < kOptionBoxCount; ++i)
        boxes_[i]->setChecked(reset[i]);
}

} // namespace zorv
