// The tables of the grids' own tests, run again through the window with the
// keyboard: the lists the cells offer, the ranges typed numbers are held
// to, and the cells of the row the rules bring into step.
#include "screens/inputs/edit_inputs_window.h"

#include "common/widget_test_support.h"
#include "edit_cases.h"
#include "platform/grid/grid.h"
#include "shell/shell_fixture.h"

#include <QComboBox>

namespace zorv::testing {
namespace {

using namespace inputs::testing;

class EditInputsKeys : public ShellTest {
protected:
    void SetUp() override
    {
        factories.editInputs = MakeEditInputsWindow;
        start();
        ASSERT_TRUE(ShowActive(*window));
    }
    // A window over the herd of the grids' tests, or over the hay alone.
    EditInputsWindow* openOver(bool herd, bool metric = true)
    {
        if (window->editInputsWindow() != nullptr) {
            dialogs.answerMessage(Answer::OK);
            window->editInputsWindow()->close();
            QTest::qWait(1);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        sim.FeedsCollection.clear();
        sim.AnimalGroupsCollection.clear();
        sim.Metric = metric;
        sim.DryMatterBasis = true;
        if (herd)
            AddEditHerd(sim);
        else
            AddEditHay(sim);
        window->SetUpCurrentScreen();
        window->action(QStringLiteral("mnuEditSimulation"))->trigger();
        auto* edit = qobject_cast<EditInputsWindow*>(window->editInputsWindow());
        if (edit == nullptr || !ShowActive(*edit))
            return nullptr;
        return edit;
    }
    // Types text into a cell and ends the edit with Enter; false when the
    // grid refused it (the editor, left open, is closed with Esc).
    static bool type(Grid& grid, int row, int col, const std::string& text)
    {
        grid.setCurrentCell(row, col);
        grid.setFocus();
        Type(QString::fromStdString(text));
        Press(Qt::Key_Return);
        if (!grid.isEditing())
            return true;
        Press(Qt::Key_Escape);
        return false;
    }
    // The items the cell's drop-down list offers, joined by "|"; empty when
    // its editor takes typing.
    static std::string listOf(Grid& grid, int row, int col)
    {
        grid.setCurrentCell(row, col);
        grid.setFocus();
        Press(Qt::Key_F2);
        std::string items;
        if (auto* list = qobject_cast<QComboBox*>(Focused())) {
            for (int i = 0; i < list->count(); ++i)
                items += (i == 0 ? "" : "|") + list->itemText(i).toStdString();
        }
        Press(Qt::Key_Escape);
        return items;
    }
    // An edit as the user makes it: an item of the list, or typed.
    static void enter(EditInputsWindow& edit, int row, int col, const std::string& text)
    {
        Grid& grid = edit.groupGrid();
        if (edit.groups().beforeEdit(row, col).list.empty()) {
            ASSERT_TRUE(type(grid, row, col, text)) << text;
            return;
        }
        grid.setCurrentCell(row, col);
        grid.setFocus();
        Press(Qt::Key_F2);
        auto* list = qobject_cast<QComboBox*>(Focused());
        ASSERT_NE(list, nullptr);
        const int index = list->findText(QString::fromStdString(text));
        ASSERT_GE(index, 0) << text;
        list->setCurrentIndex(index);
        Press(Qt::Key_Return);
    }
};

TEST_F(EditInputsKeys, TheListsEachCellOffers)
{
    EditInputsWindow* edit = openOver(true);
    ASSERT_NE(edit, nullptr);
    for (const ListCase& c : GroupListCases())
        EXPECT_EQ(listOf(edit->groupGrid(), c.row, c.col), c.list) << c.row << "," << c.col;
}

TEST_F(EditInputsKeys, NumbersTypedAreHeldToTheirRanges)
{
    for (const bool metric : {true, false}) {
        EditInputsWindow* edit = openOver(true, metric);
        ASSERT_NE(edit, nullptr);
        for (const RangeCase& c : GroupRangeCases()) {
            if (c.metric != metric || std::string(c.typed).empty())
                continue;
            EXPECT_EQ(type(edit->groupGrid(), c.row, c.col, c.typed), c.accepted)
                << "row " << c.row << " col " << c.col << " metric " << metric << " typed " << c.typed;
        }
    }
    EditInputsWindow* edit = openOver(false);
    ASSERT_NE(edit, nullptr);
    for (const FeedRangeCase& c : FeedRangeCases()) {
        if (std::string(c.typed).empty())
            continue;
        EXPECT_EQ(type(edit->feedGrid(), 1, c.col, c.typed), c.accepted) << "feed column " << c.col << " " << c.typed;
    }
    for (const std::string& title : messageTitles())
        EXPECT_EQ(title, "Cancel Changes?") << "refusals are silent: only closing asked";
}

TEST_F(EditInputsKeys, EachRuleBringsItsRowIntoStep)
{
    for (const RuleCase& c : GroupRuleCases()) {
        EditInputsWindow* edit = openOver(true);
        ASSERT_NE(edit, nullptr);
        for (const auto& [col, text] : c.edits)
            enter(*edit, c.row, col, text);
        for (const auto& [col, text] : c.cells)
            EXPECT_EQ(edit->groupGrid().text(c.row, col).toStdString(), text) << c.name << ": column " << col;
    }
}

} // namespace
} // namespace zorv::testing
