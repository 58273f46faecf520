/*
 * Turns a line producer into bytes, writes them atomically and converts every failure into a
 * SaveResult with an error number, a bare description and a full message. WriteDataFile catches
 * the producer's exceptions before anything touches the disk, then runs the write, through the
 * guard when one is given. SaveDataFile loops over WriteDataFile, offering a retry for a missing
 * folder or a drive that is not ready, and otherwise shows the failure or leaves it to the caller.
 */
#include "core/data_file_save.h"

#include "core/atomic_file.h"
#include "core/number_text.h"
#include "core/program_error.h"

namespace zorv {
namespace {

constexpr const char* kCrLf = "\r\n";

std::string UnwritableTextDescription(const UnwritableText& e)
{
    return "The text '" + e.text() + "' cannot be stored in a ZORV data file: it holds characters " +
           "or line breaks that the file cannot hold.";
}

std::string UnwritableTextMessage(const std::string& description)
{
    return description + kCrLf + kCrLf +
           "Please change the text and save again.  The file on disk has not been changed.";
}

// replaced is true when the atomic write put the new file in place but the disk did not confirm
// it; the last sentence then asks for another save instead of saying the disk is unchanged.
std::string FailureMessage(const std::filesystem::path& path, int number, const std::string& description,
                           bool replaced = false)
{
    return "The file " + path.string() + " could not be saved." + kCrLf + kCrLf + "Error Number :  " +
           std::to_string(number) + kCrLf + "Error Description :  " + description + kCrLf + kCrLf +
           (replaced ? "The new file has been written, but the disk has not confirmed it: please save again."
                     : "The file on disk has not been changed.");
}

} // namespace

SaveResult WriteDataFile(const std::filesystem::path& path, const LineProducer& produce,
                         const RegionalSettings& regional, FileOwner owner, const SaveGuard& guard)
{
    // The whole file is built in memory first, so each catch below returns before the disk is
    // touched.
    LineWriter writer(regional);
    try {
        produce(writer);
    } catch (const UnwritableText& e) {
        const std::string description = UnwritableTextDescription(e);
        return {SaveStatus::Failed, ErrorNumber::TypeMismatch, description,
                UnwritableTextMessage(description)};
    } catch (const TextTooLong& e) {
        // What the reader would refuse is never written: the file on disk
        // stays the one that loads.
        const std::string text = TextTooLongToSaveText(e.item());
        return {SaveStatus::Failed, ErrorNumber::Overflow, text, text};
    } catch (const DataFileTooLarge&) {
        return {SaveStatus::Failed, ErrorNumber::Overflow, kDataFileTooLargeText, kDataFileTooLargeText};
    } catch (const ProgramError& e) {
        return {SaveStatus::Failed, e.number(), e.description(),
                FailureMessage(path, e.number(), e.description())};
    }
    // The write is wrapped in a lambda so the guard can decide whether it runs at all.
    const auto write = [&]() -> SaveResult {
        if (const auto error = WriteFileAtomically(path, writer.bytes(), {}, owner))
            return {SaveStatus::Failed, error->number, error->description,
                    FailureMessage(path, error->number, error->description, error->replaced)};
        return {SaveStatus::Written, 0, {}, {}};
    };
    // An empty guard std::function tests false, and the write then goes straight on.
    return guard ? guard(writer.bytes(), write) : write();
}

SaveResult SaveDataFile(const std::filesystem::path& path, const LineProducer& produce,
                        const RegionalSettings& regional, Dialogs& dialogs, SaveRetry retry,
                        SaveFailureNotice notice, const SaveGuard& guard)
{
    for (;;) {
        SaveResult result = WriteDataFile(path, produce, regional, FileOwner::User, guard);
        // A refused save is returned exactly as the guard built it, with no question or message.
        if (result.written() || result.status == SaveStatus::Refused)
            return result;
        const bool missingFolder = result.errorNumber == ErrorNumber::PathNotFound;
        const bool notReady = result.errorNumber == ErrorNumber::DiskNotReady;
        // With DoNotOffer these two errors fall through to the ordinary failure notice below.
        if (retry == SaveRetry::Offer && (missingFolder || notReady)) {
            const Answer answer = dialogs.message({missingFolder ? kSavePathNotFoundText : kSaveDiskNotReadyText,
                                                   missingFolder ? kSavePathNotFoundTitle : kSaveDiskNotReadyTitle,
                                                   MessageIcon::Critical, MessageButtons::OKCancel, 1});
            // Trying again reruns WriteDataFile in full, so produce builds the file anew.
            if (answer == Answer::OK)
                continue;
            result.status = SaveStatus::GivenUp;
            return result;
        }
        if (notice == SaveFailureNotice::Shown)
            dialogs.inform(result.message, kCannotSaveTitle, MessageIcon::Critical);
        return result;
    }
}

std::string SaveFailureText(const SaveResult& result, const std::string& lastLine)
{
    // These lines are joined by single carriage returns, unlike the CR-LF pairs of the box's
    // message.
    return "Error Number :  " + PlainIntegerText(result.errorNumber) +
           "\rError Description :  " + result.description + "\r\r" + lastLine;
}

} // namespace zorv
