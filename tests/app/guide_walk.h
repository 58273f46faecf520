// The program as a new user meets it in the user guide: a first start that
// puts the sample herds into the user's Simulations folder and the built-in
// feed libraries into the feed-library folder, the main window with the
// program's own screens at 1280 x 860 with the program tree shown, and the
// commands the guide names, worked as the user works them (menus, buttons,
// typing into grids; the dialogs answered from a script).
#pragma once

#include "app/program_screens.h"
#include "common/screenshot.h"
#include "common/widget_test_support.h"
#include "core/feed_library_entry.h"
#include "core/simulation.h"
#include "platform/document/layout/text_dump.h"
#include "platform/grid/grid.h"
#include "screens/feeds/feeds_screen.h"
#include "screens/feeds/mix_feeds_screen.h"
#include "screens/groups/groups_screen.h"
#include "screens/groups/quick_reports.h"
#include "screens/groups/ration_tab.h"
#include "screens/optimizer/least_cost_tab.h"
#include "screens/optimizer/optimizer_screen.h"
#include "screens/reports/reports_screen.h"
#include "shell/dispatcher.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "shell/parameters_screen.h"
#include "shell/report_output.h"
#include "shell/shell_fixture.h"
#include "shell/work_area.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace zorv::testing {

class GuideWalk : public ShellTest {
  protected:
    GuideWalk() { factories = ProgramScreens(); }

    // The first start of the program: the samples beside the program, the
    // built-in libraries in the user's feed-library folder (as the
    // application puts them there before its window opens).
    void firstStart()
    {
        const QDir samples(context.programFolder + QStringLiteral("/Sample Simulations"));
        ASSERT_TRUE(samples.mkpath(QStringLiteral(".")));
        for (const char* name : {"Dairy Herd.zsim", "Feedlot.zsim"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZORV_SOURCE_DIR "/docs/samples/") + QLatin1String(name),
                                    samples.filePath(QLatin1String(name))));
        const std::filesystem::path libraries = FeedLibrariesFolder(sim.DocumentsFolder);
        std::filesystem::create_directories(libraries);
        for (const FeedLibraryEntry& entry :
             BuiltInFeedLibraries(libraries.string(), sim.BuiltInLibraryPassword))
            std::filesystem::copy_file(std::filesystem::path(ZORV_BUILT_IN_LIBRARY_DIR) / entry.FileName,
                                       libraries / entry.FileName);
        start();
        window->resize(1280, 860);
        ASSERT_TRUE(ShowActive(*window));
        if (!sim.ShowTree)
            window->action(QStringLiteral("mnuTree"))->trigger();
        window->SetUpCurrentScreen();
        settle();
    }

    QString simulationsFolder() const
    {
        return QString::fromStdString(SimulationsFolder(sim.DocumentsFolder));
    }

    // File > Load Simulation..., the file picked in the folder the dialog
    // opens on. Returns that folder.
    std::string loadSimulation(const char* fileName)
    {
        const std::size_t asked = dialogs.asked.size();
        dialogs.answerOpen(QDir(simulationsFolder()).filePath(QString::fromLatin1(fileName)).toStdString());
        window->action(QStringLiteral("mnuLoadSimulation"))->trigger();
        settle();
        for (std::size_t i = asked; i < dialogs.asked.size(); ++i)
            if (dialogs.asked[i].kind == ScriptedDialogs::Asked::Kind::OpenFile)
                return dialogs.asked[i].file.initialFolder;
        return {};
    }

    // A screen brought forward as its toolbar button does.
    void moveTo(const char* screen)
    {
        window->MoveTo(screen);
        settle();
    }
    ScreenKind shownKind() const
    {
        for (ScreenKind kind : kScreenOrder)
            if (&window->ScreenOf(kind) == window->workArea().screens()->currentWidget())
                return kind;
        return ScreenKind::Parameters;
    }

    // --- Parameters ---------------------------------------------------------
    std::vector<std::string> parametersGroups() const
    {
        auto* list = window->parameters().findChild<QListWidget*>(QStringLiteral("lstAnimalGroup"));
        std::vector<std::string> names;
        for (int i = 0; list != nullptr && i < list->count(); ++i)
            names.push_back(list->item(i)->text().toStdString());
        return names;
    }
    void chooseInParameters(const std::string& name) const
    {
        auto* list = window->parameters().findChild<QListWidget*>(QStringLiteral("lstAnimalGroup"));
        const auto found = list->findItems(QString::fromStdString(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        list->setCurrentItem(found.front());
        settle();
    }
    std::string parametersBox(const char* name) const
    {
        auto* box = window->parameters().findChild<QLineEdit*>(QString::fromLatin1(name));
        return box != nullptr ? box->text().toStdString() : "(no box " + std::string(name) + ")";
    }

    // --- Feeds --------------------------------------------------------------
    FeedsScreen& feedsScreen() const
    {
        return static_cast<FeedsScreen&>(window->ScreenOf(ScreenKind::Feeds));
    }
    std::vector<std::string> feedsList() const
    {
        auto* list = feedsScreen().findChild<QListWidget*>(QStringLiteral("lstFeeds"));
        std::vector<std::string> names;
        for (int i = 0; list != nullptr && i < list->count(); ++i)
            names.push_back(list->item(i)->text().toStdString());
        return names;
    }

    // --- Groups -------------------------------------------------------------
    GroupsScreen& groupsScreen() const
    {
        return static_cast<GroupsScreen&>(window->ScreenOf(ScreenKind::Groups));
    }
    RationTab& rationTab() const { return groupsScreen().ration(); }
    // Chooses the group in a selector as the user's pick does.
    static void Pick(QComboBox& selector, const std::string& name)
    {
        const int index = selector.findText(QString::fromStdString(name));
        ASSERT_GE(index, 0) << name;
        selector.setCurrentIndex(index);
        emit selector.activated(index);
        settle();
    }
    void showGroupTab(const std::string& group, int tab)
    {
        moveTo("Groups");
        Pick(groupsScreen().groupSelector(), group);
        groupsScreen().selectTab(tab);
        settle();
    }
    std::vector<std::string> summaryLines() const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < 9; ++i)
            lines.push_back(rationTab().summaryLabel(i).text().toStdString());
        return lines;
    }

    // --- Optimizer ----------------------------------------------------------
    OptimizerScreen& optimizer() const
    {
        return static_cast<OptimizerScreen&>(window->ScreenOf(ScreenKind::Optimizer));
    }
    LeastCostTab& leastCost() const { return optimizer().leastCost(); }
    Grid& constraints() const { return leastCost().constraintsGrid(); }
    Grid& lpRation() const { return leastCost().rationGrid(); }
    void chooseOptimizerGroup(const std::string& name) const
    {
        auto* list = leastCost().findChild<QComboBox*>(QStringLiteral("cboLPAnimalGroup"));
        ASSERT_NE(list, nullptr);
        Pick(*list, name);
    }
    // The constraint row whose "Variable" reads so.
    int constraintRow(const std::string& variable) const
    {
        for (int r = 1; r < constraints().rows(); ++r)
            if (constraints().text(r, 1).toStdString() == variable)
                return r;
        ADD_FAILURE() << "no constraint row " << variable;
        return 1;
    }
    std::string constraintCell(const std::string& variable, int column) const
    {
        return constraints().text(constraintRow(variable), column).toStdString();
    }
    // Lower and upper factor: "95–105%".
    std::string factors(const std::string& variable) const
    {
        return Percent(constraintCell(variable, 3)) + "–" + constraintCell(variable, 4);
    }
    static std::string Percent(const std::string& text) { return text.substr(0, text.find('%')); }
    // The user types into a grid cell and presses Enter.
    static void TypeInto(Grid& grid, int row, int col, const std::string& text)
    {
        grid.setFocus();
        grid.setCurrentCell(row, col);
        Type(QString::fromStdString(text));
        Press(Qt::Key_Return);
        settle();
    }
    // The user toggles a "Use?" box with the space bar.
    void toggleUse(const std::string& variable)
    {
        constraints().setFocus();
        constraints().setCurrentCell(constraintRow(variable), 0);
        Press(Qt::Key_Space);
        settle();
    }
    void clickOptimizer(const char* button) const
    {
        auto* b = leastCost().findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }

    // Run Optimization: the messages it shows, "title: first line" each.
    std::string runOptimization()
    {
        const std::size_t from = messageCount();
        clickOptimizer("cmdLPOptimize");
        return Joined(messagesSince(from));
    }
    // A factor typed into the row's Lower Factor (column 3) or Upper Factor
    // (column 4): the messages it brings ("" for none).
    std::string typeFactor(const std::string& variable, int column, const std::string& text)
    {
        const std::size_t from = messageCount();
        TypeInto(constraints(), constraintRow(variable), column, text);
        return Joined(messagesSince(from));
    }
    // The cell of the ration grid (Ration Values) in the feed's row.
    std::string rationCell(const std::string& feed, int column) const
    {
        for (int r = 1; r < lpRation().rows(); ++r)
            if (lpRation().text(r, 0).toStdString() == feed)
                return lpRation().text(r, column).toStdString();
        return "(no row " + feed + ")";
    }
    void setMax(const std::string& feed, const std::string& text)
    {
        for (int r = 1; r < lpRation().rows(); ++r)
            if (lpRation().text(r, 0).toStdString() == feed)
                TypeInto(lpRation(), r, 3, text);
    }
    bool optionChosen(const char* name) const
    {
        auto* option = leastCost().findChild<QRadioButton*>(QString::fromLatin1(name));
        return option != nullptr && option->isChecked();
    }
    void chooseOption(const char* name) const
    {
        auto* option = leastCost().findChild<QRadioButton*>(QString::fromLatin1(name));
        ASSERT_NE(option, nullptr) << name;
        QTest::mouseClick(option, Qt::LeftButton);
        settle();
    }
    std::string sensitivity() const
    {
        auto* list = leastCost().findChild<QComboBox*>(QStringLiteral("cboFeedVariation"));
        return list != nullptr ? list->currentText().toStdString() : "";
    }

    // --- Quick reports and the Reports screen ----------------------------------
    // The quick report's text: the section chosen under Quick Report on the
    // Ration tab shown, View pressed; Return pressed after.
    std::string quickReport(const char* section)
    {
        QComboBox& sections = rationTab().quickReports();
        sections.setCurrentIndex(sections.findText(QString::fromLatin1(section)));
        QTest::mouseClick(&rationTab().quickViewButton(), Qt::LeftButton);
        settle();
        const LaidOutDocument* shown = groupsScreen().quickReports().output().shownDocument();
        const std::string text = shown != nullptr ? Dump(*shown) : std::string("(no report)");
        QTest::mouseClick(groupsScreen().quickReports().output().returnButton(), Qt::LeftButton);
        settle();
        return text;
    }
    ReportsScreen& reportsScreen() const
    {
        return static_cast<ReportsScreen&>(window->ScreenOf(ScreenKind::Reports));
    }
    // Ticks the named items of a list and unticks the others.
    static void TickOnly(QListWidget& list, const std::vector<std::string>& names)
    {
        for (int i = 0; i < list.count(); ++i) {
            const std::string text = list.item(i)->text().toStdString();
            const bool on = std::find(names.begin(), names.end(), text) != names.end();
            list.item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    // The report's text without its header and footer lines.
    static std::string Dump(const LaidOutDocument& doc)
    {
        TextDumpOptions options;
        options.headers = false;
        return TextDump(doc, options);
    }
    // The quoted texts of the report's table row whose first cell reads
    // `first`; empty when there is none.
    static std::vector<std::string> RowCells(const std::string& dump, const std::string& first)
    {
        static const QRegularExpression quoted(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
        for (const QString& line : QString::fromStdString(dump).split(QLatin1Char('\n'))) {
            if (!line.contains(QStringLiteral(" row ")))
                continue;
            std::vector<std::string> cells;
            for (auto m = quoted.globalMatch(line); m.hasNext();)
                cells.push_back(m.next().captured(1).toStdString());
            if (!cells.empty() && cells.front() == first)
                return cells;
        }
        return {};
    }
    // The report's cell whose text begins with `label`, whole ("" when none).
    static std::string CellStarting(const std::string& dump, const std::string& label)
    {
        const std::size_t at = dump.find("\"" + label);
        if (at == std::string::npos)
            return {};
        return dump.substr(at + 1, dump.find('"', at + 1) - at - 1);
    }
    // The titles of the report's sections in order: the lines in 16 pt bold,
    // each as its name before the parentheses and the group the parentheses
    // name ("One Page Summary: Lactating Cows"); a title's second line, and a
    // title repeated on the pages that follow, count once.
    static std::vector<std::string> SectionTitles(const std::string& dump,
                                                  const std::vector<std::string>& groups)
    {
        static const QRegularExpression title(QStringLiteral(R"re(^\s*@\d+ "([^"]+)" \[bold 16\])re"));
        std::vector<std::string> titles;
        for (const QString& line : QString::fromStdString(dump).split(QLatin1Char('\n'))) {
            const QString text = title.match(line).captured(1);
            const qsizetype open = text.indexOf(QLatin1Char('('));
            if (text.isEmpty() || (open < 0 && text.endsWith(QLatin1Char(')'))))
                continue;
            std::string t = (open < 0 ? text : text.left(open)).trimmed().toStdString();
            for (const QString& part : text.mid(open + 1).split(QStringLiteral(", ")))
                if (open >= 0 &&
                    std::find(groups.begin(), groups.end(), part.toStdString()) != groups.end()) {
                    t += ": " + part.toStdString();
                    break;
                }
            if (titles.empty() || titles.back() != t)
                titles.push_back(t);
        }
        return titles;
    }

    // --- Messages -----------------------------------------------------------
    // The first line of each message shown since `from`, with its title:
    // "Optimizer Successful: Ration Found".
    std::vector<std::string> messagesSince(std::size_t from) const
    {
        std::vector<std::string> shown;
        const auto all = dialogs.messages();
        for (std::size_t i = from; i < all.size(); ++i)
            shown.push_back(all[i].title + ": " + all[i].text.substr(0, all[i].text.find('\r')));
        return shown;
    }
    std::size_t messageCount() const { return dialogs.messages().size(); }
    static std::string Joined(const std::vector<std::string>& texts, const char* separator = "; ")
    {
        std::string joined;
        for (const std::string& t : texts)
            joined += (joined.empty() ? "" : separator) + t;
        return joined;
    }

    // --- The guide's pictures ---------------------------------------------------
    // They go into the folder "guide" of the screenshots folder;
    // scripts/guide-images.sh copies them into docs/images/.
    static void Save(QWidget& widget, const char* name)
    {
        ASSERT_TRUE(QDir(ScreenshotFolder()).mkpath(QStringLiteral("guide")));
        SaveScreenshot(widget, QStringLiteral("guide/") + QLatin1String(name), 20);
    }
    void save(const char* name) { Save(*window, name); }

    static void settle() { QTest::qWait(20); }
};

} // namespace zorv::testing
