// The main window with the real Optimizer screen over five_types_level2.zsim
// (six feeds; Holstein cows, dry cows, heifers, steers and beef cows) or
// another fixture file, in a scratch folder with scripted dialogs.
#pragma once

#include "common/widget_test_support.h"
#include "core/number_format.h"
#include "core/simulation_file.h"
#include "platform/grid/grid.h"
#include "screens/optimizer/least_cost_tab.h"
#include "screens/optimizer/optimizer_screen.h"
#include "shell/dispatcher.h"
#include "shell/parameters_screen.h"
#include "shell/shell_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace zorv::testing {

class OptimizerScreenTest : public ShellTest {
  protected:
    // Starts the program, loads the fixture (or another file of tests/data),
    // lets `prepare` change it and brings the Optimizer screen forward on the
    // Holstein cows (or another group).
    void open(const std::function<void()>& prepare = {}, const std::string& file = "five_types_level2.zsim",
              const std::string& groupName = "Holstein Cows")
    {
        for (ScreenKind kind : kScreenOrder)
            ScreenFlag(sim, kind) = false; // a window of an earlier case may have left its screen's flag
        ScreenFactories screens = PlaceholderScreens();
        screens.optimizer = MakeOptimizerScreen;
        window = std::make_unique<MainWindow>(context, screens);
        StartOptions options;
        options.showSplash = false;
        options.quietUpdateCheck = false;
        ASSERT_TRUE(window->Load(options));
        const SimulationLoadResult loaded =
            LoadSimulationFile(sim, std::string(ZORV_TEST_DATA_DIR) + "/" + file);
        ASSERT_TRUE(loaded.loaded) << loaded.message;
        sim.CurrentGroupName = groupName;
        if (prepare)
            prepare();
        // The Parameters screen stores its switches when it is left: it shows these.
        window->parameters().SetUp();
        window->resize(1280, 860);
        ASSERT_TRUE(ShowActive(*window));
        ASSERT_EQ(window->MoveTo("Optimizer"), "OK");
        QTest::qWait(20);
    }

    OptimizerScreen& screen() const
    {
        return static_cast<OptimizerScreen&>(window->ScreenOf(ScreenKind::Optimizer));
    }
    LeastCostTab& tab() const { return screen().leastCost(); }
    Grid& constraints() const { return tab().constraintsGrid(); }
    Grid& ration() const { return tab().rationGrid(); }
    template <class W> W* find(const char* name) const
    {
        W* w = tab().findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    AnimalGroupClass& group(const std::string& name = "Holstein Cows") const
    {
        return *sim.AnimalGroupsCollection.at(name);
    }
    std::vector<float> rationOf(const std::string& name = "Holstein Cows") const
    {
        std::vector<float> r;
        for (float q : group(name).QtyFed)
            r.push_back(q);
        return r;
    }
    std::string cell(const Grid& grid, int row, int col) const { return grid.text(row, col).toStdString(); }

    // The user edits a cell: the grid takes the focus, the cell is chosen,
    // the text typed and Enter pressed.
    void typeInto(Grid& grid, int row, int col, const QString& text)
    {
        grid.setFocus();
        grid.setCurrentCell(row, col);
        Type(text);
        Press(Qt::Key_Return);
    }
    // The user toggles the "Use?" box of a constraint row with the space bar.
    void toggleUse(int row)
    {
        constraints().setFocus();
        constraints().setCurrentCell(row, 0);
        Press(Qt::Key_Space);
    }
    void click(const char* button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    void chooseGroup(const std::string& name)
    {
        QComboBox* groups = find<QComboBox>("cboLPAnimalGroup");
        const int index = groups->findText(QString::fromStdString(name));
        ASSERT_GE(index, 0) << name;
        groups->setCurrentIndex(index);
        emit groups->activated(index);
    }
    // Elapsed times come from a clock that advances by `milliseconds` per reading pair.
    void elapse(long milliseconds)
    {
        auto readings = std::make_shared<int>(0);
        tab().setClock([readings, milliseconds] {
            return std::chrono::steady_clock::time_point(
                std::chrono::milliseconds((*readings)++ % 2 == 0 ? 0 : milliseconds));
        });
    }
    std::string format(float value, const char* pattern) const { return FormatValue(value, pattern, sim.numberStyle()); }
};

} // namespace zorv::testing
