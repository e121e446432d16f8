/*
 * Trims the address, parses it as a URL, and returns it only when its lower-cased scheme is http,
 * https, ftp or mailto.
 */
#include "app/player/LinkOpening.h"

#include <QStringList>

namespace brindlecast::app
{

QUrl openableLink(const QString& address)
{
    static const QStringList kOpenableSchemes { "http", "https", "ftp", "mailto" };
    const QUrl url(address.trimmed());
    if (!url.isValid() || !kOpenableSchemes.contains(url.scheme().toLower()))
        return {};
    return url;
}

} // namespace brindlecast::app
