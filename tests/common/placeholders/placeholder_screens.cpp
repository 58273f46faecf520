#include "common/placeholders/placeholder_screens.h"

#include "common/placeholders/edit_inputs_placeholder.h"
#include "common/placeholders/feeds_screen_placeholder.h"
#include "common/placeholders/groups_screen_placeholder.h"
#include "common/placeholders/mix_feeds_screen_placeholder.h"
#include "common/placeholders/reports_screen_placeholder.h"
#include "common/placeholders/tabbed_screen_placeholder.h"
#include "shell/report_text_dialog.h"

namespace zorv {

ScreenFactories PlaceholderScreens()
{
    ScreenFactories screens;
    screens.feeds = [](ShellContext& context, ShellServices& shell, QWidget* parent) -> Screen* {
        return new FeedsScreenPlaceholder(context, shell, parent);
    };
    screens.groups = [](ShellContext& context, ShellServices& shell, QWidget* parent) -> Screen* {
        return new GroupsScreenPlaceholder(context, shell, parent);
    };
    screens.options = [](ShellContext&, ShellServices&, QWidget* parent) -> Screen* {
        return new OptionsScreenPlaceholder(parent);
    };
    screens.optimizer = [](ShellContext&, ShellServices&, QWidget* parent) -> Screen* {
        return new OptimizerScreenPlaceholder(parent);
    };
    screens.reports = [](ShellContext&, ShellServices&, QWidget* parent) -> Screen* {
        return new ReportsScreenPlaceholder(parent);
    };
    screens.mixFeeds = [](ShellContext& context, ShellServices& shell, QWidget* parent) -> QWidget* {
        return new MixFeedsScreenPlaceholder(context, shell, parent);
    };
    screens.editInputs = [](ShellContext& context, ShellServices& shell, QWidget* parent) -> QDialog* {
        return new EditInputsPlaceholder(context, shell, parent);
    };
    // The feed library browser opens no window: it only informs through the context's dialogs,
    // with the title and text the header exports.
    screens.feedLibraryBrowser = [](ShellContext& context, ShellServices&, const FeedImportTarget&,
                                    QWidget*) {
        context.dialogs.inform(kBrowserStandInText, kBrowserStandInTitle, MessageIcon::Information);
    };
    screens.reportHeadersAndFooters = ShowReportTextDialog;
    return screens;
}

} // namespace zorv
