/*
 * Tests mix names as blank, refuses numeric names and names outside Windows-1252 or holding line
 * breaks, and derives a mix name from a file path.
 */
#include "screens/feeds/mix_names_view.h"

#include "core/data_file_names.h"
#include "core/number_format.h"
#include "core/paths.h"
#include "core/text_case.h"
#include "core/text_encoding.h"
#include "core/text_trim.h"
#include "screens/feeds/mix_feeds_texts_view.h"

#include <cstring>

namespace zorv {

bool IsBlankMixName(std::string_view name)
{
    return TrimBlanks(name).empty();
}

std::optional<MessageRequest> MixNameRefusal(const std::string& name, const char* numericText,
                                             const RegionalSettings& regional)
{
    // Read with the regional settings, so "12,5" counts as numeric where the comma is the decimal
    // sign. This check runs first and takes precedence.
    if (ParseNumber(name, regional))
        return MessageRequest{numericText, kInvalidMixNameTitle, MessageIcon::Information, MessageButtons::OK, 1};
    if (!FitsWindows1252(name) || name.find_first_of("\r\n") != std::string::npos)
        return MessageRequest{kTextDoesNotFitMessage, kTextDoesNotFitTitle, MessageIcon::Information,
                              MessageButtons::OK, 1};
    return std::nullopt;
}

std::string MixNameOfFile(const std::string& path)
{
    const std::string title = GetFileNameFromPath(path);
    const std::size_t extension = std::strlen(kFeedsMixExtension);
    // Case-insensitive, so "Barn.ZMIX" gives "Barn". A name without the extension is returned
    // whole.
    if (EndsWithNoCase(title, kFeedsMixExtension))
        return title.substr(0, title.size() - extension);
    return title;
}

} // namespace zorv
