// The program's questions: answered from a script in tests, and shown by the
// Qt windows with their titles, icons, buttons and plain text.
#include "platform/dialogs/file_filters.h"
#include "platform/dialogs/qt_dialogs.h"

#include "common/scripted_dialogs.h"
#include "common/widget_test_support.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::ScriptedDialogs;
using testing::WhenModalOpens;

// What closing the program asks when auto-save is off: save first, leave
// without saving, or stay.
enum class ExitChoice { SaveThenExit, Exit, Stay };

// The request's last field is the 1-based default button, here Yes, the first of Yes, No, Cancel.
ExitChoice AskBeforeExit(Dialogs& dialogs, const std::string& simulation)
{
    const Answer answer = dialogs.message({"Save changes to " + simulation + " before exiting?", "Exit ZORV",
                                           MessageIcon::Question, MessageButtons::YesNoCancel, 1});
    // Only Yes saves and only No exits; Cancel, or any other answer, keeps the program open.
    return answer == Answer::Yes ? ExitChoice::SaveThenExit : answer == Answer::No ? ExitChoice::Exit : ExitChoice::Stay;
}

// Types a name into the shown dialog's file-name box and presses Save.
// selectFile would not do: once the box has the focus, which it takes at a
// moment of its own after the dialog shows, selectFile leaves it alone and
// the dialog then opens its folder instead of saving.
void TypeFileNameAndSave(QFileDialog* dialog, const QString& name)
{
    // The box is found by its object name, so this works only with the Qt-drawn dialog; if it is
    // missing, ASSERT_NE fails the test and returns at once.
    auto* box = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(box, nullptr);
    box->setText(name);
    // accept is virtual, so the file dialog's own accept handling runs and reads the typed name.
    static_cast<QDialog*>(dialog)->accept(); // as the Save button does
}

// Scripted answers are used in the order they were queued: No gives Exit, then Cancel gives Stay.
TEST(ScriptedDialogs, AnswersAYesNoCancelQuestionAndRecordsIt)
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(Answer::No);
    dialogs.answerMessage(Answer::Cancel);
    EXPECT_EQ(AskBeforeExit(dialogs, "Herd.zsim"), ExitChoice::Exit);
    EXPECT_EQ(AskBeforeExit(dialogs, "Herd.zsim"), ExitChoice::Stay);
    EXPECT_TRUE(dialogs.allAnswersUsed());
    ASSERT_EQ(dialogs.messages().size(), 2u);
    // Each request is recorded as it was asked, so the first one can be checked for its text,
    // title, icon and buttons.
    const MessageRequest asked = dialogs.messages()[0];
    EXPECT_EQ(asked.text, "Save changes to Herd.zsim before exiting?");
    EXPECT_EQ(asked.title, "Exit ZORV");
    EXPECT_EQ(asked.icon, MessageIcon::Question);
    EXPECT_EQ(asked.buttons, MessageButtons::YesNoCancel);
    // Without a scripted answer the first button answers.
    EXPECT_EQ(AskBeforeExit(dialogs, "Herd.zsim"), ExitChoice::SaveThenExit);
}

QMessageBox* Box(QWidget* modal)
{
    // qobject_cast gives null when the modal is not a message box; callers use the result at once,
    // so they expect a message box at that point.
    return qobject_cast<QMessageBox*>(modal);
}

TEST(QtDialogs, AMessageBoxShowsPlainTextTitleIconAndTheButtonsAsked)
{
    QtDialogs dialogs;
    QString title, text;
    // Each value starts at one the checks reject, so if the callback never runs, the test fails.
    Qt::TextFormat format = Qt::RichText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool noIsDefault = false;
    int buttons = 0;
    // The callback runs on the next modal window, while dialogs.message below is still waiting for
    // its answer.
    WhenModalOpens([&](QWidget* modal) {
        QMessageBox* box = Box(modal);
        title = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        // The cast makes the types match: defaultButton returns a QPushButton and button returns a
        // QAbstractButton.
        noIsDefault = static_cast<QAbstractButton*>(box->defaultButton()) == box->button(QMessageBox::No);
        box->button(QMessageBox::Cancel)->click();
    });
    // The markup and the lone \r or \r\n breaks test the text handling: breaks become \n and the
    // tags stay as literal characters. Default 2 is No, the second of Yes, No, Cancel.
    const Answer answer = dialogs.message({"Feed <b>Corn</b> & Hay\r\nline two\rline three", "Cannot Rename",
                                           MessageIcon::Critical, MessageButtons::YesNoCancel, 2});
    EXPECT_EQ(answer, Answer::Cancel);
    EXPECT_EQ(title, "Cannot Rename");
    EXPECT_EQ(text, "Feed <b>Corn</b> & Hay\nline two\nline three");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, 3);
    EXPECT_TRUE(noIsDefault) << "the second button of Yes, No, Cancel";
}

TEST(QtDialogs, EscapeAnswersCancelOrNoWhereThereIsNoCancel)
{
    struct Case {
        MessageButtons buttons;
        Answer escaped;
    };
    const Case cases[] = {
        {MessageButtons::YesNoCancel, Answer::Cancel},
        {MessageButtons::YesNo, Answer::No},
        {MessageButtons::OKCancel, Answer::Cancel},
        {MessageButtons::OK, Answer::OK},
        {MessageButtons::RetryCancel, Answer::Cancel},
    };
    QtDialogs dialogs;
    for (const Case& c : cases) {
        // A fresh callback is needed for each case, because each message opens its own modal.
        WhenModalOpens([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        EXPECT_EQ(dialogs.message({"Continue?", "Update Data", MessageIcon::Question, c.buttons, 1}), c.escaped);
        // ClosingAnswer must give the same answer that Escape gives, without showing anything;
        // with OK alone, that answer is OK.
        EXPECT_EQ(ClosingAnswer(c.buttons), c.escaped);
    }
    // A click answers with its own button.
    WhenModalOpens([](QWidget* modal) { Box(modal)->button(QMessageBox::Retry)->click(); });
    // Abort, Retry, Ignore is not in the Escape table; a click on Retry returns Retry.
    EXPECT_EQ(dialogs.message({"Again?", "Disk", MessageIcon::Exclamation, MessageButtons::AbortRetryIgnore, 1}),
              Answer::Retry);
}

// No one is there to answer any more (the system ends the program):
// nothing shows, each message takes the answer Escape gives it, and the
// input box and the file dialogs come back cancelled.
TEST(QtDialogs, AfterStopAskingNothingShows)
{
    QtDialogs dialogs;
    dialogs.stopAsking();
    // A window that shows all the same is recorded and closed, so that the
    // test ends.
    int shown = 0;
    // The timer checks every 5 ms for an active modal dialog and rejects it. A window shown by
    // mistake is then counted instead of blocking the test forever.
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++shown;
            modal->reject();
        }
    });
    watch.start();
    for (const MessageButtons buttons : {MessageButtons::OK, MessageButtons::OKCancel, MessageButtons::YesNo,
                                         MessageButtons::YesNoCancel, MessageButtons::RetryCancel,
                                         MessageButtons::AbortRetryIgnore}) {
        // With nothing shown, every set of buttons must take the answer that ClosingAnswer gives.
        EXPECT_EQ(dialogs.message({"Continue?", "Update Data", MessageIcon::Question, buttons, 1}),
                  ClosingAnswer(buttons));
    }
    // The input request's fields are the prompt, the title and the default text.
    EXPECT_EQ(dialogs.input({"Name?", "Rename", "Herd"}), std::nullopt);
    FileRequest request;
    request.title = "Load Simulation";
    EXPECT_EQ(dialogs.openFile(request), std::nullopt);
    EXPECT_EQ(dialogs.saveFile(request), std::nullopt);
    // Any window the timer closed would have raised this count.
    EXPECT_EQ(shown, 0);
}

TEST(QtDialogs, TheInputBoxReturnsTheAnswerOrNothingOnCancel)
{
    QtDialogs dialogs;
    QString prompt;
    Qt::TextFormat format = Qt::RichText;
    WhenModalOpens([&](QWidget* modal) {
        // Both widgets are found by their object names, prompt and answer.
        auto* label = modal->findChild<QLabel*>("prompt");
        prompt = label->text();
        format = label->textFormat();
        auto* answer = modal->findChild<QLineEdit*>("answer");
        // The angle brackets come back unchanged, and the prompt is plain text, so no markup is
        // read.
        answer->setText("Dairy <Mix>");
        qobject_cast<QDialog*>(modal)->accept();
    });
    EXPECT_EQ(dialogs.input({"Enter the name of the mix you wish to create.", "Define New Mix", ""}), "Dairy <Mix>");
    EXPECT_EQ(prompt, "Enter the name of the mix you wish to create.");
    EXPECT_EQ(format, Qt::PlainText);

    WhenModalOpens([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    // Cancelling gives no answer, even though the request has the default "1".
    EXPECT_EQ(dialogs.input({"How many kg?", "Create Min/Vit Feed", "1"}), std::nullopt);
}

TEST(QtDialogs, TheSaveDialogStartsWhereAskedAndAddsTheDefaultExtension)
{
    // The folder and its contents are removed when this object leaves scope.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QtDialogs dialogs;
    QStringList filters;
    QString selectedFilter;
    QString directory;
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        filters = dialog->nameFilters();
        selectedFilter = dialog->selectedNameFilter();
        directory = dialog->directory().absolutePath();
        TypeFileNameAndSave(dialog, "Herd");
    });
    FileRequest request;
    // Each filter pairs a name with its pattern. filterIndex is 1-based, so 2 selects the
    // simulation files.
    request.filters = {{"All Files (*.*)", "*.*"}, {"ZORV Animal Simulation Data Files", "*.zsim"}};
    request.filterIndex = 2;
    request.initialFolder = folder.path().toStdString();
    request.defaultExtension = "zsim";
    const auto chosen = dialogs.saveFile(request);
    ASSERT_TRUE(chosen.has_value());
    // The typed "Herd" has no extension, so the default "zsim" is added and the name is joined to
    // the starting folder.
    EXPECT_EQ(QString::fromStdString(*chosen), QDir(folder.path()).filePath("Herd.zsim"));
    // The name's "(*.*)" becomes "(*)", and the second name gets its pattern added in parentheses.
    EXPECT_EQ(filters, (QStringList{"All Files (*)", "ZORV Animal Simulation Data Files (*.zsim)"}));
    EXPECT_EQ(selectedFilter, "ZORV Animal Simulation Data Files (*.zsim)");
    EXPECT_EQ(directory, QDir(folder.path()).absolutePath());

    WhenModalOpens([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    // The same request passed to openFile is rejected and gives nothing.
    EXPECT_EQ(dialogs.openFile(request), std::nullopt);
}

TEST(FileFilters, NamesCarryTheirPatternsOnce)
{
    const std::vector<FileFilter> filters = {
        {"All Files (*.*)", "*.*"},
        {"Rich Text Format", "*.rtf"},
        {"Feed Libraries (*.mdb)", "*.mdb"},
        {"ZORV or VARNO Simulations", "*.zsim;*.vsm"},
        {"Anything", ""},
    };
    // A pattern the name already shows is not added again. "*.*" and an empty pattern both become
    // "*", and ";" between patterns becomes a blank.
    EXPECT_EQ(DialogNameFilters(filters), (QStringList{"All Files (*)", "Rich Text Format (*.rtf)",
                                                        "Feed Libraries (*.mdb)",
                                                        "ZORV or VARNO Simulations (*.zsim *.vsm)", "Anything (*)"}));
}

// The Qt dialog follows the program's save rule: the question before
// replacing a file names the file that will be written, though the user typed
// no extension; No shows the dialog again with that name, Yes writes it.
TEST(QtDialogs, TheSaveDialogAsksAboutTheFileItWillWrite)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // An empty Herd.zsim already in the folder makes saving "Herd" ask about replacing it.
    QFile existing(QDir(folder.path()).filePath("Herd.zsim"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QtDialogs dialogs;
    FileRequest request;
    request.title = "Save Simulation";
    request.initialFolder = folder.path().toStdString();
    request.defaultExtension = "zsim";
    const auto typeHerd = [](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        TypeFileNameAndSave(dialog, "Herd");
    };

    QString question, questionTitle, shownAgain;
    // The callbacks answer the modals in the order they open: the save dialog, the replace
    // question, then the save dialog shown again.
    testing::AnswerModals({
        typeHerd,
        [&](QWidget* modal) {
            question = Box(modal)->text();
            questionTitle = Box(modal)->windowTitle();
            Box(modal)->button(QMessageBox::No)->click();
        },
        [&](QWidget* modal) {
            // selectedFiles().value(0) gives an empty string if nothing is selected, which the
            // file-name check would then reject.
            shownAgain = qobject_cast<QFileDialog*>(modal)->selectedFiles().value(0);
            qobject_cast<QDialog*>(modal)->reject();
        },
    });
    // Rejecting the dialog the second time it shows ends the whole save with no file.
    EXPECT_EQ(dialogs.saveFile(request), std::nullopt);
    EXPECT_EQ(question, "Herd.zsim already exists.\nDo you want to replace it?");
    // The question takes its title from the request.
    EXPECT_EQ(questionTitle, "Save Simulation");
    EXPECT_EQ(QFileInfo(shownAgain).fileName(), "Herd.zsim");

    // Answering Yes lets the save return the existing file's path.
    testing::AnswerModals({typeHerd, [](QWidget* modal) { Box(modal)->button(QMessageBox::Yes)->click(); }});
    const auto chosen = dialogs.saveFile(request);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QString::fromStdString(*chosen), QDir(folder.path()).filePath("Herd.zsim"));
}

TEST(QtDialogs, AMaskedInputBoxShowsNoCharacterTyped)
{
    QtDialogs dialogs;
    // Each mode starts at the opposite of the expected one, so the checks fail if a callback did
    // not run.
    QLineEdit::EchoMode plain = QLineEdit::NoEcho, masked = QLineEdit::Normal;
    WhenModalOpens([&](QWidget* modal) {
        plain = modal->findChild<QLineEdit*>("answer")->echoMode();
        qobject_cast<QDialog*>(modal)->accept();
    });
    // Accepting without typing returns the default text.
    EXPECT_EQ(dialogs.input({"Name?", "Create Mix", "Mix"}), "Mix");
    WhenModalOpens([&](QWidget* modal) {
        auto* answer = modal->findChild<QLineEdit*>("answer");
        masked = answer->echoMode();
        answer->setText("pw");
        qobject_cast<QDialog*>(modal)->accept();
    });
    // The fourth field asks for a masked box, which the checks below see as Password echo mode.
    EXPECT_EQ(dialogs.input({"Enter Database Password", "Password Entry", "", true}), "pw");
    EXPECT_EQ(plain, QLineEdit::Normal);
    EXPECT_EQ(masked, QLineEdit::Password);
}

} // namespace
} // namespace zorv
