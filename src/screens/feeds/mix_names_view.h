// The rules a mix name typed by the user (Create Mix, Rename Mix) or taken
// from a file name (Save Mix) must meet, as plain functions.
#pragma once

#include "core/dialogs.h"
#include "core/regional_settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorv {

// Nothing but blanks: the user gave no name (what Cancel gives as well).
bool IsBlankMixName(std::string_view name);

// Why a name cannot be a mix's name, as the message that says so: a name
// that reads as a number as a whole (numericText tells it), or one holding a
// character the data files cannot hold or a line break. None for a good
// name, which is used as typed.
std::optional<MessageRequest> MixNameRefusal(const std::string& name, const char* numericText,
                                             const RegionalSettings& regional);

// The mix name a feeds-mix file stands for: its file name without ".zmix"
// (in any letter case).
std::string MixNameOfFile(const std::string& path);

} // namespace zorv
