/*
 * Offers one radio button per created-feed category and, when Create is pressed, adds a feed of
 * the checked category. The buttons sit in columns of three, and the first is checked at the
 * start. Create runs CreateFeed through the context's error trap under the frmCreateFeed module
 * name. CreateFeed adds the feed to the simulation, adds its node to the program tree, keeps the
 * returned name for createdFeed() and accepts. Cancel only rejects. category() reads whichever
 * button is checked when it is called.
 */
#include "screens/feeds/create_feed_dialog.h"

#include "core/created_feed.h"
#include "core/feeds_collection_edits.h"
#include "shell/command_binder.h"
#include "shell/dialog_buttons.h"
#include "shell/event_handler.h"
#include "shell/program_tree.h"
#include "shell/shell_services.h"
#include "shell/widget_twips.h"

#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zorv {
namespace {

constexpr const char* kModule = "frmCreateFeed";

// The option buttons in the categories' order: three in each column.
constexpr const char* kOptionNames[] = {"optGrassForage",       "optLegumeForage",       "optGrainTypeForage",
                                        "optEnergyConcentrate", "optProteinConcentrate", "optMineral"};
// Every category needs an object name, so kOptionNames[k] in the constructor's loop stays in
// range.
static_assert(std::size(kOptionNames) == kCreatedFeedCategories.size());

} // namespace

CreateFeedDialog::CreateFeedDialog(ShellContext& context, ShellServices& shell, QWidget* parent)
    : QDialog(parent), context_(context), shell_(shell)
{
    setObjectName(QStringLiteral("frmCreateFeed"));
    setWindowTitle(QStringLiteral("Create Feed"));
    // A fixed-size dialog with only a title and a close box.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    font.setBold(true);
    setFont(font);

    auto* layout = new QVBoxLayout(this);
    auto* options = new QGridLayout;
    for (std::size_t k = 0; k < kCreatedFeedCategories.size(); ++k) {
        auto* button = new QRadioButton(QString::fromLatin1(kCreatedFeedCategories[k]), this);
        button->setObjectName(QString::fromLatin1(kOptionNames[k]));
        // Row k % 3, column k / 3: k = 4 (optProteinConcentrate) goes to row 1, column 1, so the
        // six categories fill two columns of three.
        options->addWidget(button, static_cast<int>(k % 3), static_cast<int>(k / 3));
        // Pairs each button with the category text that category() returns for it.
        options_.emplace_back(button, kCreatedFeedCategories[k]);
    }
    // A category is checked before the user touches the dialog, so Create always has one to use.
    options_.front().first->setChecked(true);
    layout->addLayout(options, 1);

    const auto [create, cancel] = AddDialogButtons(*this, *layout, tr("Create &Feed"), "cmdCreateFeed");
    // The starting size is given in twips and turned into pixels for this widget.
    resize(TwipsSize(6600, 2900, this));

    // Each handler of the dialog is reported to the error trap under this module and the procedure
    // name it is given.
    const ControlSite controls{this, shell_, [this](const char* procedure, const std::function<void()>& body) {
                                   RunHandler(context_.errorTrap, kModule, procedure, body);
                               }};
    ConnectUnconfirmed(controls, *create, "cmdCreateFeed_Click", [this] { CreateFeed(); });
    connect(cancel, &QPushButton::clicked, this,
            [this] { RunHandler(context_.errorTrap, kModule, "cmdCancel_Click", [&] { reject(); }); });
}

std::string CreateFeedDialog::category() const
{
    // QRadioButtons with the same parent are auto-exclusive by default, so at most one is checked
    // and the first checked one is the answer.
    for (const auto& [button, category] : options_)
        if (button->isChecked())
            return category;
    // When no button is checked, the first category is used.
    return options_.front().second;
}

void CreateFeedDialog::CreateFeed()
{
    // The feed goes into the simulation first; its returned name then names the tree node.
    // created_ is set before accept(), so createdFeed() holds it once exec() returns.
    created_ = AddCreatedFeed(context_.sim, category());
    shell_.Tree().AddFeedNode(created_, "", "");
    accept();
}

} // namespace zorv
