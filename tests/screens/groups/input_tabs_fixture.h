// The Groups screen's Description, Production and Mgt/Environment tabs
// through the main window, over a copy of five_types_level2.zsim (metric,
// the groups "Holstein Cows" (lactating dairy cows), "Dry Cows", "Holstein
// Heifers" (replacement heifers), "Angus Steers" (growing/finishing) and
// "Angus Cows" (lactating beef cows)).
#pragma once

#include "common/screenshot.h"
#include "groups_screen_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zorv::testing {

class InputTabsTest : public GroupsScreenTest {
  protected:
    // The five types on the tab given, the group shown.
    void openFiveTypes(int tab, const char* groupName = "Holstein Cows")
    {
        startWith("five_types_level2.zsim");
        sim.CurrentGroupName = groupName;
        openGroups(tab);
    }

    template <class W = QWidget> W& control(const char* name) const
    {
        W* widget = screen().findChild<W*>(QString::fromLatin1(name));
        if (widget == nullptr)
            throw std::runtime_error(std::string("no control ") + name);
        return *widget;
    }
    QComboBox& list(const char* name) const { return control<QComboBox>(name); }
    QRadioButton& option(const char* name) const { return control<QRadioButton>(name); }

    QStringList items(const char* name) const
    {
        QStringList texts;
        const QComboBox& l = list(name);
        for (int i = 0; i < l.count(); ++i)
            texts << l.itemText(i);
        return texts;
    }
    // The user picks an entry of a list (the list takes the focus, as a
    // click does).
    void choose(const char* name, const QString& text)
    {
        QComboBox& l = list(name);
        l.setFocus(Qt::MouseFocusReason);
        const int index = l.findText(text, Qt::MatchExactly);
        ASSERT_GE(index, 0) << text.toStdString();
        l.setCurrentIndex(index);
        emit l.activated(index);
    }
    // Clicks an option button as the user does (it takes the focus).
    void click(const char* name)
    {
        QRadioButton& button = option(name);
        button.setFocus(Qt::MouseFocusReason);
        button.click();
    }
    // Shown on its tab (whatever tab is in front).
    bool shown(const char* name) const { return !control(name).isHidden(); }
    bool enabled(const char* name) const { return control(name).isEnabled(); }
    QString text(const char* boxName) const { return box(boxName).text(); }

    // Stores the tab shown by moving to the Ration tab and back.
    void storeTab()
    {
        const int shownTab = screen().currentTab();
        tabs().setCurrentIndex(3);
        tabs().setCurrentIndex(shownTab);
    }

    // The window's picture in the screenshots folder (common/screenshot.h).
    void saveScreenshot(const char* fileName) { SaveScreenshot(*window, QString::fromLatin1(fileName)); }
};

} // namespace zorv::testing
