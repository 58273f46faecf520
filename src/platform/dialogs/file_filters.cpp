/*
 * Turns the program's file filters into Qt name-filter strings, one per filter, in the same order.
 */
#include "platform/dialogs/file_filters.h"

#include <QRegularExpression>

namespace zorv {

QStringList DialogNameFilters(const std::vector<FileFilter>& filters)
{
    // Strips a trailing parenthesised group from the name, so "Data (*.zsim)" gets its patterns
    // appended once, not twice.
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QStringList out;
    for (const FileFilter& filter : filters) {
        QString name = QString::fromStdString(filter.name);
        name.remove(trailingPatterns);
        QStringList patterns;
        // Patterns are split on semicolons with empty parts dropped, and each is trimmed; if none
        // is left, "*" is used.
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

} // namespace zorv
