// Two instances of the program on one settings file, each changing settings
// of its own in its Options screen as a user does (a typed zoom, a footer
// text, a tick): an instance's end, whichever way it comes, never undoes
// the other's settings. Both instances run on the herd, auto-save off, as
// an earlier run's settings say; each change is written at the user's
// pause; then both instances end, one after the other, by the same way:
//
// - File > Exit, its question answered No (leave the herd's file as it is);
// - the system's end (a signal, a logout), which asks nothing;
// - a session manager's save of the session, then a kill;
// - a kill (no end at all).
//
// Each way in both orders: every change is in the settings file after both
// have ended, and the file each saved under a name of its own is among the
// settings store's recent files. A setting changed in both instances holds the later change,
// whichever instance ends last.
//
// The herd is kept_work_fixture.h's.
#include "app/kept_work_fixture.h"
#include "shell/recent_files.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zorv::testing::kept_work {
namespace {

// One running instance: a simulation, a window and what it keeps of its
// own, its own reading of the settings store, on the test's folders, store
// file and dialogs.
struct Instance {
    explicit Instance(const ShellContext& shared)
        : store(shared.store.fileName()),
          context{sim, shared.dialogs, shared.errorTrap, store, model, shared.printDialogs, shared.programFolder,
                  shared.openUrl}
    {
        sim.DocumentsFolder = shared.sim.DocumentsFolder;
        sim.AppDataFolder = shared.sim.AppDataFolder;
        window = std::make_unique<MainWindow>(context, ProgramScreens());
    }
    Simulation sim;
    ModelState model;
    SettingsStore store;
    ShellContext context;
    std::unique_ptr<MainWindow> window;
};

enum class End { Exit, SystemEnd, SessionSaveThenKill, Kill };

struct Ending {
    const char* name;
    End end;
    bool firstEndsFirst; // the instance started first ends first
};

void PrintTo(const Ending& c, std::ostream* out)
{
    *out << c.name;
}

class TwoInstancesTest : public KeptWorkTest {
  public:
    // An earlier run's settings: the herd, auto-save off. Then two
    // instances on it.
    void startBoth()
    {
        ASSERT_NO_FATAL_FAILURE(settingsNamingTheHerd());
        store.sync();
        for (auto* instance : {&first, &second}) {
            *instance = std::make_unique<Instance>(context);
            dialogs.askAgain();
            ASSERT_TRUE((*instance)->window->Load(Quiet(onTheHerd())));
            (*instance)->window->resize(1280, 860);
            ASSERT_TRUE(ShowActive(*(*instance)->window));
            ASSERT_FALSE((*instance)->sim.AutoSaveOnExit);
        }
    }

    // The Options screen's tab of the instance, its window in front.
    QWidget* optionsBox(Instance& instance, int tab, const char* name)
    {
        EXPECT_TRUE(ShowActive(*instance.window));
        instance.window->MoveTo("Options");
        dynamic_cast<Screen&>(*instance.window->shownScreen()).selectTab(tab);
        QTest::qWait(0);
        return instance.window->shownScreen()->findChild<QWidget*>(QString::fromLatin1(name));
    }
    // Typed into a text box of the Options screen, then Tab.
    void typeInto(Instance& instance, int tab, const char* name, const char* text)
    {
        QWidget* box = optionsBox(instance, tab, name);
        ASSERT_NE(box, nullptr) << name;
        auto* combo = qobject_cast<QComboBox*>(box);
        QLineEdit* line = combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(box);
        ASSERT_NE(line, nullptr) << name;
        line->setFocus();
        line->selectAll();
        Type(QString::fromLatin1(text));
        Press(Qt::Key_Tab);
    }
    void click(Instance& instance, int tab, const char* name)
    {
        auto* box = qobject_cast<QCheckBox*>(optionsBox(instance, tab, name));
        ASSERT_NE(box, nullptr) << name;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    }
    // File > Save As, the herd saved as name in the test's folder.
    void savesAs(Instance& instance, const char* name)
    {
        ASSERT_TRUE(ShowActive(*instance.window));
        dialogs.answerSave(folder.filePath(QString::fromLatin1(name)).toStdString());
        instance.window->action(QStringLiteral("mnuSaveAs"))->trigger();
    }
    // Whether the settings store, read afresh, lists the file of that name
    // in the test's folder among its recent files.
    std::string recentFile(const char* name) const
    {
        const std::vector<std::string> files = StoredRecentFiles(SettingsStore(store.fileName()));
        const std::string file = folder.filePath(QString::fromLatin1(name)).toStdString();
        return std::find(files.begin(), files.end(), file) != files.end() ? "listed" : "not listed";
    }
    // The user pauses: the keeper's pause.
    static void pauses(Instance& instance) { instance.window->keptWork().keep(KeptWork::Moment::AsItChanges); }

    void ends(std::unique_ptr<Instance>& instance, End end)
    {
        dialogs.askAgain();
        switch (end) {
        case End::Exit:
            dialogs.answerMessage(Answer::No); // the herd's file left as it is
            EXPECT_TRUE(instance->window->close()) << "the exit was refused";
            break;
        case End::SystemEnd:
            instance->window->EndWithoutQuestions();
            break;
        case End::SessionSaveThenKill:
            instance->window->SaveSession();
            break;
        case End::Kill:
            break;
        }
        instance.reset();
        dialogs.askAgain();
    }

    // The settings as the settings file holds them now.
    std::unique_ptr<Simulation> onDisk() const { return SettingsOnDisk(sim); }

    std::unique_ptr<Instance> first;
    std::unique_ptr<Instance> second;
};

// A change made in one instance, as its user makes it, and what the
// settings file holds of it.
struct SettingChange {
    const char* name;
    bool inFirst;
    std::function<void(TwoInstancesTest&, Instance&)> make;
    // What the settings hold of it now.
    std::function<std::string(TwoInstancesTest&)> onDisk;
    std::string made;
};

class ChangesOfEachTest : public TwoInstancesTest, public ::testing::WithParamInterface<Ending> {
  public:
    static const std::vector<SettingChange>& Changes();
};

// Zoom, a tick and a file saved in the first instance, a footer text and a
// file saved in the second (the table has room for any change of the
// settings an instance writes).
const std::vector<SettingChange>& ChangesOfEachTest::Changes()
{
    static const std::vector<SettingChange> changes = {
        {"Zoom", true, [](TwoInstancesTest& t, Instance& i) { t.typeInto(i, 1, "cboZoom", "175"); },
         [](TwoInstancesTest& t) { return std::to_string(t.onDisk()->DefaultZoom); }, "175"},
        {"ReRunAfterRationChange", true,
         [](TwoInstancesTest& t, Instance& i) { t.click(i, 3, "chkRunCompOnChange"); },
         [](TwoInstancesTest& t) { return std::string(t.onDisk()->RunCompOnChange ? "on" : "off"); }, "off"},
        {"FooterTextLeft", false,
         [](TwoInstancesTest& t, Instance& i) { t.typeInto(i, 1, "cboLeftFooter", "Smith Farm"); },
         [](TwoInstancesTest& t) { return t.onDisk()->FooterItems[1]; }, "Smith Farm"},
        {"RecentFileOfFirst", true, [](TwoInstancesTest& t, Instance& i) { t.savesAs(i, "First Herd.zsim"); },
         [](TwoInstancesTest& t) { return t.recentFile("First Herd.zsim"); }, "listed"},
        {"RecentFileOfSecond", false, [](TwoInstancesTest& t, Instance& i) { t.savesAs(i, "Second Herd.zsim"); },
         [](TwoInstancesTest& t) { return t.recentFile("Second Herd.zsim"); }, "listed"},
    };
    return changes;
}

TEST_P(ChangesOfEachTest, EveryChangeIsInTheSettingsFileAfterBothEnded)
{
    const Ending& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startBoth());
    for (const SettingChange& change : Changes()) {
        SCOPED_TRACE(change.name);
        ASSERT_NE(change.onDisk(*this), change.made) << "the settings say so already";
        Instance& instance = change.inFirst ? *first : *second;
        ASSERT_NO_FATAL_FAILURE(change.make(*this, instance));
        pauses(instance);
        ASSERT_EQ(change.onDisk(*this), change.made) << "not written at the pause";
    }
    ends(c.firstEndsFirst ? first : second, c.end);
    ends(c.firstEndsFirst ? second : first, c.end);
    for (const SettingChange& change : Changes()) {
        SCOPED_TRACE(change.name);
        EXPECT_EQ(change.onDisk(*this), change.made) << "undone by the other instance's end";
    }
}

const Ending kEndings[] = {
    {"ExitFirstInstanceFirst", End::Exit, true},
    {"ExitSecondInstanceFirst", End::Exit, false},
    {"SystemEndFirstInstanceFirst", End::SystemEnd, true},
    {"SystemEndSecondInstanceFirst", End::SystemEnd, false},
    {"SessionSaveThenKillFirstInstanceFirst", End::SessionSaveThenKill, true},
    {"SessionSaveThenKillSecondInstanceFirst", End::SessionSaveThenKill, false},
    {"KillFirstInstanceFirst", End::Kill, true},
    {"KillSecondInstanceFirst", End::Kill, false},
};

INSTANTIATE_TEST_SUITE_P(Ends, ChangesOfEachTest, ::testing::ValuesIn(kEndings),
                         [](const ::testing::TestParamInfo<Ending>& info) { return info.param.name; });

// The centre header typed in the first instance, then, later, in the
// second: whichever ends last, the settings file holds the later text.
class ChangedInBothTest : public TwoInstancesTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(ChangedInBothTest, TheLaterChangeWins)
{
    const Ending& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startBoth());
    typeInto(*first, 1, "cboCenterHeader", "Pens");
    pauses(*first);
    ASSERT_EQ(onDisk()->HeaderItems[2], "Pens");
    typeInto(*second, 1, "cboCenterHeader", "Stalls");
    pauses(*second);
    ASSERT_EQ(onDisk()->HeaderItems[2], "Stalls");
    ends(c.firstEndsFirst ? first : second, c.end);
    ends(c.firstEndsFirst ? second : first, c.end);
    EXPECT_EQ(onDisk()->HeaderItems[2], "Stalls");
}

INSTANTIATE_TEST_SUITE_P(Ends, ChangedInBothTest, ::testing::ValuesIn(kEndings),
                         [](const ::testing::TestParamInfo<Ending>& info) { return info.param.name; });

} // namespace
} // namespace zorv::testing::kept_work
