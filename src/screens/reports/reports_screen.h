// The Reports screen: the animal groups to report on, the group components
// to print for each of them and the herd components, with "Select All" and
// "Clear All" beside each list; "&View Report" shows the report in its
// preview (ReportOutput), "&Print Report" prints it, "Printer &Setup"
// chooses the page. Every activation fills the lists afresh: the groups
// whose model run succeeds with the current group ticked, the components
// ticked from the defaults of the options screen.
#pragma once

#include "screens/reports/reports_view.h"
#include "shell/screen.h"
#include "shell/shell_context.h"

class QHBoxLayout;
class QListWidget;
class QPushButton;
class QStackedLayout;
class QWidget;

namespace zorv {

struct ControlSite;

class ReportOutput;
class ShellServices;

class ReportsScreen : public Screen {
    Q_OBJECT

  public:
    ReportsScreen(ShellContext& context, ShellServices& shell, QWidget* parent = nullptr);

    // Fills the three lists and their ticks and shows the selection view.
    void SetUp();

    void activate() override;
    void leave() override;
    void storeInputs() override {}
    void refresh() override { SetUp(); }
    void refill(ViewSwitch) override { SetUp(); }

    // The commands of the selection view's buttons (each runs as its click
    // does).
    void ViewReport();
    void PrintReport();
    void PrinterSetup();
    // "&Return" of the preview.
    void ReturnToSelection();

    // What the lists show now, ticks included.
    ReportLists lists() const;
    bool previewShown() const;
    ReportOutput& output() const { return *output_; }
    QListWidget* groupList() const { return groups_; }
    QListWidget* componentList() const { return components_; }
    QListWidget* herdList() const { return herd_; }
    QPushButton* button(const char* objectName) const;

  private:
    void buildControls();
    QWidget* buildGroupFrame();
    QWidget* buildComponentFrame();
    // "Select All" and "Clear All" side by side, ticking or unticking `list`.
    QHBoxLayout* selectClearRow(QListWidget* list, const char* selectName, const char* clearName, QWidget* frame);
    void showLists(const ReportLists& lists);
    void showSelectionView();
    bool runGroup(const std::string& name, const char* caller);
    template <class Body> void handle(const char* procedure, Body&& body);
    // Where the screen's controls are bound to their commands.
    ControlSite controls();

    ShellContext& context_;
    ShellServices& shell_;

    QStackedLayout* views_ = nullptr;
    QWidget* selection_ = nullptr;
    ReportOutput* output_ = nullptr;
    QListWidget* groups_ = nullptr;
    QListWidget* components_ = nullptr;
    QListWidget* herd_ = nullptr;
};

// The factory of the main window's Reports screen.
Screen* MakeReportsScreen(ShellContext& context, ShellServices& shell, QWidget* parent);

} // namespace zorv
