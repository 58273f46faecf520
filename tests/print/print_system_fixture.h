// A screen's test fixture printing through the system's print service: the
// scripted print dialog offers the printers of the scheduler that the print
// tests' fixture started, and a test fails (it is not skipped) when that
// scheduler cannot be reached. For a user who is not root, for whom no such
// scheduler can start, the test is skipped and says why. Every test starts
// with both queues empty.
#pragma once

#include "platform/document/layout/laid_out_document.h"
#include "print/print_queue.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zorv::testing {

template <class ScreenTest> class PrintSystemTest : public ScreenTest {
  protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (const QString reason = PrintQueues::skipReason(); !reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        const QString problem = PrintQueues::problem();
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        this->printDialogs.printers.clear();
        this->printDialogs.outputFolder.clear();
        this->printDialogs.systemPrinters = true;
        for (const QString& queue : {kDefaultQueue, kSecondQueue})
            PrintQueues::clear(queue);
    }

    // The pages the queue printed for the one job sent to it (none, with a
    // failure that says why, when it printed nothing).
    static std::vector<PrintedPage> PrintedOn(const QString& queue)
    {
        QString why;
        const auto pdf = PrintQueues::printed(queue, why);
        if (!pdf) {
            ADD_FAILURE() << queue.toStdString() << ": " << why.toStdString();
            return {};
        }
        std::vector<PrintedPage> pages = ReadPrintedPages(*pdf, why);
        if (pages.empty())
            ADD_FAILURE() << why.toStdString();
        PrintQueues::clear(queue);
        return pages;
    }
    static bool NothingPrintedOn(const QString& queue)
    {
        return QDir(PrintQueues::outputFolder(queue)).entryList(QDir::Files).isEmpty();
    }
};

// The printed pages are the report's: as many pages as the preview has, each
// in its orientation, each with its header and footer texts.
inline void ExpectPrintedAs(const std::vector<PrintedPage>& printed, const LaidOutDocument& doc)
{
    ASSERT_EQ(printed.size(), doc.pages.size());
    for (std::size_t i = 0; i < printed.size(); ++i) {
        const LaidOutPage& page = doc.pages[i];
        const int number = static_cast<int>(i) + 1;
        SCOPED_TRACE("page " + std::to_string(number));
        EXPECT_EQ(printed[i].landscape(), page.orientation == Orientation::Landscape)
            << printed[i].width << " x " << printed[i].height << ", /Rotate " << printed[i].rotate;
        for (const HeaderLine* line : {&page.header, &page.footer}) {
            for (const HeaderPart* part : {&line->left, &line->centre, &line->right}) {
                const std::string text = part->textOnPage(number);
                if (!text.empty()) {
                    EXPECT_TRUE(printed[i].shows(text)) << '"' << text << "\" is not on the page: " << printed[i].text;
                }
            }
        }
    }
}

// Pages of one paper size, in points, whichever way they are turned.
inline bool OnPaper(const PrintedPage& page, double width, double height)
{
    const auto near = [](double a, double b) { return a > b - 1 && a < b + 1; };
    return (near(page.width, width) && near(page.height, height)) ||
           (near(page.width, height) && near(page.height, width));
}

// The user's choices in the print system's own dialogs, as steps for
// AnswerModals: a paper size the queue offers and an orientation in the page
// set-up dialog, a queue in the print dialog; each then accepts its dialog.
// A choice the dialog does not offer is a failure, and the dialog is
// cancelled.
inline std::function<void(QWidget*)> ChooseInPageSetup(QPageSize::PageSizeId paper,
                                                       QPageLayout::Orientation orientation)
{
    return [paper, orientation](QWidget* window) {
        auto* dialog = qobject_cast<QDialog*>(window);
        auto* sizes = window->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        auto* turn = window->findChild<QRadioButton*>(
            orientation == QPageLayout::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
        if (dialog == nullptr || sizes == nullptr || turn == nullptr) {
            ADD_FAILURE() << "not the page set-up dialog: " << window->metaObject()->className();
            window->close();
            return;
        }
        int chosen = -1;
        for (int i = 0; i < sizes->count(); ++i) {
            if (sizes->itemData(i).value<QPageSize>().id() == paper)
                chosen = i;
        }
        if (chosen < 0) {
            ADD_FAILURE() << QPageSize::name(paper).toStdString() << " is not offered";
            dialog->reject();
            return;
        }
        sizes->setCurrentIndex(chosen);
        turn->click();
        dialog->accept();
    };
}

inline std::function<void(QWidget*)> ChooseInPrintDialog(const QString& queue)
{
    return [queue](QWidget* window) {
        auto* dialog = qobject_cast<QDialog*>(window);
        auto* printers = window->findChild<QComboBox*>(QStringLiteral("printers"));
        if (dialog == nullptr || printers == nullptr) {
            ADD_FAILURE() << "not the print dialog: " << window->metaObject()->className();
            window->close();
            return;
        }
        const int index = printers->findText(queue);
        if (index < 0) {
            ADD_FAILURE() << queue.toStdString() << " is not offered";
            dialog->reject();
            return;
        }
        printers->setCurrentIndex(index);
        dialog->accept();
    };
}

} // namespace zorv::testing
