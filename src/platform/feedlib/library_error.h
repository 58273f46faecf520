// What can go wrong with a feed-library database, told apart the way the
// program's messages need it. A LibraryError is a ProgramError, so one that
// nobody expects reaches the error routine with the engine's own number and
// description.
#pragma once

#include "core/program_error.h"

#include <string>

namespace zorv::feedlib {

enum class LibraryCondition {
    FileNotFound,    // no file at that path (opening never creates one)
    WrongPassword,   // the library is protected and the password is wrong or missing
    NotAFeedLibrary, // not a database of a recognised format, or a damaged one
    InUse,           // another window or program holds the library open
    NoSuchTable,     // the database has no table "Feed Library"
    NoCurrentRecord, // an empty table, or a move past the last record
    NoSuchField,     // the table has no field of that name
    ReadOnly,        // a change to a library opened read-only
    NotEditing,      // a value written or stored without Edit or AddNew first
    Closed,          // the library is already closed
    EngineFailure,   // anything else the database engine reports
};

class LibraryError : public ProgramError {
public:
    LibraryError(LibraryCondition condition, int engineNumber, std::string description)
        : ProgramError(engineNumber, std::move(description)), condition_(condition)
    {
    }

    LibraryCondition condition() const { return condition_; }

private:
    LibraryCondition condition_;
};

} // namespace zorv::feedlib
