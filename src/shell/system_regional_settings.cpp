/*
 * Builds the program's RegionalSettings from the default QLocale. The number separators come
 * straight from the locale, and the date and time separators from the first fitting character of
 * the short formats. The currency layout is read off the locale's own rendering of 1 and -1: where
 * the symbol stands, whether a space appears, and whether negatives are bracketed.
 */
#include "shell/system_regional_settings.h"

#include <QLocale>

namespace zorv {

RegionalSettings SystemRegionalSettings()
{
    const QLocale locale;
    RegionalSettings regional;
    regional.decimalSeparator = locale.decimalPoint().toStdString();
    regional.thousandsSeparator = locale.groupSeparator().toStdString();
    // The separator of the numeric short date ("/" in "M/d/yy"); a format
    // without one ("d MMM yyyy") keeps the standard "/".
    const QString date = locale.dateFormat(QLocale::ShortFormat);
    for (const QChar c : date) {
        if (c.isPunct()) {
            regional.dateSeparator = QString(c).toStdString();
            break;
        }
    }
    const QString time = locale.timeFormat(QLocale::ShortFormat);
    for (const QChar c : time) {
        // The first character that is not a letter is taken, so "h:mm AP" gives ":" and "HH.mm"
        // gives "."; a format made of letters alone leaves the field as RegionalSettings sets it.
        if (!c.isLetter()) {
            regional.timeSeparator = QString(c).toStdString();
            break;
        }
    }
    regional.currency.symbol = locale.currencySymbol().toStdString();
    const QString money = locale.toCurrencyString(1.0);
    regional.currency.symbolBefore = money.startsWith(locale.currencySymbol());
    // A plain or a non-breaking space anywhere in the rendering counts, as in "1,00 €".
    regional.currency.spaceBetween = money.contains(QLatin1Char(' ')) || money.contains(QChar(0x00a0));
    // A locale that writes -1 as "($1.00)" sets this; one that writes "-$1.00" does not.
    regional.currency.negativeInParentheses = locale.toCurrencyString(-1.0).startsWith(QLatin1Char('('));
    return regional;
}

} // namespace zorv
