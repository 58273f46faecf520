/*
 * A placeholder for the Mix Feeds screen: a panel with one Return to Feeds button that asks the
 * shell, through RunHandler, to hide the Mix Feeds screen again.
 */
#include "common/placeholders/mix_feeds_screen_placeholder.h"

#include "shell/event_handler.h"
#include "common/placeholders/placeholder_panel.h"
#include "shell/shell_services.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace zorv {

MixFeedsScreenPlaceholder::MixFeedsScreenPlaceholder(ShellContext& context, ShellServices& shell,
                                                     QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMixFeeds"));
    QVBoxLayout* layout =
        AddPlaceholderPanel(this, tr("Mix Feeds"), tr("Feed mixes are defined here in a later version."));
    auto* back = new QPushButton(tr("&Return to Feeds"), this);
    back->setObjectName(QStringLiteral("cmdReturnToFeeds"));
    layout->insertWidget(3, back, 0, Qt::AlignCenter);
    // Only context and shell are captured, by reference, so both must outlive this widget.
    connect(back, &QPushButton::clicked, this, [&context, &shell] {
        RunHandler(context.errorTrap, "frmMixFeeds", "cmdReturn_Click",
                   [&] { shell.ShowMixFeedsScreen(false); });
    });
}

} // namespace zorv
