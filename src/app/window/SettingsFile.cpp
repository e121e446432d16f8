/*
 * Opens the single per-user settings file directly by path, anew for each read or write, and
 * declines when the path is not a regular file.
 */
#include "app/window/SettingsFile.h"

#include "app/window/SettingsKeys.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <iostream>

namespace brindlecast::app
{

QString SettingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/'
        + QLatin1String(kSettingsOrganisation) + u'/' + QLatin1String(kSettingsApplication)
        + QLatin1String(".conf");
}

std::unique_ptr<QSettings> OpenSettings()
{
    const QString path = SettingsFilePath();
    const QFileInfo file(path);
    // A missing file passes, so QSettings may create it on the first store; only an existing
    // non-file is refused.
    if (file.exists() && !file.isFile()) {
        // std::exchange returns the old flag, so only the first refusal in the process is
        // reported.
        static bool told = false;
        if (!std::exchange(told, true))
            std::cerr << "brindlecast: " << path.toLocal8Bit().constData()
                      << ": not a regular file; the settings are neither read nor saved\n";
        return nullptr;
    }
    // The one file, without the organisation-wide and system-wide files QSettings would also
    // read: those could stand in the way the same.
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QVariant StoredSetting(const char* key)
{
    const std::unique_ptr<QSettings> settings = OpenSettings();
    return settings ? settings->value(QLatin1String(key)) : QVariant();
}

void StoreSetting(const char* key, const QVariant& value)
{
    if (const std::unique_ptr<QSettings> settings = OpenSettings())
        settings->setValue(QLatin1String(key), value);
}

} // namespace brindlecast::app
