/*
 * A placeholder for the Feeds screen: a panel with a label for the current feed and a Mix Feeds
 * button. activate() refreshes the label and the program tree. The button asks the shell to show
 * the Mix Feeds screen, whose own placeholder asks it to hide that screen again.
 */
#include "common/placeholders/feeds_screen_placeholder.h"

#include "shell/event_handler.h"
#include "common/placeholders/placeholder_panel.h"
#include "shell/program_tree.h"
#include "shell/shell_services.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorv {

FeedsScreenPlaceholder::FeedsScreenPlaceholder(ShellContext& context, ShellServices& shell, QWidget* parent)
    : Screen(ScreenKind::Feeds, parent), context_(context), shell_(shell)
{
    setObjectName(QStringLiteral("frmFeeds"));
    QVBoxLayout* layout = AddPlaceholderPanel(
        this, tr("Feeds"),
        tr("The feeds collection and its feed components are edited here in a later version."));
    feed_ = new QLabel(this);
    feed_->setObjectName(QStringLiteral("currentFeed"));
    feed_->setAlignment(Qt::AlignCenter);
    // Plain text, so a feed name is shown as written and never read as rich-text markup.
    feed_->setTextFormat(Qt::PlainText);
    layout->insertWidget(3, feed_);
    auto* mixes = new QPushButton(tr("&Mix Feeds..."), this);
    mixes->setObjectName(QStringLiteral("cmdMixFeeds"));
    layout->insertWidget(4, mixes, 0, Qt::AlignCenter);
    connect(mixes, &QPushButton::clicked, this, [this] {
        RunHandler(context_.errorTrap, "frmFeeds", "cmdMixFeeds_Click",
                   [&] { shell_.ShowMixFeedsScreen(true); });
    });
}

void FeedsScreenPlaceholder::activate()
{
    feed_->setText(tr("Current feed: %1").arg(QString::fromStdString(context_.sim.CurrentFeedName)));
    // The tree is rebuilt only while it is shown, but its current node is selected either way.
    if (context_.sim.ShowTree)
        shell_.Tree().SetUpTree();
    shell_.SelectCurrentTreeNode();
}

} // namespace zorv
