#include "platform/dialogs/file_filters.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace zorv {

QStringList DialogNameFilters(const std::vector<FileFilter>& filters)
{
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QStringList out;
    for (const FileFilter& filter : filters) {
        QString name = QString::fromStdString(filter.name);
        name.remove(trailingPatterns);
        QStringList patterns;
        for (const QString& part : QString::fromStdString(filter.pattern).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString pattern = part.trimmed();
            patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        }
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        out << name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out;
}

QString WithDefaultExtension(const QString& path, const std::string& extension)
{
    if (extension.empty() || path.isEmpty())
        return path;
    const QString fileName = QFileInfo(path).fileName();
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('.')))
        return path;
    return path + QLatin1Char('.') + QString::fromStdString(extension);
}

} // namespace zorv
