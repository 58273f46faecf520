// Settings the user changes are kept as they change, whatever stores them,
// so that a program killed (no end of its own) keeps them:
//
// - a setting typed into a text box of the Options screen, outside any
//   command (the header and footer texts, the zoom, the yield factors of
//   its Miscellaneous tab): stored as the user leaves the box, and in the
//   settings file once the user pauses after that; never at a key, nor at
//   a pause with the cursor still in the box (a word half typed), not even
//   when the program is killed then;
// - the auto-save switch, unticked before or after the work was kept: the
//   record of the kept work says what the settings file says, so that a
//   start after a kill takes the switch as the user last set it, and its
//   end leaves the file the user asked to leave.
//
// The herd is kept_work_fixture.h's.
#include "app/kept_work_fixture.h"
#include "common/recording_main_window.h"
#include "core/settings_file.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <memory>
#include <ostream>

namespace zorv::testing::kept_work {
namespace {

using namespace std::chrono_literals;

struct TypedSetting {
    const char* name;
    int optionsTab;
    const char* box; // a text box, or an editable combo box
    const char* typed;
    std::function<std::string(const Simulation&)> setting;
};

void PrintTo(const TypedSetting& c, std::ostream* out)
{
    *out << c.name;
}

class TypedSettingTest : public KeptWorkTest, public ::testing::WithParamInterface<TypedSetting> {};

TEST_P(TypedSettingTest, IsInTheSettingsFileOnceTheUserPauses)
{
    const TypedSetting& c = GetParam();
    start(false);
    sim.ShowAdvancedOptions = true;
    window->keeper().setPause(1h); // the pause comes when the test says
    window->MoveTo("Options");
    dynamic_cast<Screen&>(*window->shownScreen()).selectTab(c.optionsTab);
    QTest::qWait(0);
    QWidget* box = window->shownScreen()->findChild<QWidget*>(QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr);
    auto* combo = qobject_cast<QComboBox*>(box);
    QLineEdit* line = combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(box);
    if (line == nullptr)
        line = box->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    const std::string before = c.setting(*SettingsOnDisk(sim));
    ASSERT_NE(before, c.typed);
    line->setFocus();
    line->selectAll();
    Type(QString::fromLatin1(c.typed));
    EXPECT_EQ(c.setting(*SettingsOnDisk(sim)), before) << "written at a key";
    // The user pauses with the cursor still in the box.
    window->keptWork().keep(KeptWork::Moment::AsItChanges);
    EXPECT_EQ(c.setting(*SettingsOnDisk(sim)), before) << "written while the box is still being typed in";
    Press(Qt::Key_Tab);
    ASSERT_EQ(c.setting(sim), c.typed) << "the box did not store the setting"
                                       << (dialogs.asked.empty() ? "" : ": " + dialogs.asked.back().message.text);
    // The user pauses: the keeper's pause.
    window->keptWork().keep(KeptWork::Moment::AsItChanges);
    EXPECT_EQ(c.setting(*SettingsOnDisk(sim)), c.typed);
}

const TypedSetting kTypedSettings[] = {
    {"HeaderTextLeft", 1, "cboLeftHeader", "Smith Farm", [](const Simulation& s) { return s.HeaderItems[1]; }},
    {"HeaderTextCenter", 1, "cboCenterHeader", "Pens", [](const Simulation& s) { return s.HeaderItems[2]; }},
    {"HeaderTextRight", 1, "cboRightHeader", "Ration 12", [](const Simulation& s) { return s.HeaderItems[3]; }},
    {"FooterTextLeft", 1, "cboLeftFooter", "My Farm", [](const Simulation& s) { return s.FooterItems[1]; }},
    {"FooterTextRight", 1, "cboRightFooter", "Page 1", [](const Simulation& s) { return s.FooterItems[3]; }},
    {"Zoom", 1, "cboZoom", "85", [](const Simulation& s) { return std::to_string(s.DefaultZoom); }},
    {"YieldFactorFC", 3, "txtYG_FC", "0.3", [](const Simulation& s) { return std::to_string(s.YG_FC).substr(0, 3); }},
    {"YieldFactorNFC", 3, "txtYG_NFC", "0.5", [](const Simulation& s) { return std::to_string(s.YG_NFC).substr(0, 3); }},
};

INSTANTIATE_TEST_SUITE_P(Boxes, TypedSettingTest, ::testing::ValuesIn(kTypedSettings),
                         [](const ::testing::TestParamInfo<TypedSetting>& info) { return info.param.name; });

// "Pen" typed in the centre header (meaning "Pens"), the cursor still in
// the box when the user pauses, and the program killed: the next start has
// the header as it was. Typed and left (Tab), then the pause and the kill:
// the next start has "Pen".
struct HeaderTyping {
    const char* name;
    bool left;
    const char* nextStartShows;
};

void PrintTo(const HeaderTyping& c, std::ostream* out)
{
    *out << c.name;
}

class HeaderTypedTest : public KeptWorkTest, public ::testing::WithParamInterface<HeaderTyping> {};

TEST_P(HeaderTypedTest, KeptOnlyOnceTheBoxIsLeft)
{
    const HeaderTyping& c = GetParam();
    start(false);
    window->keeper().setPause(1h); // the pause comes when the test says
    window->MoveTo("Options");
    dynamic_cast<Screen&>(*window->shownScreen()).selectTab(1);
    QTest::qWait(0);
    auto* box = window->shownScreen()->findChild<QComboBox*>(QStringLiteral("cboCenterHeader"));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(SettingsOnDisk(sim)->HeaderItems[2], "Group Name");
    box->lineEdit()->setFocus();
    box->lineEdit()->selectAll();
    Type(QStringLiteral("Pen"));
    if (c.left)
        Press(Qt::Key_Tab);
    // Seven seconds: the keeper's pause, the cursor where it is.
    window->keptWork().keep(KeptWork::Moment::AsItChanges);
    killed();
    startAgain(onTheHerd());
    EXPECT_EQ(next->sim.HeaderItems[2], c.nextStartShows);
}

INSTANTIATE_TEST_SUITE_P(Boxes, HeaderTypedTest,
                         ::testing::Values(HeaderTyping{"StillInTheBox", false, "Group Name"},
                                           HeaderTyping{"LeftByTab", true, "Pen"}),
                         [](const ::testing::TestParamInfo<HeaderTyping>& info) { return info.param.name; });

// The auto-save switch unticked before or after the 139 typed was kept,
// then the program killed: the next start keeps the switch unticked, and
// its end leaves the herd's file as it was (the 139 kept for the start
// after it). A switch the next start takes from the record is in the
// settings file at once.
struct SwitchOrder {
    const char* name;
    bool keptBeforeTheSwitch;
};

void PrintTo(const SwitchOrder& c, std::ostream* out)
{
    *out << c.name;
}

class AutoSaveSwitchTest : public KeptWorkTest, public ::testing::WithParamInterface<SwitchOrder> {};

TEST_P(AutoSaveSwitchTest, TheStartAfterAKillTakesItAsTheUserLastSetIt)
{
    start(true);
    if (GetParam().keptBeforeTheSwitch) {
        countTyped("139");
        pauses();
    }
    window->action(QStringLiteral("mnuAutoSave"))->trigger();
    ASSERT_FALSE(sim.AutoSaveOnExit);
    EXPECT_FALSE(SettingsOnDisk(sim)->AutoSaveOnExit) << "the settings file says auto-save on";
    if (!GetParam().keptBeforeTheSwitch) {
        countTyped("139");
        pauses();
    }
    killed();
    const Holds holds = startAgain(onTheHerd());
    EXPECT_EQ(holds.count, "139");
    EXPECT_FALSE(next->sim.AutoSaveOnExit) << "the switch came back on";
    EXPECT_FALSE(next->window->action(QStringLiteral("mnuAutoSave"))->isChecked());
    EXPECT_FALSE(SettingsOnDisk(sim)->AutoSaveOnExit);
    next->window->EndWithoutQuestions();
    EXPECT_EQ(herd(), "120") << "the end wrote the file the user asked to leave";
    EXPECT_FALSE(SettingsOnDisk(sim)->AutoSaveOnExit);
}

INSTANTIATE_TEST_SUITE_P(Orders, AutoSaveSwitchTest,
                         ::testing::Values(SwitchOrder{"UntickedAfterAKeep", true},
                                           SwitchOrder{"UntickedBeforeAKeep", false}),
                         [](const ::testing::TestParamInfo<SwitchOrder>& info) { return info.param.name; });

// The switch a start takes from the record is written into the settings
// file at once: the record says off, the settings on; the start resumes the
// record's changes with the switch off, and the settings file says off
// before anything else happens.
TEST_F(KeptWorkTest, ASwitchTakenFromTheRecordIsInTheSettingsFileAtOnce)
{
    start(false);
    countTyped("139");
    pauses();
    killed();
    // The settings say on, as an older end of another instance left them.
    ASSERT_FALSE(SettingsOnDisk(sim)->AutoSaveOnExit);
    {
        Simulation on;
        on.AppDataFolder = sim.AppDataFolder;
        ScriptedDialogs dialogs;
        RecordingMainWindow recording;
        ASSERT_TRUE(LoadDefaultDataFile(on, dialogs, recording));
        on.AutoSaveOnExit = true;
        ASSERT_TRUE(SaveDefaultDataFile(on, dialogs, recording).written());
    }
    ASSERT_TRUE(SettingsOnDisk(sim)->AutoSaveOnExit);
    const Holds holds = startAgain(onTheHerd());
    EXPECT_EQ(holds.count, "139");
    EXPECT_FALSE(next->sim.AutoSaveOnExit);
    EXPECT_FALSE(SettingsOnDisk(sim)->AutoSaveOnExit);
}

} // namespace
} // namespace zorv::testing::kept_work
