// Errors that reach the error routine carry the numbers the program has always
// reported, so a message and a log line read the same whatever raised them.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace zorv {

namespace ErrorNumber {
inline constexpr int InvalidProcedureCall = 5; // also: a key missing from a collection
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13; // a line or cell that does not convert
inline constexpr int FileNotFound = 53;
inline constexpr int DeviceIOError = 57;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEndOfFile = 62;
inline constexpr int PermissionDenied = 70;
inline constexpr int DiskNotReady = 71;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int InvalidUseOfNull = 94; // a Null database value read as text or number
inline constexpr int KeyAlreadyExists = 457;
} // namespace ErrorNumber

// The standard description of an error number ("Overflow", "File not found").
std::string ErrorDescription(int number);

class ProgramError : public std::runtime_error {
public:
    ProgramError(int number, std::string description)
        : std::runtime_error(description), number_(number), description_(std::move(description))
    {
    }
    explicit ProgramError(int number) : ProgramError(number, ErrorDescription(number)) {}

    int number() const { return number_; }
    const std::string& description() const { return description_; }

    // Where the error was trapped: the module and procedure the message names.
    const std::string& module() const { return module_; }
    const std::string& procedure() const { return procedure_; }
    bool hasLocation() const { return !procedure_.empty(); }
    void setLocation(std::string module, std::string procedure)
    {
        module_ = std::move(module);
        procedure_ = std::move(procedure);
    }

private:
    int number_;
    std::string description_;
    std::string module_;
    std::string procedure_;
};

// Runs body as the procedure `procedure` of `module`: an error that leaves it
// without a location is given this one, so the error routine names the
// innermost procedure that trapped it. Errors a procedure expects are handled
// inside body; everything else propagates to the event handler, which hands it
// to the error routine.
template <class Body>
decltype(auto) Trapped(const char* module, const char* procedure, Body&& body)
{
    try {
        return body();
    } catch (ProgramError& e) {
        if (!e.hasLocation())
            e.setLocation(module, procedure);
        throw;
    } catch (const std::bad_alloc&) {
        ProgramError e(ErrorNumber::OutOfMemory);
        e.setLocation(module, procedure);
        throw e;
    } catch (const std::exception& other) {
        ProgramError e(ErrorNumber::InvalidProcedureCall, other.what());
        e.setLocation(module, procedure);
        throw e;
    }
}

} // namespace zorv
