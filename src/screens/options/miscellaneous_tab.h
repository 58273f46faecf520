// The Options screen's Miscellaneous tab: the general check boxes, the
// Advanced Options frame with the model options and the three model numbers,
// and "Reset to &Defaults". The boxes come from the one table of
// miscellaneous_view.h.
#pragma once

#include "core/regional_settings.h"
#include "screens/options/miscellaneous_view.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace zorv {

class Dialogs;
class NumberBox;
class ShellServices;

class MiscellaneousTab : public QWidget {
    Q_OBJECT

  public:
    MiscellaneousTab(Dialogs& dialogs, ShellServices& shell, QWidget* parent = nullptr);

    // Sets every box; a box whose state changes runs its click handling, as
    // a click does.
    void setTicks(const OptionTicks& ticks);
    OptionTicks ticks() const;
    void setNumbers(const MiscellaneousNumbers& numbers, const NumberStyle& style);
    // The numbers as their boxes hold them, each checked first when the user
    // has typed into it (a refused entry brings its message and goes back).
    MiscellaneousNumbers checkedNumbers();
    // The same with the boxes left as they are: a typed entry as the check
    // would take it.
    MiscellaneousNumbers numbers() const;
    void showAdvancedOptions(bool shown);

    // "Reset to &Defaults": the boxes of the table's reset column.
    void resetToDefaults();

    QCheckBox* box(OptionBox box) const { return boxes_.at(OptionBoxIndex(box)); }
    NumberBox* yieldFC() const { return yieldFC_; }
    NumberBox* yieldNFC() const { return yieldNFC_; }
    NumberBox* mpUtilMilkFactor() const { return mpUtil_; }
    QGroupBox* advancedFrame() const { return advanced_; }
    QPushButton* defaultsButton() const { return defaults_; }

  signals:
    // A box changed state (by the user, the set-up or the reset).
    void toggled(OptionBox box, bool checked);
    // The user changed a box or a number, or reset the boxes.
    void changed();

  private:
    void negRumBalAdjToggled(bool checked);

    std::array<QCheckBox*, kOptionBoxCount> boxes_{};
    QGroupBox* advanced_ = nullptr;
    NumberBox* yieldFC_ = nullptr;
    NumberBox* yieldNFC_ = nullptr;
    NumberBox* mpUtil_ = nullptr;
    QPushButton* defaults_ = nullptr;
};

} // namespace zorv
