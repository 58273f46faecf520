/*
 * Applies the program's save rule. The chosen name gets the dialog's extension unless it already
 * ends with it in any letter case. Replacing an existing file is confirmed first, and the choice
 * repeats until a path is accepted or the dialog is cancelled.
 */
#include "core/save_dialog.h"

#include "core/text_case.h"

#include <filesystem>

namespace zorv {

std::string WithSaveExtension(const std::string& path, const std::string& extension)
{
    if (extension.empty() || path.empty())
        return path;
    const std::string ending = "." + extension;
    // The name must be longer than the ending, so a name that is only ".zfed" becomes
    // ".zfed.zfed".
    if (path.size() > ending.size() && EndsWithNoCase(path, ending))
        return path;
    return path + ending;
}

std::string ReplaceFileQuestion(const std::string& path)
{
    return std::filesystem::path(path).filename().string() + " already exists.\nDo you want to replace it?";
}

std::optional<std::string> ChooseSavePath(Dialogs& dialogs, const FileRequest& request,
                                          const std::function<std::optional<std::string>()>& chooseName)
{
    for (;;) {
        const std::optional<std::string> chosen = chooseName();
        // An empty name is treated as a cancel.
        if (!chosen || chosen->empty())
            return std::nullopt;
        const std::string path = WithSaveExtension(*chosen, request.defaultExtension);
        std::error_code ignored;
        // A failed existence check counts as no file, so that path is taken without a question.
        if (!request.overwritePrompt || !std::filesystem::exists(path, ignored))
            return path;
        const std::string title = request.title.empty() ? "Save As" : request.title;
        // Any answer but Yes loops back to show the name dialog again.
        if (dialogs.message({ReplaceFileQuestion(path), title, MessageIcon::Exclamation,
                             MessageButtons::YesNo, 2}) == Answer::Yes)
            return path;
    }
}

} // namespace zorv
