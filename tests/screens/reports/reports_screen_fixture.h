// The main window with the Reports screen, over a copy of a simulation of
// tests/data, with a printer the system knows ("Office Printer") whose
// accepted prints go to PDF files in the scratch folder.
#pragma once

#include "platform/document/layout/text_dump.h"
#include "screens/reports/reports_screen.h"
#include "shell/report_output.h"
#include "shell/shell_fixture.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace zorv::testing {

class ReportsScreenTest : public ShellTest {
  protected:
    ReportsScreenTest()
    {
        factories.reports = MakeReportsScreen;
        printDialogs.printers = {QStringLiteral("Office Printer")};
        printDialogs.outputFolder = folder.filePath(QStringLiteral("prints"));
        QDir().mkpath(printDialogs.outputFolder);
        QDir().mkpath(folder.filePath(QStringLiteral("documents")));
    }

    // Starts the program on a copy of the file, makes `current` the current
    // group, applies `settings` (the program has read its own by then) and
    // moves to the Reports screen.
    void startOn(const char* file, const std::string& current, const std::function<void()>& settings = {})
    {
        const QString copy = folder.filePath(QString::fromLatin1(file));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZORV_TEST_DATA_DIR "/") + QString::fromLatin1(file), copy));
        StartOptions options;
        options.commandLineFile = copy.toStdString();
        start(options);
        ASSERT_GT(sim.AnimalGroupsCollection.size(), 0);
        sim.CurrentGroupName = current;
        if (settings)
            settings();
        window->MoveTo("Reports");
        ASSERT_TRUE(sim.OnReportsScreen);
    }

    ReportsScreen& screen() { return static_cast<ReportsScreen&>(window->ScreenOf(ScreenKind::Reports)); }

    void clickButton(const char* objectName)
    {
        QPushButton* b = screen().button(objectName);
        ASSERT_NE(b, nullptr) << objectName;
        b->click();
    }

    static std::vector<std::string> Items(const QListWidget* list)
    {
        std::vector<std::string> items;
        for (int i = 0; i < list->count(); ++i)
            items.push_back(list->item(i)->text().toStdString());
        return items;
    }
    static std::vector<std::string> Ticked(const QListWidget* list)
    {
        std::vector<std::string> items;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                items.push_back(list->item(i)->text().toStdString());
        return items;
    }
    // Ticks the named items and unticks the others.
    static void TickOnly(QListWidget* list, const std::vector<std::string>& names)
    {
        for (int i = 0; i < list->count(); ++i) {
            const std::string text = list->item(i)->text().toStdString();
            bool on = false;
            for (const std::string& n : names)
                on = on || n == text;
            list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }

    // The report's text without its header and footer lines (their date and
    // time move on between two renderings).
    static std::string Dump(const LaidOutDocument& doc)
    {
        TextDumpOptions options;
        options.headers = false;
        return TextDump(doc, options);
    }

    static void WriteFile(const std::string& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

} // namespace zorv::testing
