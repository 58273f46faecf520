// Dialogs answered from a script, recording every question asked: what tests
// hand to code that talks to the user.
#pragma once

#include "core/dialogs.h"
#include "core/save_dialog.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorv::testing {

class ScriptedDialogs : public Dialogs {
public:
    struct Asked {
        enum class Kind { Message, Input, OpenFile, SaveFile } kind;
        MessageRequest message;
        InputRequest input;
        FileRequest file;

        // The title of the box asked.
        const std::string& title() const
        {
            switch (kind) {
            case Kind::Message:
                return message.title;
            case Kind::Input:
                return input.title;
            case Kind::OpenFile:
            case Kind::SaveFile:
                break;
            }
            return file.title;
        }
    };

    // Answers are taken in order, each by the kind of question that comes.
    void answerMessage(Answer a) { messages_.push_back(a); }
    void answerInput(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }
    void answerOpen(std::optional<std::string> path) { opens_.push_back(std::move(path)); }
    void answerSave(std::optional<std::string> path) { saves_.push_back(std::move(path)); }

    Answer message(const MessageRequest& request) override
    {
        if (!asking_) {
            unanswered.push_back({Asked::Kind::Message, request, {}, {}});
            return ClosingAnswer(request.buttons);
        }
        asked.push_back({Asked::Kind::Message, request, {}, {}});
        showing(asked.back());
        if (messages_.empty())
            return answerAsClosing ? ClosingAnswer(request.buttons) : FirstButton(request.buttons);
        const Answer a = messages_.front();
        messages_.pop_front();
        return a;
    }
    std::optional<std::string> input(const InputRequest& request) override
    {
        if (!asking_) {
            unanswered.push_back({Asked::Kind::Input, {}, request, {}});
            return std::nullopt;
        }
        asked.push_back({Asked::Kind::Input, {}, request, {}});
        showing(asked.back());
        return take(inputs_);
    }
    std::optional<std::string> openFile(const FileRequest& request) override
    {
        if (!asking_) {
            unanswered.push_back({Asked::Kind::OpenFile, {}, {}, request});
            return std::nullopt;
        }
        asked.push_back({Asked::Kind::OpenFile, {}, {}, request});
        showing(asked.back());
        return take(opens_);
    }
    // The scripted name is what the user typed: the program's save rule
    // applies to it, the question before replacing a file included (answered
    // from the script; No takes the next scripted name).
    std::optional<std::string> saveFile(const FileRequest& request) override
    {
        if (!asking_) {
            unanswered.push_back({Asked::Kind::SaveFile, {}, {}, request});
            return std::nullopt;
        }
        asked.push_back({Asked::Kind::SaveFile, {}, {}, request});
        showing(asked.back());
        return ChooseSavePath(*this, request, [this] { return take(saves_); });
    }

    // The messages shown and the input boxes asked so far, in order.
    std::vector<MessageRequest> messages() const { return askedOf(Asked::Kind::Message, &Asked::message); }
    std::vector<InputRequest> inputs() const { return askedOf(Asked::Kind::Input, &Asked::input); }
    bool allAnswersUsed() const
    {
        return messages_.empty() && inputs_.empty() && opens_.empty() && saves_.empty();
    }

    // After stopAsking nothing is asked: what would have been is kept in
    // unanswered and answered as the program's own dialogs answer then.
    void stopAsking() override { asking_ = false; }
    bool stoppedAsking() const { return !asking_; }
    // The program's next start, with these dialogs, or the end of a
    // session manager's save: they ask again.
    void askAgain() override { asking_ = true; }

    std::vector<Asked> asked;
    std::vector<Asked> unanswered;
    // Runs while a question asked stands open, before it is answered: what
    // happens meanwhile in the program (a real dialog turns the event loop).
    std::function<void(const Asked&)> whileOpen;
    // A message without a scripted answer is answered as closing it would
    // (Esc), rather than by its first button.
    bool answerAsClosing = false;

private:
    void showing(Asked question) // a copy: the hook may ask more
    {
        if (whileOpen)
            whileOpen(question);
    }
    template <class Request>
    std::vector<Request> askedOf(Asked::Kind kind, Request Asked::*request) const
    {
        std::vector<Request> out;
        for (const auto& a : asked)
            if (a.kind == kind)
                out.push_back(a.*request);
        return out;
    }
    static Answer FirstButton(MessageButtons b)
    {
        switch (b) {
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel: return Answer::Yes;
        case MessageButtons::RetryCancel: return Answer::Retry;
        case MessageButtons::AbortRetryIgnore: return Answer::Abort;
        default: return Answer::OK;
        }
    }
    static std::optional<std::string> take(std::deque<std::optional<std::string>>& q)
    {
        if (q.empty())
            return std::nullopt;
        auto v = std::move(q.front());
        q.pop_front();
        return v;
    }

    bool asking_ = true;
    std::deque<Answer> messages_;
    std::deque<std::optional<std::string>> inputs_;
    std::deque<std::optional<std::string>> opens_;
    std::deque<std::optional<std::string>> saves_;
};

} // namespace zorv::testing
