// The checks a database chosen on the Feed Libraries tab passes before it
// joins the list of feed libraries, each with the message that tells the
// user why a database is refused. Both open the file for exclusive use,
// read-only, with the password typed; with none typed, a database that wants
// one is tried with the program's own password (programPassword), as every
// open of a listed library is. The passwords are handed to the feed-library
// layer and appear in no message.
#pragma once

#include "core/dialogs.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zorv {

// Why a database does not qualify, and whether the tab then leaves the
// entering of a new library (every refusal but a missing required field).
struct LibraryRefusal {
    MessageRequest message;
    bool leaveEntering = true;
};

// The full check: the table "Feed Library" opens, has a first record and
// has the 80 fields a library needs (a Null value passes). None when the
// database qualifies.
std::optional<LibraryRefusal> ValidateFeedLibrary(const std::filesystem::path& file,
                                                  const std::string& password,
                                                  const std::string& programPassword);

// Add Library's test open: the database opens, its table has the field
// "Sugar" of the current format (whatever its value) and a first record.
// None when it passes; else the message to show: "Password Required" for a
// database that still wants a password when none was typed.
std::optional<MessageRequest> TestOpenFeedLibrary(const std::filesystem::path& file,
                                                  const std::string& password,
                                                  const std::string& programPassword);

inline constexpr const char* kInvalidDatabaseTitle = "Invalid Database";
inline constexpr const char* kInvalidPasswordTitle = "Invalid Password";
inline constexpr const char* kInvalidPasswordText =
    "The password you provided was incorrect.\r\n\r\n"
    "Please try adding this library to your list again with the proper password.";
inline constexpr const char* kPasswordRequiredTitle = "Password Required";
inline constexpr const char* kPasswordRequiredText =
    "This database requires a password to gain access.\r\n\r\nPlease try adding the library again.";
inline constexpr const char* kUnrecognizedFormatTitle = "Unrecognized Database Format";
inline constexpr const char* kUnrecognizedFormatText =
    "The feed library you are trying to import is not a ZORV feed library database.\r\n"
    "Therefore it cannot be imported into the program.";
inline constexpr const char* kUnforeseenErrorTitle = "Unforseen Error";
inline constexpr const char* kOlderFormatTitle = "Invalid Feed Library File";
inline constexpr const char* kOlderFormatText =
    "This Feed Library is in VARNO v. 4.0 format and cannot be accessed.\r\n\r\n"
    "Please consult the Online Help for instructions on converting your feeds to v. 5.0 format.";
inline constexpr const char* kErrorAddingLibraryTitle = "Error Adding Library";

// "This database does not have the <field> feed component, so does not
// qualify as a feed library."
std::string MissingFieldText(const std::string& field);
// The message of an error nobody foresaw, with the engine's number and
// description.
std::string UnforeseenErrorText(int number, const std::string& description);
// "Error Number :   <number>" CR "Error Description :  <description>".
std::string ErrorAddingLibraryText(int number, const std::string& description);

} // namespace zorv
