// The Optimizer screen over five_types_level2.zsim with its iterative tab
// offered and shown, and the user's ways of working it: typing into the
// feed ranges, dragging constraints between the list and the grid (through
// the screen's drop handlers), and reading what the grids show.
#pragma once

#include "optimizer_screen_fixture.h"
#include "screens/optimizer/iterative_tab.h"

#include <QListWidget>
#include <QProgressBar>
#include <QTabWidget>

#include <string>
#include <vector>

namespace zorv::testing {

class IterativeTabTest : public OptimizerScreenTest {
  protected:
    // Opens the screen with the option on and goes to the iterative tab.
    void openIterative(const std::function<void()>& prepare = {})
    {
        open([&] {
            sim.ShowIterativeOptimizer = true;
            if (prepare)
                prepare();
        });
        screen().selectTab(1);
        QTest::qWait(10);
    }

    IterativeTab& it() const { return screen().iterative(); }
    Grid& feeds() const { return it().feedsGrid(); }
    Grid& chosen() const { return it().constraintsGrid(); }
    QListWidget& list() const { return it().constraintsList(); }
    QTabWidget& tabs() const { return *screen().findChild<QTabWidget*>(QStringLiteral("OptTabs")); }
    template <class W> W* findOnTab(const char* name) const
    {
        W* w = it().findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void clickOnTab(const char* button) { QTest::mouseClick(findOnTab<QPushButton>(button), Qt::LeftButton); }

    // The constraint is chosen in the list and dropped on the grid.
    void addConstraint(const std::string& name)
    {
        const auto items = list().findItems(QString::fromStdString(name), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name;
        list().setCurrentItem(items.front());
        it().DropOnConstraintsGrid(DragLabel{QStringLiteral("Constraints List"), items.front()->text()});
    }
    // The grid row of the constraint is dropped on the list.
    void removeConstraint(const std::string& name)
    {
        it().DropOnConstraintsList(DragLabel{QStringLiteral("Optimizer Grid"), QString::fromStdString(name)});
    }
    std::vector<std::string> listNames() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < list().count(); ++i)
            names.push_back(list().item(i)->text().toStdString());
        return names;
    }
    std::vector<std::string> row(const Grid& grid, int r) const
    {
        std::vector<std::string> texts;
        for (int c = 0; c < grid.cols(); ++c)
            texts.push_back(cell(grid, r, c));
        return texts;
    }
    // Min, Max and Step of a feed row as the user types them, in that order
    // (Step is checked against Max - Min); null leaves a cell alone.
    void setRange(int feedRow, const char* min, const char* max, const char* step)
    {
        const std::pair<int, const char*> cells[] = {{2, min}, {3, max}, {4, step}};
        for (const auto& [col, text] : cells) {
            if (text)
                typeInto(feeds(), feedRow, col, QString::fromLatin1(text));
        }
    }
    // Ground corn from 4 kg and soybean meal from 1 kg, each up to what the
    // Holstein cows are fed now (6 and 3 kg), by 1 kg unless told.
    void stepCornAndSoybeanMeal(const char* soybeanStep = "1")
    {
        setRange(3, "4", nullptr, "1");
        setRange(4, "1", nullptr, soybeanStep);
    }
    // Corn silage from 5 to 15 and alfalfa hay from 2 to 8 kg by 0.01 kg:
    // some 600 000 evaluations, far longer than a test waits.
    void stepForLong()
    {
        setRange(1, "5", "15", "0.01");
        setRange(2, "2", "8", "0.01");
    }
};

} // namespace zorv::testing
