// What a data-file reader hands back: the records it read, or why it could
// not read them. Readers never install anything and never reach the error
// routine for the contents of a file; their callers decide what to show.
#pragma once

#include "core/program_error.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace zorv {

struct ReadError {
    enum class Kind {
        WrongFirstLine, // not a file or section of the kind asked for
        WrongLastLine,  // the closing line is not the kind's own
        Damaged,        // a line that does not convert, a file that ends early, a bad count, a repeated name
    };
    Kind kind = Kind::Damaged;
    int number = 0; // for Damaged: 13 conversion, 62 ends early, 6 overflow, 457 repeated name
    std::string description;

    static ReadError wrongFirstLine() { return {Kind::WrongFirstLine, 0, "Wrong first line"}; }
    static ReadError wrongLastLine() { return {Kind::WrongLastLine, 0, "Wrong last line"}; }
    static ReadError damaged(const ProgramError& e) { return {Kind::Damaged, e.number(), e.description()}; }
};

template <class T>
class ReadResult {
public:
    ReadResult(T value) : state_(std::move(value)) {}
    ReadResult(ReadError error) : state_(std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(state_); }
    const T& value() const { return std::get<0>(state_); }
    const ReadError& error() const { return std::get<1>(state_); }

private:
    std::variant<T, ReadError> state_;
};

// Runs a reader body that signals damaged contents by throwing ProgramError
// (the line reader does: 13, 62, 6; the keyed collections: 457) and turns
// such an error into a Damaged result.
template <class T, class Body>
ReadResult<T> ReadGuarded(Body&& body)
{
    try {
        return body();
    } catch (const ProgramError& e) {
        return ReadError::damaged(e);
    }
}

} // namespace zorv
