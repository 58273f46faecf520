/*
 * Checks a database chosen on the Feed Libraries tab and turns each failure into the message to
 * show. Both checks open the file read-only through the feed-library layer and return nothing when
 * the database passes. ValidateFeedLibrary returns a LibraryRefusal, which also tells the tab
 * whether to leave the entering state, and picks its message from the LibraryError condition.
 * TestOpenFeedLibrary returns only a message: "Password Required" when a password is still
 * missing, and otherwise a critical "Error Adding Library" notice carrying the error's number and
 * description.
 */
#include "screens/options/feed_library_validation_view.h"

#include "core/number_text.h"
#include "platform/feedlib/feed_library.h"
#include "platform/feedlib/library_error.h"
#include "platform/feedlib/library_fields.h"
#include "platform/feedlib/listed_library.h"

namespace zorv {
namespace {

using feedlib::LibraryAccess;
using feedlib::LibraryCondition;
using feedlib::LibraryError;

constexpr const char* kSugarField = "Sugar";

// Every notice offers only an OK button, with the Information icon unless one is given.
MessageRequest Notice(std::string text, const char* title, MessageIcon icon = MessageIcon::Information)
{
    return MessageRequest{std::move(text), title, icon, MessageButtons::OK, 1};
}

// Every refusal built here leaves the entering state; only the missing-field refusal in
// ValidateFeedLibrary stays.
LibraryRefusal Refusal(std::string text, const char* title)
{
    return LibraryRefusal{Notice(std::move(text), title), true};
}

// The library wants a password and none was typed.
bool PasswordMissing(const LibraryError& error, const std::string& password)
{
    return error.condition() == LibraryCondition::WrongPassword && password.empty();
}

LibraryRefusal RefusalFor(const LibraryError& error, const std::string& password)
{
    // This is checked before the switch, so a WrongPassword with an empty password gets "Password
    // Required", and the switch's WrongPassword case only gets a password that was typed.
    if (PasswordMissing(error, password))
        return Refusal(kPasswordRequiredText, kPasswordRequiredTitle);
    switch (error.condition()) {
    case LibraryCondition::WrongPassword:
        return Refusal(kInvalidPasswordText, kInvalidPasswordTitle);
    case LibraryCondition::NotAFeedLibrary:
        return Refusal(kUnrecognizedFormatText, kUnrecognizedFormatTitle);
    default:
        // Any other condition shows the engine's number and description as an unforeseen error.
        return Refusal(UnforeseenErrorText(error.number(), error.description()), kUnforeseenErrorTitle);
    }
}

} // namespace

std::string MissingFieldText(const std::string& field)
{
    return "This database does not have the " + field + " feed component, so does not qualify as a feed library.";
}

std::string UnforeseenErrorText(int number, const std::string& description)
{
    // Uses CRLF pairs to put a blank line between the parts.
    return "An unforseen error has occurred.  Please report this information to product support.\r\n\r\n"
           "Error Number :  " +
           std::to_string(number) + "\r\n\r\nError Description :  " + description;
}

std::string ErrorAddingLibraryText(int number, const std::string& description)
{
    // The number is formatted by PlainIntegerText, unlike the std::to_string used in
    // UnforeseenErrorText.
    return "Error Number :  " + PlainIntegerText(number) + "\rError Description :  " + description;
}

std::optional<LibraryRefusal> ValidateFeedLibrary(const std::filesystem::path& file,
                                                  const std::string& password,
                                                  const std::string& programPassword)
{
    // LibraryError is caught before ProgramError so its condition can pick the message; any other
    // ProgramError gets the unforeseen-error text.
    try {
        auto library = feedlib::OpenFeedLibrary(file, LibraryAccess::ReadOnly, password, programPassword);
        library->openTable();
        library->moveFirst();
        // The first missing field found names the refusal, and this refusal keeps the tab in the
        // entering state.
        if (const auto missing = feedlib::FirstMissingNeededField(library->fieldNames()))
            return LibraryRefusal{Notice(MissingFieldText(*missing), kInvalidDatabaseTitle), false};
        library->close();
        return std::nullopt;
    } catch (const LibraryError& error) {
        return RefusalFor(error, password);
    } catch (const ProgramError& error) {
        return Refusal(UnforeseenErrorText(error.number(), error.description()), kUnforeseenErrorTitle);
    }
}

std::optional<MessageRequest> TestOpenFeedLibrary(const std::filesystem::path& file,
                                                  const std::string& password,
                                                  const std::string& programPassword)
{
    try {
        auto library = feedlib::OpenFeedLibrary(file, LibraryAccess::ReadOnly, password, programPassword);
        library->openTable();
        // A table without "Sugar" gets the older-format notice, checked before any record is read.
        if (!library->hasField(kSugarField))
            return Notice(kOlderFormatText, kOlderFormatTitle);
        library->moveFirst();
        library->close();
        return std::nullopt;
    } catch (const ProgramError& error) {
        // A library that still wants a password when none was typed says so;
        // any other failure gives the engine's number and description.
        const auto* refused = dynamic_cast<const LibraryError*>(&error);
        // Only a LibraryError carries a condition; for any other ProgramError the cast gives null
        // and the general notice follows.
        if (refused != nullptr && PasswordMissing(*refused, password))
            return Notice(kPasswordRequiredText, kPasswordRequiredTitle);
        // This general notice uses the Critical icon, unlike the other notices in this file.
        return Notice(ErrorAddingLibraryText(error.number(), error.description()), kErrorAddingLibraryTitle,
                      MessageIcon::Critical);
    }
}

} // namespace zorv
