// Work the user finishes inside a command that stays open: a window held
// open inside the command that opened it stores what the user did there.
// While the command is open, what is kept for the next start is the
// simulation as the command began, and what the window stored goes into it
// too: the copy kept as the work changes, a session manager's save and the
// system's end all hold the stored work while the window is still up.
//
// - The Edit Inputs window opened from the toolbar (modal, inside the
//   toolbar's command): 150 lactating cows typed with Enter, then another
//   font size chosen, "Update Data" OK, which stores the window's edits.
// - The feed library browser opened by the Feeds screen's Add Feeds: two
//   feeds chosen, the second already in the collection, so that the first
//   is imported and the browser stays open.
//
// The herd is kept_work_fixture.h's, auto-save on.
#include "app/kept_work_fixture.h"
#include "core/feed_library_entry.h"
#include "screens/feeds/feed_library_browser.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <ostream>

namespace zorv::testing::kept_work {
namespace {

// What keeps the work while the window is up, and where it is read back:
// the copy kept as the work changes, a session save (which keeps the copy
// too, the herd's file being the user's own), the system's end (auto-save
// on: the herd's file).
enum class Moment { Keeper, SessionSave, End };

struct InsideCase {
    const char* name;
    Moment moment;
};

void PrintTo(const InsideCase& c, std::ostream* out)
{
    *out << c.name;
}

const InsideCase kMoments[] = {{"Keeper", Moment::Keeper}, {"SessionSave", Moment::SessionSave}, {"End", Moment::End}};

std::string CaseName(const ::testing::TestParamInfo<InsideCase>& info)
{
    return info.param.name;
}

class InsideCommandTest : public KeptWorkTest, public ::testing::WithParamInterface<InsideCase> {
  public:
    // The work kept, at the moment, with the window still up: the file it
    // is read from.
    std::string keptNow()
    {
        switch (GetParam().moment) {
        case Moment::Keeper:
            window->keptWork().keep(KeptWork::Moment::AsItChanges);
            return keptCopyOrHerd();
        case Moment::SessionSave:
            window->SaveSession();
            return keptCopyOrHerd();
        case Moment::End:
            window->EndWithoutQuestions();
            return herdFile.toStdString();
        }
        return {};
    }
    // Runs inside, once the modal window that control opens is up, then
    // closes it.
    void insideTheWindowOf(const std::function<void()>& control, const std::function<void(QDialog&)>& inside)
    {
        bool ran = false;
        QTimer::singleShot(0, window.get(), [&] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(modal, nullptr) << "no window opened";
            ran = true;
            inside(*modal);
            if (modal->isVisible())
                modal->reject();
        });
        control();
        EXPECT_TRUE(ran);
    }
};

class EditInputsFromTheToolbarTest : public InsideCommandTest {};

TEST_P(EditInputsFromTheToolbarTest, WhatTheWindowStoresIsKept)
{
    start(true);
    window->keeper().setPause(std::chrono::hours(1));
    std::string kept;
    insideTheWindowOf([this] { window->action(QStringLiteral("tbrInputs"))->trigger(); },
                      [&](QDialog& modal) {
                          auto& edit = dynamic_cast<EditInputsWindow&>(modal);
                          ASSERT_TRUE(ShowActive(edit));
                          TypeIntoCell(edit.groupGrid(), kLactatingRow, inputs::kNumberInGroup, "150");
                          dialogs.answerMessage(Answer::OK); // "Update Data"
                          ChooseNextEntry(edit.fontSizeList());
                          ASSERT_TRUE(dialogs.allAnswersUsed()) << "the size was not asked about";
                          ASSERT_EQ(sim.AnimalGroupsCollection.at(kLactating)->NumberInGroup, 150)
                              << "the window did not store its edits";
                          kept = keptNow();
                      });
    EXPECT_EQ(CountIn(kept), "150");
}

INSTANTIATE_TEST_SUITE_P(Moments, EditInputsFromTheToolbarTest, ::testing::ValuesIn(kMoments), CaseName);

class LibraryBrowserTest : public InsideCommandTest {
  public:
    // The built-in libraries, where the browser finds them.
    void withBuiltInLibraries()
    {
        const std::filesystem::path libraries = FeedLibrariesFolder(sim.DocumentsFolder);
        std::filesystem::create_directories(libraries);
        for (const FeedLibraryEntry& entry : BuiltInFeedLibraries(libraries.string(), sim.BuiltInLibraryPassword))
            std::filesystem::copy_file(std::filesystem::path(ZORV_BUILT_IN_LIBRARY_DIR) / entry.FileName,
                                       libraries / entry.FileName, std::filesystem::copy_options::skip_existing);
    }
    static bool HoldsFeed(const std::string& file, const std::string& feed)
    {
        Simulation read;
        return LoadSimulationFile(read, file).loaded && read.FeedsCollection.contains(feed);
    }
};

TEST_P(LibraryBrowserTest, FeedsImportedWhileItStaysOpenAreKept)
{
    withBuiltInLibraries();
    start(true);
    window->keeper().setPause(std::chrono::hours(1));
    window->MoveTo("Feeds");
    QTest::qWait(0);
    std::string imported;
    std::string kept;
    insideTheWindowOf(
        [this] { window->shownScreen()->findChild<QPushButton*>(QStringLiteral("cmdAddFeed"))->click(); },
        [&](QDialog& browser) {
            // A feed the herd lacks, then, later in the lists, one it has:
            // the second is refused, and the browser stays open with the
            // first imported.
            QListWidgetItem* missing = nullptr;
            QListWidgetItem* present = nullptr;
            for (int i = 0;; ++i) {
                auto* list = browser.findChild<QListWidget*>(QStringLiteral("lstCategory%1").arg(i));
                if (list == nullptr)
                    break;
                for (int row = 0; row < list->count(); ++row) {
                    QListWidgetItem* item = list->item(row);
                    const bool has = sim.FeedsCollection.contains(item->text().toStdString());
                    if (!has && missing == nullptr)
                        missing = item;
                    else if (has && missing != nullptr && present == nullptr)
                        present = item;
                }
            }
            ASSERT_NE(missing, nullptr);
            ASSERT_NE(present, nullptr);
            imported = missing->text().toStdString();
            missing->setSelected(true);
            present->setSelected(true);
            dialogs.answerAsClosing = true;
            browser.findChild<QPushButton*>(QStringLiteral("cmdAddFeed"))->click();
            ASSERT_TRUE(browser.isVisible()) << "the browser closed";
            ASSERT_TRUE(sim.FeedsCollection.contains(imported)) << "nothing was imported";
            kept = keptNow();
        });
    EXPECT_TRUE(HoldsFeed(kept, imported)) << imported << " is not in " << kept;
}

INSTANTIATE_TEST_SUITE_P(Moments, LibraryBrowserTest, ::testing::ValuesIn(kMoments), CaseName);

} // namespace
} // namespace zorv::testing::kept_work
