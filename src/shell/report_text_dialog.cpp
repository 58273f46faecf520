/*
 * Builds the modal header and footer dialog: the header and footer boxes, a bold centred Continue
 * button and a bold check box. The constructor fills the boxes from the simulation and ticks the
 * box, and done() writes both back before the dialog closes. Each handler runs through RunHandler
 * with the error trap, this module's name and the handler's name.
 */
#include "shell/report_text_dialog.h"

#include "shell/event_handler.h"
#include "shell/header_footer_boxes.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorv {
namespace {

// The module name each RunHandler call here passes alongside its handler's name.
constexpr const char* kModule = "frmReportText";

} // namespace

ReportTextDialog::ReportTextDialog(ShellContext& context, ShellServices& shell, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      context_(context)
{
    setObjectName(QStringLiteral("frmReportText"));
    setWindowTitle(QString::fromLatin1(kReportTextTitle));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    boxes_ = new HeaderFooterBoxes(Qt::Horizontal, shell, this);
    layout->addWidget(boxes_);
    layout->addSpacing(12);

    continue_ = new QPushButton(tr("&Continue"), this);
    continue_->setObjectName(QStringLiteral("cmdContinue"));
    continue_->setDefault(true);
    QFont bold = continue_->font();
    bold.setBold(true);
    continue_->setFont(bold);
    continue_->setMinimumSize(170, 36);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(continue_);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
    layout->addSpacing(24);

    showEveryTime_ = new QCheckBox(QString::fromLatin1(kReportTextShowBox), this);
    showEveryTime_->setObjectName(QStringLiteral("chkShowReportOptions"));
    showEveryTime_->setLayoutDirection(Qt::RightToLeft); // the box on the right of its caption
    showEveryTime_->setFont(bold);
    // Bolds the labels HeaderFooterBoxes holds at this point, matching the button and the check
    // box.
    for (QLabel* label : boxes_->findChildren<QLabel*>()) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    auto* boxRow = new QHBoxLayout;
    boxRow->addStretch();
    boxRow->addWidget(showEveryTime_);
    layout->addLayout(boxRow);

    connect(continue_, &QPushButton::clicked, this, [this] {
        // accept() ends in done(), so Continue stores the choices the same way as any other close.
        RunHandler(context_.errorTrap, kModule, "cmdContinue_Click", [&] { accept(); });
    });

    RunHandler(context_.errorTrap, kModule, "Form_Load", [&] {
        boxes_->setTexts(ShownHeaderFooterTexts(context_.sim));
        // The dialog only comes up while the option is on.
        showEveryTime_->setChecked(true);
    });
}

void ReportTextDialog::done(int result)
{
    // Runs for accept and reject alike, the close box included, so the choices are stored before
    // QDialog::done ends exec().
    RunHandler(context_.errorTrap, kModule, "Form_Unload", [&] {
        StoreHeaderFooterTexts(boxes_->texts(), context_.sim);
        context_.sim.ShowReportOptions = showEveryTime_->isChecked();
    });
    QDialog::done(result);
}

void ShowReportTextDialog(ShellContext& context, ShellServices& shell, QWidget* parent)
{
    // Lives only for exec(); its result is not looked at, since every close stores the choices the
    // same way.
    ReportTextDialog dialog(context, shell, parent);
    dialog.exec();
}

} // namespace zorv
