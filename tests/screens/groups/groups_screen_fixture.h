// The main window with the Groups screen, over a copy of a simulation of
// tests/data ("herd_with_mix.zsim": metric, dry-matter basis, Level 2; the
// groups "Cows" and "Heifers"; three feeds and the mix "TMR" of
// "Soybean Meal 48 (M)" and "Wheat Middlings (M)"; the cows fed 8, 4 and 5 kg
// of the feeds and 1.8 and 2.7 kg of the mix's feeds).
#pragma once

#include "common/widget_test_support.h"
#include "core/number_format.h"
#include "platform/grid/grid.h"
#include "platform/numberbox/number_box.h"
#include "screens/groups/groups_screen.h"
#include "screens/groups/number_boxes_view.h"
#include "screens/groups/ration_tab.h"
#include "shell/shell_fixture.h"

#include <QFile>
#include <QLabel>
#include <QTabWidget>

namespace zorv::testing {

class GroupsScreenTest : public ShellTest {
  protected:
    GroupsScreenTest() { factories.groups = MakeGroupsScreen; }

    void startWith(const char* dataFile = "herd_with_mix.zsim")
    {
        const QString copy = folder.filePath(QString::fromLatin1(dataFile));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZORV_TEST_DATA_DIR "/") + QString::fromLatin1(dataFile), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        StartOptions options;
        options.commandLineFile = copy.toStdString();
        start(options);
        ASSERT_TRUE(ShowActive(*window));
    }

    // Moves to the Groups screen on the tab given.
    void openGroups(int tab = 0)
    {
        sim.GroupInputTab = static_cast<std::int16_t>(tab);
        window->ToolbarButtonClick("Groups");
        ASSERT_TRUE(sim.OnGroupsScreen);
    }

    GroupsScreen& screen() const { return static_cast<GroupsScreen&>(window->ScreenOf(ScreenKind::Groups)); }
    RationTab& ration() const { return screen().ration(); }
    Grid& grid() const { return ration().grid(); }
    NumberBox& box(const char* name) const { return *screen().numberBoxes().box(name); }
    QTabWidget& tabs() const { return *screen().findChild<QTabWidget*>(QStringLiteral("InputsTabs")); }
    AnimalGroupClass& group(const std::string& name) const { return *sim.AnimalGroupsCollection.at(name); }
    float qty(const std::string& groupName, const std::string& feed) const { return group(groupName).QtyFed.at(feed); }

    // Types into a box as the user does: the box takes the focus, its text
    // is replaced key by key.
    void typeInto(NumberBox& target, const QString& text)
    {
        target.setFocus(Qt::MouseFocusReason);
        target.selectAll();
        QTest::keyClicks(&target, text);
    }

    // Types into a grid cell and ends the edit with Enter.
    void typeIntoCell(int row, int col, const QString& text)
    {
        grid().setFocus(Qt::MouseFocusReason);
        grid().setCurrentCell(row, col);
        Type(text);
        Press(Qt::Key_Return);
    }

    QString summaryLine(int line) const { return ration().summaryLabel(line).text(); }
};

} // namespace zorv::testing
