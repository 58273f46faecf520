// Every screen and window of the program uses the room it is given: the main
// window at the size of a 1024 x 768, a 1280 x 800 and a 1920 x 1080 screen
// (maximized, the program tree shown), the Edit Inputs and Add Feeds windows
// at the size they open at on such a screen. On each, the frames span at
// least 95 % of the width, and no empty band lies between or around them
// wider than twice a frame's margin, and every number box shows its whole
// value. Pictures of each case go to the screenshots folder as
// layout_<screen>_<width>x<height>.png.
#include "layout_measures.h"

#include "app/program_screens.h"
#include "common/screenshot.h"
#include "common/widget_test_support.h"
#include "core/feed_library_entry.h"
#include "core/simulation_file.h"
#include "platform/grid/grid.h"
#include "platform/numberbox/number_box.h"
#include "screens/feeds/feed_library_browser.h"
#include "screens/groups/groups_screen.h"
#include "screens/optimizer/optimizer_screen.h"
#include "screens/options/options_screen.h"
#include "shell/main_window.h"
#include "shell/shell_fixture.h"
#include "shell/window_geometry.h"
#include "shell/work_area.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWheelEvent>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zorv::testing {
namespace {

struct LayoutCase {
    const char* screen;
    QSize size;
};

void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.screen << " at " << c.size.width() << " x " << c.size.height();
}

std::string CaseName(const ::testing::TestParamInfo<LayoutCase>& info)
{
    std::string name;
    for (const char c : std::string(info.param.screen))
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name + "_" + std::to_string(info.param.size.width()) + "x" +
           std::to_string(info.param.size.height());
}

// The picture's name: the screen in lower case, words joined by "_".
QString PictureName(const LayoutCase& c)
{
    QString name = QString::fromLatin1(c.screen).toLower();
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return QStringLiteral("layout_%1_%2x%3.png").arg(name).arg(c.size.width()).arg(c.size.height());
}

class ProgramWindowTest : public ShellTest {
  protected:
    ProgramWindowTest() { factories = ProgramScreens(); }

    // The program over the herd with a mix, its main window at the screen's
    // size with the program tree shown.
    void open(const QSize& screenSize)
    {
        start();
        const SimulationLoadResult loaded =
            LoadSimulationFile(sim, std::string(ZORV_TEST_DATA_DIR) + "/herd_with_mix.zsim");
        ASSERT_TRUE(loaded.loaded) << loaded.message;
        sim.ShowIterativeOptimizer = true;
        sim.FeedLibraries = builtInLibraries();
        window->resize(screenSize);
        ASSERT_TRUE(ShowActive(*window));
        if (!sim.ShowTree)
            window->action(QStringLiteral("mnuTree"))->trigger();
        window->SetUpCurrentScreen();
    }

    // Copies of the built-in feed libraries, for the Add Feeds window.
    std::vector<FeedLibraryEntry> builtInLibraries() const
    {
        const std::string libraries = path(QStringLiteral("libraries"));
        std::filesystem::create_directories(libraries);
        std::vector<FeedLibraryEntry> entries =
            BuiltInFeedLibraries(libraries, kStandardBuiltInLibraryPassword);
        for (const FeedLibraryEntry& entry : entries)
            std::filesystem::copy_file(std::filesystem::path(ZORV_BUILT_IN_LIBRARY_DIR) / entry.FileName,
                                       std::filesystem::path(libraries) / entry.FileName);
        return entries;
    }

    // The main window's screen brought forward, on a tab where it has tabs.
    void showScreen(const char* destination, int tab = -1)
    {
        window->MoveTo(destination);
        ASSERT_EQ(shownScreen().objectName(), window->ScreenOf(ScreenKindNamed(destination)).objectName());
        if (tab >= 0)
            window->ScreenOf(CurrentKind()).selectTab(tab);
        settle();
    }
    static ScreenKind ScreenKindNamed(const char* name)
    {
        for (ScreenKind kind : kScreenOrder)
            if (std::string(ScreenName(kind)) == name)
                return kind;
        ADD_FAILURE() << "no screen " << name;
        return ScreenKind::Parameters;
    }
    ScreenKind CurrentKind() const
    {
        for (ScreenKind kind : kScreenOrder)
            if (&window->ScreenOf(kind) == window->workArea().screens()->currentWidget())
                return kind;
        return ScreenKind::Parameters;
    }
    QWidget& shownScreen() const { return *window->workArea().screens()->currentWidget(); }
    // The page a tab widget of the screen shows.
    QWidget& shownPage(const char* tabsName) const
    {
        auto* tabs = shownScreen().findChild<QTabWidget*>(QString::fromLatin1(tabsName));
        EXPECT_NE(tabs, nullptr) << tabsName;
        return *tabs->currentWidget();
    }
    static void settle() { QTest::qWait(30); }
};

class WindowLayoutTest : public ProgramWindowTest, public ::testing::WithParamInterface<LayoutCase> {
  protected:
    // The screen's or window's frames span its width; the controls of a
    // page of its tabs span the page's. Neither leaves a wide empty band.
    void expectRoomUsed(const std::vector<QWidget*>& containers) const
    {
        for (std::size_t i = 0; i < containers.size(); ++i) {
            const QWidget* container = containers[i];
            const std::string name = container->objectName().toStdString();
            const int margin = FrameMargin(*container);
            const std::vector<QWidget*> spanning =
                i == 0 ? OuterFrames(*container) : ShownControls(*container);
            ASSERT_FALSE(spanning.empty()) << name;
            EXPECT_GE(Span(*container, spanning), 0.95) << name << " is " << container->width() << " wide";
            for (const EmptyBand& band : EmptyBands(*container))
                EXPECT_LE(band.size(), 2 * margin)
                    << name << ": an empty " << (band.vertical ? "column" : "row") << " from " << band.from
                    << " to " << band.to;
            for (const FrameReach& reach : FrameReaches(*container))
                EXPECT_LE(reach.room, 2 * margin) << name << ": " << reach.room << " empty pixels at the "
                                                  << reach.side << " of " << reach.frame;
        }
    }
};

// Every number box shown shows its whole text: a value is never cut at its
// left or its unit at its right. (A text box, a file's folder say, may hold
// more than its width and scrolls.)
void ExpectWholeValues(const QWidget& container)
{
    for (const NumberBox* box : container.findChildren<NumberBox*>()) {
        if (!box->isVisible() || box->text().isEmpty())
            continue;
        const QMargins margins = box->textMargins();
        const int horizontalMargin = 2; // QLineEdit's own, each side
        const int room = box->contentsRect().width() -
                         2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) -
                         2 * horizontalMargin - margins.left() - margins.right();
        const int width = box->fontMetrics().horizontalAdvance(box->text());
        EXPECT_LE(width, room) << box->objectName().toStdString() << " shows \"" << box->text().toStdString()
                               << "\" in " << room << " pixels; it needs " << width;
    }
}

TEST_P(WindowLayoutTest, TheFramesTakeTheRoomTheyAreGiven)
{
    const LayoutCase c = GetParam();
    open(c.size);
    const std::string screen = c.screen;
    QWidget* picture = window.get();
    std::vector<QWidget*> containers;
    std::unique_ptr<FeedLibraryBrowser> browser;

    if (screen == "Parameters" || screen == "Feeds" || screen == "Reports") {
        showScreen(c.screen);
        containers = {&Room(shownScreen())};
    } else if (screen == "Mix Feeds") {
        showScreen("Feeds");
        QTest::mouseClick(shownScreen().findChild<QPushButton*>(QStringLiteral("cmdGoToMixes")),
                          Qt::LeftButton);
        settle();
        EXPECT_EQ(shownScreen().objectName(), "frmMixFeeds");
        containers = {&shownScreen()};
    } else if (screen.starts_with("Groups")) {
        const int tab = screen.ends_with("Description")  ? 0
                        : screen.ends_with("Production") ? 1
                        : screen.ends_with("Management") ? 2
                                                         : 3;
        showScreen("Groups", tab);
        containers = {&shownScreen(), &shownPage("InputsTabs")};
    } else if (screen.starts_with("Options")) {
        const int tab = screen.ends_with("Summary Results") ? 0
                        : screen.ends_with("Reports")       ? 1
                        : screen.ends_with("Libraries")     ? 2
                                                            : 3;
        showScreen("Options", tab);
        containers = {&shownScreen(), &shownPage("OptionTabs")};
    } else if (screen.starts_with("Optimizer")) {
        showScreen("Optimizer", screen.ends_with("Iterative") ? 1 : 0);
        containers = {&shownScreen(), &shownPage("OptTabs")};
    } else if (screen == "Edit Inputs") {
        window->action(QStringLiteral("mnuEditSimulation"))->trigger();
        QWidget* edit = window->editInputsWindow();
        ASSERT_NE(edit, nullptr);
        edit->setGeometry(WorkWindowOpeningRect(QRect(QPoint(0, 0), c.size)));
        ASSERT_TRUE(ShowActive(*edit));
        settle();
        containers = {edit};
        picture = edit;
    } else if (screen == "Add Feeds") {
        showScreen("Feeds");
        browser = std::make_unique<FeedLibraryBrowser>(context, *window, FeedImportTarget::FeedsCollection(),
                                                       window.get());
        browser->Load();
        browser->setModal(false);
        browser->setGeometry(WorkWindowOpeningRect(QRect(QPoint(0, 0), c.size)));
        ASSERT_TRUE(ShowActive(*browser));
        settle();
        containers = {browser.get()};
        picture = browser.get();
    } else {
        FAIL() << "no such screen " << screen;
    }

    expectRoomUsed(containers);
    ExpectWholeValues(*containers.front());
    SaveScreenshot(*picture, PictureName(c), 20);
}

// The names in the Add Feeds window's lists show whole at 1280 x 800, or
// carry a tooltip that does.
TEST_F(ProgramWindowTest, TheAddFeedsListsShowWholeNamesAt1280x800)
{
    const QSize screenSize(1280, 800);
    open(screenSize);
    FeedLibraryBrowser browser(context, *window, FeedImportTarget::FeedsCollection(), window.get());
    browser.Load();
    browser.setModal(false);
    browser.setGeometry(WorkWindowOpeningRect(QRect(QPoint(0, 0), screenSize)));
    ASSERT_TRUE(ShowActive(browser));
    settle();
    const auto countNames = [&browser](int& whole, int& tooLong) {
        whole = tooLong = 0;
        for (int l = 0; l < kCategoryListCount; ++l) {
            QListWidget& list = browser.categoryList(l);
            const int room =
                list.viewport()->width() - 2 * list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
            for (int i = 0; i < list.count(); ++i) {
                const QListWidgetItem* item = list.item(i);
                const int width = list.fontMetrics().horizontalAdvance(item->text());
                if (width <= room) {
                    EXPECT_TRUE(item->toolTip().isEmpty()) << item->text().toStdString();
                    ++whole;
                } else {
                    EXPECT_EQ(item->toolTip(), item->text()) << item->text().toStdString() << " is " << width
                                                             << " pixels in a list " << room << " wide";
                    ++tooLong;
                }
            }
        }
    };
    int whole = 0;
    int tooLong = 0;
    countNames(whole, tooLong);
    EXPECT_GT(whole, 100);
    EXPECT_LT(tooLong, whole / 50) << "at most one name in fifty is too long for its list";
    // Made as narrow as it goes, the window's lists cut longer names: their
    // tooltips give them.
    browser.resize(browser.minimumSizeHint().width(), browser.height());
    settle();
    countNames(whole, tooLong);
    EXPECT_GT(tooLong, 0);
}

// At the size the main window opens at on a first start, every tab of the
// Groups screen shows its boxes' values and units whole, for every group of
// the samples.
TEST_F(ProgramWindowTest, TheGroupsTabsShowWholeValuesAtTheFirstStartSize)
{
    start();
    ASSERT_TRUE(ShowActive(*window));
    const QSize firstSize = window->size();
    for (const char* sample : {"Dairy Herd.zsim", "Feedlot.zsim"}) {
        const SimulationLoadResult loaded =
            LoadSimulationFile(sim, std::string(ZORV_SOURCE_DIR "/docs/samples/") + sample);
        ASSERT_TRUE(loaded.loaded) << loaded.message;
        for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection) {
            for (int tab = 0; tab <= 3; ++tab) {
                SCOPED_TRACE(sample + (" " + group->Name) + " tab " + std::to_string(tab));
                sim.CurrentGroupName = group->Name;
                window->MoveTo("Parameters");
                showScreen("Groups", tab);
                ASSERT_EQ(window->size(), firstSize);
                ExpectWholeValues(shownPage("InputsTabs"));
            }
        }
    }
}

class MixAveragesTest : public ProgramWindowTest, public ::testing::WithParamInterface<QSize> {};

// The Mix Feeds screen's averages grid at the size of each screen: its eleven
// columns, DM to Cl; where they do not fit at 8 points, the smallest its font
// goes, the grid scrolls sideways, its scroll bar inside the grid's frame, and
// at the scroll bar's end Cl shows whole; the wheel scrolls it as well. Pictures of the grid scrolled to its
// end go to mix_averages_<width>x<height>.png.
TEST_P(MixAveragesTest, EveryColumnCanBeBroughtIntoView)
{
    const QSize screenSize = GetParam();
    open(screenSize);
    showScreen("Feeds");
    QTest::mouseClick(shownScreen().findChild<QPushButton*>(QStringLiteral("cmdGoToMixes")), Qt::LeftButton);
    settle();
    auto* grid = shownScreen().findChild<Grid*>(QStringLiteral("grdMixAverages"));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isVisible());
    const QStringList labels = QStringLiteral("DM Fat CP Sol-P NDF Ca P K Mg Na Cl").split(QLatin1Char(' '));
    ASSERT_EQ(grid->cols(), labels.size());
    int columns = 0;
    for (int col = 0; col < grid->cols(); ++col) {
        EXPECT_EQ(grid->text(0, col), labels[col]);
        columns += grid->colWidth(col);
    }
    EXPECT_GE(grid->fontSize(), 8);
    const QWidget& gridWidget = *grid;
    EXPECT_TRUE(grid->parentWidget()->rect().contains(gridWidget.geometry()))
        << "the grid is cut by its frame";

    const QRect view = grid->viewport()->geometry();
    QScrollBar* bar = grid->horizontalScrollBar();
    const bool sideways = columns > view.width();
    EXPECT_EQ(bar->isVisible(), sideways)
        << columns << " pixels of columns in a grid " << view.width() << " wide";
    if (sideways) {
        EXPECT_EQ(grid->fontSize(), 8);
        EXPECT_TRUE(grid->rect().contains(bar->geometry())) << "the scroll bar is cut";
        EXPECT_EQ(grid->cellRect(0, 0).left(), view.left());
        // The wheel turned over the grid scrolls it too.
        const QPointF at = grid->viewport()->rect().center();
        QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &wheel);
        EXPECT_GT(bar->value(), 0);
        bar->setValue(bar->maximum());
        settle();
    }
    const QRect last = grid->cellRect(1, grid->cols() - 1);
    EXPECT_LE(last.right(), view.right()) << "Cl is cut";
    EXPECT_GE(last.left(), view.left());
    SaveScreenshot(*grid->parentWidget(), QStringLiteral("mix_averages_%1x%2.png")
                                              .arg(screenSize.width())
                                              .arg(screenSize.height()));
}

const QSize kSmall(1024, 768);
const QSize kMedium(1280, 800);
const QSize kLarge(1920, 1080);

std::vector<LayoutCase> Cases()
{
    const char* screens[] = {"Parameters",
                             "Feeds",
                             "Mix Feeds",
                             "Groups Description",
                             "Groups Production",
                             "Groups Management",
                             "Groups Ration",
                             "Options Summary Results",
                             "Options Reports",
                             "Options Feed Libraries",
                             "Options Miscellaneous",
                             "Optimizer Linear",
                             "Optimizer Iterative",
                             "Reports",
                             "Edit Inputs",
                             "Add Feeds"};
    std::vector<LayoutCase> cases;
    for (const char* screen : screens)
        for (const QSize& size : {kSmall, kMedium, kLarge})
            cases.push_back({screen, size});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(ScreensAndSizes, WindowLayoutTest, ::testing::ValuesIn(Cases()), CaseName);
INSTANTIATE_TEST_SUITE_P(ScreenSizes, MixAveragesTest, ::testing::Values(kSmall, kMedium, kLarge),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

} // namespace
} // namespace zorv::testing
