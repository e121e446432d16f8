/*
 * Texts for the about box and the command line: the program version from the BRINDLECAST_VERSION
 * build macro, the licence line, the versions of Qt and of the image and compression libraries in
 * use, the version notice, and the usage help.
 */
#include "app/window/ProgramInfo.h"

#include "base/VersionNotice.h"
#include "imaging/LibraryVersions.h"

#include <QCoreApplication>
#include <QStringList>
#include <zlib.h>

namespace brindlecast::app
{

QString ProgramVersion()
{
    return QStringLiteral(BRINDLECAST_VERSION);
}

QString ProgramLicence()
{
    // Translated under the "ProgramInfo" context, so the message files must list it there.
    return QCoreApplication::translate("ProgramInfo", "Free software under the MIT licence.");
}

QStringList LibraryVersions()
{
    // qVersion and zlibVersion report the libraries loaded at run time, which can differ from the
    // headers the program was built with.
    return { QStringLiteral("Qt ") + QLatin1String(qVersion()),
        QStringLiteral("giflib ") + QString::fromStdString(imaging::GifLibraryVersion()),
        QStringLiteral("libjpeg-turbo ") + QString::fromStdString(imaging::JpegLibraryVersion()),
        QStringLiteral("libspng ") + QString::fromStdString(imaging::PngLibraryVersion()),
        QStringLiteral("libwebp ") + QString::fromStdString(imaging::WebpLibraryVersion()),
        QStringLiteral("zlib ") + QLatin1String(zlibVersion()) };
}

QString VersionText()
{
    return QString::fromStdString(VersionNotice("brindlecast", BRINDLECAST_VERSION));
}

QString UsageText()
{
    // Not passed through translation, so the help reads the same whatever language the window
    // uses.
    return QStringLiteral(
        "Usage: brindlecast [PROJECT.imx | -f:PROJECT.imx] [-auto] [-hide] [-shutdown]\n"
        "       brindlecast PICTURE...\n"
        "\n"
        "Turns still and animated GIF, PNG and WebP images and JPEG photos into Flash movies.\n"
        "\n"
        "  PROJECT.imx, -f:PROJECT.imx  open the project (a later one replaces an earlier one)\n"
        "  PICTURE...  start an untitled project holding these pictures (.gif .jpg .jpeg .png\n"
        "              .apng .webp); a project named too wins\n"
        "  -auto       convert the project at once, before the window is shown\n"
        "  -hide       convert without the progress window and status texts\n"
        "  -shutdown   end after the conversion of -auto instead of showing the window\n"
        "  --help      print this help and end\n"
        "  --version   print the version and end\n"
        "\n"
        "With -f:PROJECT.imx -auto -hide -shutdown a project is converted without any window,\n"
        "also without a display. brindlecast-cli converts from scripts with an exit status.\n");
}

} // namespace brindlecast::app
