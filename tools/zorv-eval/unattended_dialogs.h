// The dialogs of a run without a window: every message box is answered with
// its first button (OK to "Begin Optimizer?"), and no input box or file
// dialog is ever answered.
#pragma once

#include "core/dialogs.h"

#include <optional>
#include <string>

namespace zorv {

class UnattendedDialogs final : public Dialogs {
  public:
    Answer message(const MessageRequest& request) override
    {
        switch (request.buttons) {
        case MessageButtons::OK:
        case MessageButtons::OKCancel:
            return Answer::OK;
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel:
            return Answer::Yes;
        case MessageButtons::RetryCancel:
            return Answer::Retry;
        case MessageButtons::AbortRetryIgnore:
            return Answer::Abort;
        }
        return Answer::OK;
    }
    std::optional<std::string> input(const InputRequest&) override { return std::nullopt; }
    std::optional<std::string> openFile(const FileRequest&) override { return std::nullopt; }
    std::optional<std::string> saveFile(const FileRequest&) override { return std::nullopt; }
};

} // namespace zorv
