// The program's questions to the user as Qt windows: message boxes, the
// one-line input box and the open and save file dialogs. Every text the user
// reads is shown as plain text, never interpreted as markup.
#pragma once

#include "core/dialogs.h"

#include <QPointer>
#include <QWidget>

namespace zorv {

class QtDialogs : public Dialogs {
public:
    // The windows open over parent; without one, over the active window.
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}

    Answer message(const MessageRequest& request) override;
    std::optional<std::string> input(const InputRequest& request) override;
    std::optional<std::string> openFile(const FileRequest& request) override;
    std::optional<std::string> saveFile(const FileRequest& request) override;
    void stopAsking() override { asking_ = false; }
    void askAgain() override { asking_ = true; }

  private:
    QWidget* parent() const;
    std::optional<std::string> chooseFile(const FileRequest& request, bool save);

    QPointer<QWidget> parent_;
    bool asking_ = true;
};

// A message's text as a window shows it: line breaks written as CR LF or a
// lone CR become plain line breaks.
QString MessageText(const std::string& text);

} // namespace zorv
