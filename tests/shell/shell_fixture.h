// A main window over a simulation of its own, in a scratch folder: scripted
// dialogs, a settings store in a file (SettingsStore), an error routine that throws instead
// of ending the program, and documents "opened" into a list.
#pragma once

#include "common/scripted_dialogs.h"
#include "common/placeholders/placeholder_screens.h"
#include "common/scripted_print_dialogs.h"
#include "core/error_routine.h"
#include "core/simulation.h"
#include "shell/main_window.h"
#include "shell/shell_context.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorv::testing {

struct ProgramEnded {
    std::string text;
};

class ShellTest : public ::testing::Test {
  protected:
    ShellTest()
        : store(folder.filePath(QStringLiteral("settings.ini"))),
          trap(
              TraceLog((folder.path() + QStringLiteral("/ZORV.LOG")).toStdString(), RegionalSettings{}),
              [this](const std::string& text, const std::string& title) {
                  errorShown = text;
                  if (whileErrorShown)
                      whileErrorShown(title);
              },
              [this] { throw ProgramEnded{errorShown}; }),
          context{sim, dialogs, trap, store, model, printDialogs, folder.filePath(QStringLiteral("program"))}
    {
        sim.DocumentsFolder = folder.filePath(QStringLiteral("documents")).toStdString();
        sim.AppDataFolder = folder.filePath(QStringLiteral("appdata")).toStdString();
        store.setValue(kUpdateServerSetting, QString());
        context.openUrl = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
    }

    // What start() asks of a start: no splash, no quiet version check.
    static StartOptions Quiet(StartOptions options = {})
    {
        options.showSplash = false;
        options.quietUpdateCheck = false;
        return options;
    }

    // Starts the program as the application does, without the splash and
    // the quiet version check.
    void start(StartOptions options = {})
    {
        window = std::make_unique<MainWindow>(context, factories);
        ASSERT_TRUE(window->Load(Quiet(options)));
    }

    // The program's next start, on the same folders and settings store as
    // the first: a simulation of its own and its window, made with the
    // placeholder screens and not yet loaded (window->Load(Quiet())).
    struct NextStart {
        explicit NextStart(ShellTest& first)
            : context{sim, first.dialogs, first.trap, first.store, first.model, first.printDialogs,
                      first.context.programFolder, first.context.openUrl}
        {
            sim.DocumentsFolder = first.sim.DocumentsFolder;
            sim.AppDataFolder = first.sim.AppDataFolder;
            window = std::make_unique<MainWindow>(context, PlaceholderScreens());
        }
        Simulation sim;
        ShellContext context;
        std::unique_ptr<MainWindow> window;
    };

    std::string path(const QString& name) const { return folder.filePath(name).toStdString(); }
    QString caption() const { return window->windowTitle(); }
    std::vector<std::string> groupNames() const
    {
        std::vector<std::string> names;
        for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection)
            names.push_back(group->Name);
        return names;
    }
    std::vector<std::string> messageTitles() const
    {
        std::vector<std::string> titles;
        for (const MessageRequest& m : dialogs.messages())
            titles.push_back(m.title);
        return titles;
    }
    bool wasShown(const std::string& text) const
    {
        for (const MessageRequest& m : dialogs.messages()) {
            if (m.text == text)
                return true;
        }
        return false;
    }

    QTemporaryDir folder;
    Simulation sim;
    ScriptedDialogs dialogs;
    ModelState model;
    ScriptedPrintDialogs printDialogs;
    SettingsStore store;
    std::string errorShown;
    // Runs while the error routine's message stands open.
    std::function<void(const std::string& title)> whileErrorShown;
    ErrorTrap trap;
    std::vector<QUrl> opened;
    ShellContext context;
    // The screens the window is made with: the placeholders unless a test
    // puts its own in before start().
    ScreenFactories factories = PlaceholderScreens();
    std::unique_ptr<MainWindow> window;
};

} // namespace zorv::testing
