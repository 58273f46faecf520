/*
 * Shows the program's messages, text prompts and open and save file choices as modal Qt dialogs
 * over parent_ or the active window. Each entry point first checks asking_: while it is false
 * nothing is shown, a message gets ClosingAnswer and the others give no value. Saving runs through
 * ChooseSavePath, which calls back into one QFileDialog for each path it tries. That callback is
 * where the dialog's selection and the extension are handled.
 */
#include "platform/dialogs/qt_dialogs.h"

#include "core/save_dialog.h"
#include "platform/dialogs/file_filters.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

#include <vector>

namespace zorv {
namespace {

const QString kOpenTitle = QStringLiteral("Open");
const QString kSaveTitle = QStringLiteral("Save As");

// Pairs a Qt button with the program's answer, so the clicked button can be mapped back.
struct ButtonChoice {
    QMessageBox::StandardButton button;
    Answer answer;
};

// A message's buttons in the order the program counts them for its default.
std::vector<ButtonChoice> ButtonsOf(MessageButtons buttons)
{
    // This order is the one defaultButton counts in, from 1.
    switch (buttons) {
    case MessageButtons::OK: return {{QMessageBox::Ok, Answer::OK}};
    case MessageButtons::OKCancel: return {{QMessageBox::Ok, Answer::OK}, {QMessageBox::Cancel, Answer::Cancel}};
    case MessageButtons::YesNo: return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
    case MessageButtons::YesNoCancel:
        return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}, {QMessageBox::Cancel, Answer::Cancel}};
    case MessageButtons::RetryCancel:
        return {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}};
    case MessageButtons::AbortRetryIgnore:
        return {{QMessageBox::Abort, Answer::Abort}, {QMessageBox::Retry, Answer::Retry},
                {QMessageBox::Ignore, Answer::Ignore}};
    }
    // A value outside the switch gets a lone OK.
    return {{QMessageBox::Ok, Answer::OK}};
}

QMessageBox::Icon IconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QString TitleOf(const std::string& title)
{
    return title.empty() ? QApplication::applicationName() : QString::fromStdString(title);
}

} // namespace

// CR LF is replaced before a lone CR, so "a\r\nb" becomes "a\nb"; in the other order it would
// become "a\n\nb", with an empty line.
QString MessageText(const std::string& text)
{
    QString out = QString::fromStdString(text);
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

QWidget* QtDialogs::parent() const
{
    return parent_ != nullptr ? parent_.data() : QApplication::activeWindow();
}

Answer QtDialogs::message(const MessageRequest& request)
{
    if (!asking_)
        return ClosingAnswer(request.buttons);
    QMessageBox box(parent());
    box.setWindowTitle(TitleOf(request.title));
    // Plain text keeps any markup in the message from being rendered.
    box.setTextFormat(Qt::PlainText);
    box.setText(MessageText(request.text));
    box.setIcon(IconOf(request.icon));

    const std::vector<ButtonChoice> choices = ButtonsOf(request.buttons);
    for (const ButtonChoice& choice : choices)
        box.addButton(choice.button);
    // defaultButton counts from 1, and 0 or a number past the buttons picks the first. YesNoCancel
    // with 2 defaults to No; with 5 it defaults to Yes.
    const std::size_t first = request.defaultButton >= 1 ? static_cast<std::size_t>(request.defaultButton - 1) : 0;
    box.setDefaultButton(choices[first < choices.size() ? first : 0].button);
    // Escape and the window's close button give the answer ClosingAnswer gives, the same one
    // returned while not asking.
    const Answer closed = ClosingAnswer(request.buttons);
    for (const ButtonChoice& choice : choices)
        if (choice.answer == closed)
            box.setEscapeButton(choice.button);

    box.exec();
    // A click that matches no listed button ends in the closing answer.
    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    for (const ButtonChoice& choice : choices)
        if (choice.button == clicked)
            return choice.answer;
    return closed;
}

std::optional<std::string> QtDialogs::input(const InputRequest& request)
{
    if (!asking_)
        return std::nullopt;
    QDialog dialog(parent());
    dialog.setWindowTitle(TitleOf(request.title));
    // The widgets are parented to the dialog, which deletes them along with itself; the answer is
    // read before the dialog leaves scope.
    auto* prompt = new QLabel(MessageText(request.prompt), &dialog);
    prompt->setObjectName(QStringLiteral("prompt"));
    prompt->setTextFormat(Qt::PlainText);
    prompt->setWordWrap(true);
    auto* answer = new QLineEdit(QString::fromStdString(request.defaultText), &dialog);
    answer->setObjectName(QStringLiteral("answer"));
    if (request.masked)
        answer->setEchoMode(QLineEdit::Password);
    // Selected so that typing replaces the default text.
    answer->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(prompt);
    layout->addWidget(answer);
    layout->addWidget(buttons);
    dialog.setMinimumWidth(360);
    // Cancel or closing gives no value, unlike an accepted empty answer, which gives an empty
    // string.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return answer->text().toStdString();
}

std::optional<std::string> QtDialogs::openFile(const FileRequest& request)
{
    return chooseFile(request, false);
}

std::optional<std::string> QtDialogs::saveFile(const FileRequest& request)
{
    return chooseFile(request, true);
}

std::optional<std::string> QtDialogs::chooseFile(const FileRequest& request, bool save)
{
    if (!asking_)
        return std::nullopt;
    // An empty title falls back to Open or Save As, not to the application name that TitleOf would
    // give.
    const QString title = request.title.empty() ? (save ? kSaveTitle : kOpenTitle) : TitleOf(request.title);
    QFileDialog dialog(parent(), title, QString::fromStdString(request.initialFolder));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Only an open with fileMustExist insists on an existing file.
    dialog.setFileMode(!save && request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = DialogNameFilters(request.filters);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1; an index out of range selects the first filter.
        const int index = request.filterIndex - 1;
        dialog.selectNameFilter(filters.value(index >= 0 && index < filters.size() ? index : 0));
    }
    if (!request.fileName.empty())
        dialog.selectFile(QString::fromStdString(request.fileName));
    // Gives the first selected path, or no value when cancelled or when nothing is selected.
    const auto choose = [&dialog]() -> std::optional<std::string> {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst().toStdString();
    };
    if (!save)
        return choose();
    // The dialog neither adds an extension nor asks before replacing a file:
    // the program's save rule does both, about the file it will write.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    FileRequest titled = request;
    // The copy carries the title the dialog shows, so ChooseSavePath gets the resolved title
    // rather than an empty one.
    titled.title = title.toStdString();
    std::optional<std::string> shown; // the last path asked about, shown again after a No
    return ChooseSavePath(*this, titled, [&]() -> std::optional<std::string> {
        if (shown)
            dialog.selectFile(QString::fromStdString(*shown));
        shown = choose();
        if (shown)
            shown = WithSaveExtension(*shown, request.defaultExtension);
        return shown;
    });
}

} // namespace zorv
