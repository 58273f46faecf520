/*
 * Fills a ScreenFactories with the program's own screen and window functions, one for each hook of
 * the main window, and returns it by value. main passes the result to the main window it opens. No
 * function here keeps state, so every call gives the same set.
 */
#include "app/program_screens.h"

#include "screens/feeds/feed_library_browser.h"
#include "screens/feeds/feeds_screen.h"
#include "screens/feeds/mix_feeds_screen.h"
#include "screens/groups/groups_screen.h"
#include "screens/inputs/edit_inputs_window.h"
#include "screens/optimizer/optimizer_screen.h"
#include "screens/options/options_screen.h"
#include "screens/reports/reports_screen.h"
#include "shell/report_text_dialog.h"

namespace zorv {

ScreenFactories ProgramScreens()
{
    ScreenFactories screens;
    screens.feeds = MakeFeedsScreen;
    screens.groups = MakeGroupsScreen;
    screens.options = MakeOptionsScreen;
    screens.optimizer = MakeOptimizerScreen;
    screens.reports = MakeReportsScreen;
    screens.mixFeeds = MakeMixFeedsScreen;
    screens.editInputs = MakeEditInputsWindow;
    screens.feedLibraryBrowser = RunFeedLibraryBrowser;
    screens.reportHeadersAndFooters = ShowReportTextDialog;
    return screens;
}

} // namespace zorv
