/*
 * Builds the about box as one fixed-size dialog: a header of emblem, description and bold version,
 * then the simulation's disclaimer, the legal notice and a row of five picture buttons. It is
 * sized in twips and centred on the primary screen. Return accepts the dialog directly; the other
 * four buttons go through ConnectUnconfirmed under a site whose handler passes each body to
 * IgnoringErrors. StartSysInfo depends on SystemInformationProgram, which reads the registry only
 * on Windows and answers empty elsewhere.
 */
#include "shell/about_box.h"

#include "shell/command_binder.h"
#include "shell/dispatcher.h"
#include "shell/event_handler.h"
#include "shell/program_icons.h"
#include "shell/program_texts.h"
#include "shell/widget_twips.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

namespace zorv {
namespace {

} // namespace

QString SystemInformationProgram()
{
#ifdef Q_OS_WIN
    // The first key names the tool's full path; when it holds one, that path is returned without
    // checking that the file exists.
    const QSettings tools(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                          QSettings::NativeFormat);
    const QString path = tools.value(QStringLiteral("PATH")).toString();
    if (!path.isEmpty())
        return path;
    // Fallback: a second key gives the tool's folder. The file in it is used only when the folder
    // is non-empty and the file exists, since QDir of an empty string would resolve against the
    // current directory.
    const QSettings location(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location"),
                             QSettings::NativeFormat);
    const QString folder = location.value(QStringLiteral("MSINFO")).toString();
    const QString program = QDir(folder).filePath(QStringLiteral("MSINFO32.EXE"));
    if (!folder.isEmpty() && QFileInfo::exists(program))
        return program;
#endif
    return {};
}

AboutBox::AboutBox(ShellContext& context, ShellServices& shell, std::function<void(QWidget*)> checkForUpdate,
                   QWidget* parent)
    : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Zorvan"));
    // The window hints carry no minimise or maximise button, and the fixed-size hint keeps the box
    // from being resized.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);

    auto* header = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Picture1"));
    // TwipsSize converts twips to pixels for this widget; only the width is taken, for a square
    // emblem.
    icon->setPixmap(ProgramEmblemPixmap(TwipsSize(735, 735, this).width()));
    header->addWidget(icon, 0, Qt::AlignTop);
    auto* description = new QLabel(QString::fromLatin1(kAboutDescription), this);
    description->setObjectName(QStringLiteral("lblDescription"));
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignCenter);
    header->addWidget(description, 1);
    auto* version = new QLabel(VersionCaption(), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    QFont bold = version->font();
    bold.setBold(true);
    version->setFont(bold);
    version->setAlignment(Qt::AlignCenter);
    header->addWidget(version);
    layout->addLayout(header);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    // The text comes from the simulation, and the vertical scroll bar shows even when the text
    // fits.
    auto* disclaimer = new QPlainTextEdit(QString::fromStdString(context.sim.DisclaimerText), this);
    disclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    disclaimer->setReadOnly(true);
    disclaimer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(disclaimer, 3);

    auto* notice = new QPlainTextEdit(QString::fromLatin1(kLegalNotice), this);
    notice->setObjectName(QStringLiteral("Text1"));
    notice->setReadOnly(true);
    notice->setFrameShape(QFrame::NoFrame);
    notice->setBackgroundVisible(false);
    // Base takes the dialog's window colour, so the notice reads as text on the dialog rather than
    // as an edit field.
    QPalette plain = notice->palette();
    plain.setColor(QPalette::Base, palette().color(QPalette::Window));
    notice->setPalette(plain);
    // The notice has a fixed height of 1100 twips; the disclaimer, added with stretch 3, takes the
    // spare height instead.
    notice->setFixedHeight(TwipsSize(0, 1100, this).height());
    layout->addWidget(notice);

    auto* buttons = new QHBoxLayout;
    QToolButton* update =
        PictureButton(this, "Command1", tr("Update"), tr("Download newer version"), QStringLiteral("Update"));
    QToolButton* web = PictureButton(this, "Command2", tr("Web"), tr("ZORV web page"), QStringLiteral("Web"));
    QToolButton* sysinfo =
        PictureButton(this, "cmdSysInfo", tr("Sysinfo"), tr("System information"), QStringLiteral("Sysinfo"));
    QToolButton* help = PictureButton(this, "Command3", tr("Help"), tr("Help"), QStringLiteral("Help"));
    QToolButton* ok = PictureButton(this, "cmdOK", tr("Return"), tr("Return"), QStringLiteral("Return"));
    buttons->addWidget(update);
    buttons->addWidget(web);
    buttons->addStretch();
    buttons->addWidget(sysinfo);
    buttons->addWidget(help);
    buttons->addWidget(ok);
    layout->addLayout(buttons);

    // The size is set before centring because the centring offset uses width() and height().
    resize(TwipsSize(5900, 7800, this));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));

    // The box's commands ignore every error.
    const ControlSite controls{this, shell,
                               [](const char*, const std::function<void()>& body) { IgnoringErrors(body); }};
    // Return calls accept directly, outside the binder, so it runs under no command scope and is
    // not marked bound.
    connect(ok, &QToolButton::clicked, this, &QDialog::accept);
    // checkForUpdate is captured by value and may be empty, in which case the button does nothing.
    ConnectUnconfirmed(controls, *update, "Command1_Click", [this, checkForUpdate] {
        if (checkForUpdate)
            checkForUpdate(this);
    });
    ConnectUnconfirmed(controls, *web, "Command2_Click",
                       [this] { context_.openUrl(ProgramWebPage(context_.store)); });
    ConnectUnconfirmed(controls, *help, "Command3_Click", [this] {
        // The help document is opened as a local file in the program folder.
        context_.openUrl(
            QUrl::fromLocalFile(QDir(context_.programFolder).filePath(QString::fromLatin1(kHelpDocument))));
    });
    ConnectUnconfirmed(controls, *sysinfo, "cmdSysInfo_Click", [this] { StartSysInfo(); });
}

void AboutBox::StartSysInfo()
{
    const QString program = SystemInformationProgram();
    // Both an empty program path and a failed start lead to the unavailable message; startDetached
    // does not wait for the tool.
    if (!program.isEmpty() && QProcess::startDetached(program, {}))
        return;
    context_.dialogs.inform(kSysInfoUnavailableText, kShortProgramName, MessageIcon::None);
}

} // namespace zorv
