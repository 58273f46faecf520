/*
 * Builds the four-tab Options screen and passes user edits on to the settings. SetUpOptions fills
 * every tab while settingUp_ is true, so changes raised by the filling are not stored back. A
 * change by the user, leaving the screen, storeInputs and exit all run RetrieveOptions, which
 * checks the typed numbers and writes every tab into the simulation. The toggled signal of the
 * Miscellaneous tab reaches boxToggled, which acts on the toolbar-caption and decimal-comma boxes
 * at once.
 */
#include "screens/options/options_screen.h"

#include "core/program_error.h"
#include "screens/options/feed_libraries_tab.h"
#include "screens/options/miscellaneous_tab.h"
#include "screens/options/miscellaneous_view.h"
#include "screens/options/report_defaults_view.h"
#include "screens/options/report_defaults_tab.h"
#include "screens/options/summary_results_tab.h"
#include "shell/event_handler.h"
#include "shell/shell_services.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zorv {

OptionsScreen::OptionsScreen(ShellContext& context, ShellServices& shell, QWidget* parent)
    : Screen(ScreenKind::Options, parent), context_(context), shell_(shell)
{
    Trapped(kOptionsModule, "Form_Load", [&] {
        setObjectName(QStringLiteral("frmOptions"));
        auto* layout = new QVBoxLayout(this);
        tabs_ = new QTabWidget(this);
        tabs_->setObjectName(QStringLiteral("OptionTabs"));
        summary_ = new SummaryResultsTab(context_.errorTrap, shell_, tabs_);
        reports_ = new ReportDefaultsTab(shell_, tabs_);
        libraries_ = new FeedLibrariesTab(context_, shell_, tabs_);
        miscellaneous_ = new MiscellaneousTab(context_.dialogs, shell_, tabs_);
        tabs_->addTab(summary_, tr("Summary Results"));
        tabs_->addTab(reports_, tr("Reports"));
        tabs_->addTab(libraries_, tr("Feed Libraries"));
        tabs_->addTab(miscellaneous_, tr("Miscellaneous"));
        layout->addWidget(tabs_);
        summary_->treatAsForm(tabs_->tabBar());
        summary_->treatAsForm(this);

        connect(summary_, &SummaryResultsTab::changed, this, &OptionsScreen::userChanged);
        connect(reports_, &ReportDefaultsTab::changed, this, &OptionsScreen::userChanged);
        connect(miscellaneous_, &MiscellaneousTab::changed, this, &OptionsScreen::userChanged);
        // The signal carries an OptionBox, but boxToggled takes an int, so the box is cast both
        // ways.
        connect(miscellaneous_, &MiscellaneousTab::toggled, this,
                [this](OptionBox box, bool checked) { boxToggled(static_cast<int>(box), checked); });
    });
}

// The click handling of the three boxes that act at once, whether the user,
// the set-up or the reset changed them.
void OptionsScreen::boxToggled(int box, bool checked)
{
    const auto which = static_cast<OptionBox>(box);
    if (which == OptionBox::ToolbarText) {
        RunHandler(context_.errorTrap, kOptionsModule, "chkToolbarText_Click", [&] {
            // This runs during set-up as well, which keeps the toolbar in step with the setting
            // each time the screen is filled.
            context_.sim.ShowToolbarText = checked;
            shell_.SetToolbarText(checked);
        });
    } else if (which == OptionBox::EuropeSettings) {
        RunHandler(context_.errorTrap, kOptionsModule, "chkEuropeSettings_Click", [&] {
            // The numbers are read in the old notation before EuropeSettings changes and are then
            // shown again in the new one. For example, "0,40" is read with the comma and shown as
            // "0.40". Set-up skips both steps because it sets the numbers itself after the boxes.
            if (!settingUp_)
                StoreMiscellaneousNumbers(miscellaneous_->checkedNumbers(), context_.sim); // read in the old notation
            context_.sim.EuropeSettings = checked ? 1 : 0;
            if (!settingUp_)
                miscellaneous_->setNumbers(ShownMiscellaneousNumbers(context_.sim), context_.sim.numberStyle());
        });
    }
}

void OptionsScreen::userChanged()
{
    // Filling the controls raises change signals; storing then would write half-filled controls
    // back.
    if (settingUp_)
        return;
    RunHandler(context_.errorTrap, kOptionsModule, "RetrieveOptions", [&] { RetrieveOptions(); });
}

void OptionsScreen::SetUpOptions()
{
    Simulation& sim = context_.sim;
    settingUp_ = true;
    try {
        summary_->setUp(sim);
        reports_->setUp(ShownReportDefaults(sim), InstalledFontFamilies());
        libraries_->setUp();
        miscellaneous_->setTicks(ShownOptionTicks(sim));
        // After the boxes: the decimal-comma box has given its setting 1 or 0.
        miscellaneous_->setNumbers(ShownMiscellaneousNumbers(sim), sim.numberStyle());
        miscellaneous_->showAdvancedOptions(sim.ShowAdvancedOptions);
        tabs_->setCurrentIndex(0);
    } catch (...) {
        // The flag is cleared before the exception is rethrown, because a flag left true would
        // silence every later user change.
        settingUp_ = false;
        throw;
    }
    settingUp_ = false;
    // This runs only after the flag is cleared and the set-up has finished.
    if (sim.ShowTree)
        shell_.SelectCurrentTreeNode();
}

void OptionsScreen::RetrieveOptions()
{
    (void)miscellaneous_->checkedNumbers();
    writeTypedWork(context_.sim);
}

void OptionsScreen::writeTypedWork(Simulation& sim) const
{
    // The ticks go first because they set EuropeSettings, and StoreMiscellaneousNumbers reads the
    // numbers in the style that follows from it.
    StoreOptionTicks(miscellaneous_->ticks(), sim);
    StoreMiscellaneousNumbers(miscellaneous_->numbers(), sim);
    summary_->store(sim);
    StoreReportDefaults(reports_->values(), sim);
}

void OptionsScreen::activate()
{
    Trapped(kOptionsModule, "Form_Activate", [&] {
        SetUpOptions();
        // Set only once the set-up has run without throwing inside the trap.
        context_.sim.CurrentScreenName = "Options";
    });
}

void OptionsScreen::refresh()
{
    Trapped(kOptionsModule, "SetUpOptions", [&] { SetUpOptions(); });
}

void OptionsScreen::leave()
{
    Trapped(kOptionsModule, "Form_Deactivate", [&] { RetrieveOptions(); });
}

void OptionsScreen::storeInputs()
{
    Trapped(kOptionsModule, "Form_Deactivate", [&] { RetrieveOptions(); });
}

void OptionsScreen::storeBeforeExit()
{
    Trapped(kOptionsModule, "Form_Unload", [&] { RetrieveOptions(); });
}

void OptionsScreen::refill(ViewSwitch which)
{
    // Other view switches leave this screen's controls unchanged.
    if (which == ViewSwitch::SolutionLevel || which == ViewSwitch::EnergyUnits)
        reports_->showGroupComponents(ShownGroupComponents(context_.sim));
}

int OptionsScreen::currentTab() const
{
    return tabs_->currentIndex();
}

void OptionsScreen::selectTab(int tab)
{
    tabs_->setCurrentIndex(tab);
}

Screen* MakeOptionsScreen(ShellContext& context, ShellServices& shell, QWidget* parent)
{
    return new OptionsScreen(context, shell, parent);
}

} // namespace zorv
