/*
 * Splits a tips file's bytes into tips at each CR LF, after decoding them as UTF-8.
 */
#include "app/components/TipFileFormat.h"

#include <QStringDecoder>

namespace brindlecast::app
{

QStringList SplitTipFile(const QByteArray& content)
{
    // Qt drops a leading byte-order mark unless told to keep it.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString text = utf8.decode(content);
    const QLatin1String separator("\r\n");
    QStringList tips;
    qsizetype start = 0;
    // For "a\r\nb\r\n" this gives "a" and then "b", and the loop ends with start at 6, equal to
    // the size, so no third tip is added.
    for (qsizetype end = text.indexOf(separator); end >= 0; end = text.indexOf(separator, start)) {
        tips << text.mid(start, end - start);
        start = end + separator.size();
    }
    if (start < text.size())
        tips << text.mid(start);
    return tips;
}

} // namespace brindlecast::app
