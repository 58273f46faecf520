/*
 * Stands in for the Reports screen: a Screen of kind Reports named frmReports whose only content
 * is the placeholder panel; refill does nothing.
 */
#include "common/placeholders/reports_screen_placeholder.h"

#include "common/placeholders/placeholder_panel.h"

namespace zorv {

ReportsScreenPlaceholder::ReportsScreenPlaceholder(QWidget* parent) : Screen(ScreenKind::Reports, parent)
{
    setObjectName(QStringLiteral("frmReports"));
    AddPlaceholderPanel(
        this, tr("Reports"),
        tr("Reports for one group or the whole herd are chosen, previewed and printed here in a "
           "later version."));
}

} // namespace zorv
