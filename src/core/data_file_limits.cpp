#include "core/data_file_limits.h"

#include "core/text_encoding.h"
#include "core/utf8.h"

namespace zorv {
namespace {

static_assert(kMaxDataFileLineBytes == 65536, "the messages name the bound of a line");
static_assert(kMaxDataFileBytes == 64u * 1024 * 1024, "the messages name the bound of a file");

// Names longer than this are shown by their first characters and "...".
constexpr std::size_t kLongestShownName = 60;
constexpr std::size_t kShownNameStart = 57;

// The first `characters` characters of UTF-8 text, never a character cut.
std::string_view FirstCharacters(std::string_view text, std::size_t characters)
{
    std::size_t counted = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!IsUtf8ContinuationByte(text[at]) && counted++ == characters)
            return text.substr(0, at);
    }
    return text;
}

std::string ShownName(std::string_view name)
{
    if (DataFileLineBytes(name) <= kLongestShownName)
        return std::string(name);
    return std::string(FirstCharacters(name, kShownNameStart)) + "...";
}

} // namespace

std::size_t DataFileLineBytes(std::string_view text)
{
    return Utf8ToWindows1252Lossy(text).size();
}

bool FitsDataFileLineLength(std::string_view text)
{
    // Each byte of UTF-8 is at most one character: a short text fits
    // without counting.
    return text.size() <= kMaxDataFileLineBytes || DataFileLineBytes(text) <= kMaxDataFileLineBytes;
}

std::string TextTooLongText(std::string_view field)
{
    return std::string(field) + " is too long: at most 65,536 characters.";
}

std::optional<MessageRequest> TextTooLongRefusal(std::string_view text, std::string_view field,
                                                 std::string_view title)
{
    if (FitsDataFileLineLength(text))
        return std::nullopt;
    return MessageRequest{TextTooLongText(field), std::string(title), MessageIcon::Information, MessageButtons::OK, 1};
}

std::string TextTooLongToSaveText(std::string_view item)
{
    return "The file was not saved: " + ShownName(item) + " holds a text longer than 65,536 characters.";
}

} // namespace zorv
