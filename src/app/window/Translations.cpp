/*
 * Installs Qt's and the program's translators for the system locale, keeping each only when its
 * file loads.
 */
#include "app/window/Translations.h"

#include "app/window/ProgramFiles.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace brindlecast::app
{
namespace
{
    void Install(QCoreApplication& application, const QString& name, const QString& folder)
    {
        auto* translator = new QTranslator(&application);
        // An empty folder skips loading; a translator whose file does not load is deleted at once
        // rather than left under the application.
        if (!folder.isEmpty() && translator->load(QLocale(), name, QStringLiteral("_"), folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
} // namespace

void InstallTranslations(QCoreApplication& application)
{
    Install(
        application, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Install(application, QStringLiteral("brindlecast"),
        ProgramDataFolder(QStringLiteral("translations")));
}

} // namespace brindlecast::app
