#pragma once

#include <QString>
#include <QUrl>

namespace brindlecast::app
{

// The address a movie's get-URL action asks for, as the desktop should open it: web and mail
// addresses only, so that a movie cannot make the desktop open or run a local file. Empty
// (invalid) for anything else.
QUrl openableLink(const QString& address);

} // namespace brindlecast::app
