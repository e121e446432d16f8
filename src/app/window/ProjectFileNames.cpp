/*
 * Builds the names and the file dialog requests for project files, shared by the open and save
 * commands.
 */
#include "app/window/ProjectFileNames.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace brindlecast::app
{

QString WithProjectExtension(const QString& path)
{
    // Only the last path part is checked, so "/a.b/movie" becomes "/a.b/movie.imx" while
    // "movie.xml" keeps its name.
    return QFileInfo(path).fileName().contains(QLatin1Char('.')) ? path
                                                                 : path + QStringLiteral(".imx");
}

FileDialogRequest ProjectFileDialog(const QString& caption)
{
    FileDialogRequest request;
    request.caption = caption;
    // The translatable text alternates captions and patterns separated by '|'.
    request.filters = NameFiltersFromPairs(QCoreApplication::translate("ProjectFileNames",
        "Swf Image Storage XML (*.imx)|*.imx|Extended Markup Language "
        "(*.xml)|*.xml|All Files (*.*)|*.*"));
    // Entry 0 is the .imx filter.
    request.selectedFilter = 0;
    request.defaultSuffix = QStringLiteral("imx");
    request.confirmOverwrite = true;
    return request;
}

} // namespace brindlecast::app
