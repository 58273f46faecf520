// Where the main window gets its screens and windows: one factory or hook
// each. The program passes the real ones; tests pass stand-ins and stubs that
// record what they were asked.
#pragma once

#include "shell/feed_import_target.h"
#include "shell/screen.h"
#include "shell/shell_context.h"

#include <QDialog>

#include <functional>

namespace zorv {

class ShellServices;

struct ScreenFactories {
    using MakeScreen = std::function<Screen*(ShellContext&, ShellServices&, QWidget* parent)>;
    using MakeWidget = std::function<QWidget*(ShellContext&, ShellServices&, QWidget* parent)>;
    using MakeDialog = std::function<QDialog*(ShellContext&, ShellServices&, QWidget* parent)>;
    // Shows a modal window and returns once the user has closed it.
    using ShowBrowser =
        std::function<void(ShellContext&, ShellServices&, const FeedImportTarget&, QWidget* parent)>;
    using ShowDialog = std::function<void(ShellContext&, ShellServices&, QWidget* parent)>;

    MakeScreen feeds;
    MakeScreen groups;
    MakeScreen options;
    MakeScreen optimizer;
    MakeScreen reports;
    MakeWidget mixFeeds;
    // The Edit Inputs window, made when it is shown and no such window is
    // open.
    MakeDialog editInputs;
    // The feed-library browser ("Add Feeds"), reached through
    // ShellServices::ShowFeedLibraryBrowser.
    ShowBrowser feedLibraryBrowser;
    // The report header and footer dialog, reached through
    // ShellServices::AskReportHeadersAndFooters: the shell's own
    // (ShowReportTextDialog); tests may put a stub in its place.
    ShowDialog reportHeadersAndFooters;
};

} // namespace zorv
