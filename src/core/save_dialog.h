// The one rule of every save dialog of the program, for the Qt dialogs and
// for the scripted ones of the tests alike: the file written is the name
// chosen with the dialog's extension appended unless the name already ends
// with it, in any letter case, and the question before an existing file is
// replaced is asked about that file, the one that will be written.
#pragma once

#include "core/dialogs.h"

#include <functional>
#include <optional>
#include <string>

namespace zorv {

// The path a save writes for the name chosen: "herd" gives "herd.zfed",
// "herd.zfed" and "herd.ZFED" stay, "herd.v1" gives "herd.v1.zfed". An empty
// extension or an empty name changes nothing.
std::string WithSaveExtension(const std::string& path, const std::string& extension);

// "<file name> already exists." and, on the next line, "Do you want to
// replace it?".
std::string ReplaceFileQuestion(const std::string& path);

// Runs a save dialog by the rule. chooseName shows the dialog and gives the
// name the user chose (no value when cancelled); the extension of request is
// applied, and when request.overwritePrompt is set and that file exists the
// user is asked (Yes, No; No is the default) through dialogs. No shows the
// dialog again. Answers the path to write, or no value when cancelled.
std::optional<std::string> ChooseSavePath(Dialogs& dialogs, const FileRequest& request,
                                          const std::function<std::optional<std::string>()>& chooseName);

} // namespace zorv
