/*
 * Rebuilds "name|patterns" pairs as Qt name filters.
 */
#include "app/dialogs/Dialogs.h"

namespace brindlecast::app
{

QStringList NameFiltersFromPairs(const QString& pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    // Pairs are taken two parts at a time, so a trailing name with no patterns is dropped:
    // "A|*.a|B" gives one filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        // Empty patterns, as in "*.a;;*.b", are skipped.
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        const QString joined = patterns.join(QLatin1Char(' '));
        // This cuts "All Files (*.*)" down to "All Files", so the patterns are not shown twice.
        const qsizetype open = name.indexOf(QLatin1Char('('));
        if (open >= 0)
            name = name.left(open).trimmed();
        filters << QStringLiteral("%1 (%2)").arg(name, joined);
    }
    return filters;
}

} // namespace brindlecast::app
