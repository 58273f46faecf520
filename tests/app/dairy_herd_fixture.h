// The whole program, its own screens, started on a copy of the dairy sample
// (Lactating Cows, Dry Cows and Heifers; the minerals mix "Minerals"): the
// window shown and active at 1280 x 860, the tree shown and the grid search
// offered.
#pragma once

#include "app/program_screens.h"
#include "common/widget_test_support.h"
#include "shell/main_window.h"
#include "shell/shell_fixture.h"

#include <QAction>
#include <QFile>

#include <filesystem>
#include <optional>

namespace zorv::testing {

class DairyHerdTest : public ShellTest {
  protected:
    DairyHerdTest() { factories = ProgramScreens(); }

    void startOnDairyHerd() { startOnSample("Dairy Herd.zsim"); }

    // The same on a copy of another sample of docs/samples.
    void startOnSample(const char* sample)
    {
        herdFile = folder.filePath(QString::fromLatin1(sample));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZORV_SOURCE_DIR "/docs/samples/") + QString::fromLatin1(sample),
                                herdFile));
        QFile::setPermissions(herdFile, QFile::ReadOwner | QFile::WriteOwner);
        StartOptions options;
        options.commandLineFile = herdFile.toStdString();
        start(options);
        sim.ShowIterativeOptimizer = true;
        window->resize(1280, 860);
        ASSERT_TRUE(ShowActive(*window));
        if (!sim.ShowTree)
            window->action(QStringLiteral("mnuTree"))->trigger();
        window->SetUpCurrentScreen();
        QTest::qWait(10);
    }

    // This instance's kept copy, where its record in the settings store
    // names one.
    std::optional<std::filesystem::path> keptCopy()
    {
        store.sync();
        store.beginGroup(QString::fromLatin1(kEndedSessionSettings));
        std::optional<std::filesystem::path> copy;
        for (const QString& key : store.childGroups())
            copy = store.value(key + QStringLiteral("/KeptFile")).toByteArray().toStdString();
        store.endGroup();
        return copy;
    }

    // The copy the program started on.
    QString herdFile;
};

} // namespace zorv::testing
