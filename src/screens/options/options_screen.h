// The Options screen: the program's settings on four tabs (Summary Results,
// Reports, Feed Libraries, Miscellaneous). Its set-up fills every control
// from the settings each time the screen is brought forward; what the user
// changes reaches the settings at once, and everything shown is stored again
// when the screen is left, before anything opened over it reads the settings
// and at exit. The screen writes no file: the settings file written at exit
// keeps them.
#pragma once

#include "shell/screen.h"
#include "shell/shell_context.h"

class QTabWidget;

namespace zorv {

class FeedLibrariesTab;
class MiscellaneousTab;
class ReportDefaultsTab;
class ShellServices;
class SummaryResultsTab;

class OptionsScreen : public Screen {
    Q_OBJECT

  public:
    OptionsScreen(ShellContext& context, ShellServices& shell, QWidget* parent = nullptr);

    // Fills every control from the settings; may run several times in a row.
    void SetUpOptions();
    // Stores every control into the settings.
    void RetrieveOptions();

    void activate() override;
    void leave() override;
    void storeInputs() override;
    void storeBeforeExit() override;
    void writeTypedWork(Simulation& sim) const override;
    void refresh() override;
    // A new solution level or energy unit cleared the default group
    // components: the group list is filled again for the level in force.
    void refill(ViewSwitch which) override;
    int currentTab() const override;
    void selectTab(int tab) override;

    QTabWidget* tabs() const { return tabs_; }
    SummaryResultsTab& summaryResults() const { return *summary_; }
    ReportDefaultsTab& reports() const { return *reports_; }
    FeedLibrariesTab& feedLibraries() const { return *libraries_; }
    MiscellaneousTab& miscellaneous() const { return *miscellaneous_; }

  private:
    void userChanged();
    void boxToggled(int box, bool checked);

    ShellContext& context_;
    ShellServices& shell_;
    QTabWidget* tabs_ = nullptr;
    SummaryResultsTab* summary_ = nullptr;
    ReportDefaultsTab* reports_ = nullptr;
    FeedLibrariesTab* libraries_ = nullptr;
    MiscellaneousTab* miscellaneous_ = nullptr;
    bool settingUp_ = false;
};

// The factory the program hands the main window (ScreenFactories::options).
Screen* MakeOptionsScreen(ShellContext& context, ShellServices& shell, QWidget* parent);

inline constexpr const char* kOptionsModule = "frmOptions";

} // namespace zorv
