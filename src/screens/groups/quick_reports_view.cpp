/*
 * Refuses View and Print with an information message unless a group exists and has dry matter fed.
 */
#include "screens/groups/quick_reports_view.h"

namespace zorv {

std::optional<MessageRequest> QuickReportRefusal(const AnimalGroupClass* group)
{
    if (group != nullptr && group->TotalDMFed != 0)
        return std::nullopt;
    return MessageRequest{kNoRationText, kNoRationTitle, MessageIcon::Information, MessageButtons::OK, 1};
}

} // namespace zorv
