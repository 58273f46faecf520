/*
 * Reads the update server's address from the settings store, trimmed, and builds the program's web
 * page on it; OpenWithSystem hands an address to the desktop.
 */
#include "shell/shell_context.h"

#include <QDesktopServices>

namespace zorv {

bool OpenWithSystem(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

QUrl UpdateServer(const SettingsStore& store)
{
    const QString address =
        store.value(kUpdateServerSetting, QString::fromLatin1(kStandardUpdateServer)).toString();
    return QUrl(address.trimmed());
}

QUrl ProgramWebPage(const SettingsStore& store)
{
    QUrl page = UpdateServer(store);
    page.setPath(QStringLiteral("/zorv.htm"));
    return page;
}

} // namespace zorv
