// What the program asks of the user: message boxes, input boxes and file
// dialogs. The core talks to this interface only; the desktop implements it
// with Qt and tests answer it from a script.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zorv {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Answer { OK, Cancel, Yes, No, Retry, Abort, Ignore };

struct MessageRequest {
    std::string text;  // shown as plain text; lines separated by CR LF or LF
    std::string title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::OK;
    int defaultButton = 1; // 1 = first button, 2 = second, 3 = third
};

struct InputRequest {
    std::string prompt;
    std::string title;
    std::string defaultText;
    bool masked = false; // a password: the box shows no character typed
};

struct FileFilter {
    std::string name;    // "ZORV Animal Simulation Data Files"
    std::string pattern; // "*.zsim"; several patterns separated by ";"
};

struct FileRequest {
    std::string title;
    std::vector<FileFilter> filters;
    int filterIndex = 1; // 1-based filter shown first
    std::string initialFolder;
    std::string fileName;         // proposed name
    // Save dialogs: without the point; appended unless the name chosen ends
    // with it in any letter case (save_dialog.h).
    std::string defaultExtension;
    bool overwritePrompt = true;  // save dialogs: ask before replacing the file written
    bool fileMustExist = true;    // open dialogs
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer message(const MessageRequest& request) = 0;
    // The text entered, or no value when the user cancelled.
    virtual std::optional<std::string> input(const InputRequest& request) = 0;
    // The full path chosen, or no value when the user cancelled.
    virtual std::optional<std::string> openFile(const FileRequest& request) = 0;
    // The path to write, by the rule of save_dialog.h: the request's extension
    // is on it and the user has agreed to replace it if it exists.
    virtual std::optional<std::string> saveFile(const FileRequest& request) = 0;

    // No one is there to answer any more (the system is ending the
    // program, or a session manager saves the session): from now on nothing
    // shows, each message answers as closing
    // it would (ClosingAnswer), and input boxes and file dialogs come back
    // cancelled. Implementations that show anything override it.
    virtual void stopAsking() {}
    // Everything shows again (a session manager's save, which asks nothing,
    // is over).
    virtual void askAgain() {}

    // Shorthand for a message with an OK button.
    void inform(const std::string& text, const std::string& title, MessageIcon icon = MessageIcon::None)
    {
        message(MessageRequest{text, title, icon, MessageButtons::OK, 1});
    }
};

// What closing a message box (Escape, its close box) answers: Cancel, or No
// where it has no Cancel, or else its first button.
inline Answer ClosingAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OK:
        return Answer::OK;
    case MessageButtons::YesNo:
        return Answer::No;
    case MessageButtons::AbortRetryIgnore:
        return Answer::Abort;
    case MessageButtons::OKCancel:
    case MessageButtons::YesNoCancel:
    case MessageButtons::RetryCancel:
        break;
    }
    return Answer::Cancel;
}

} // namespace zorv
