#pragma once

#include <QSettings>
#include <memory>

namespace brindlecast::app
{

// The per-user settings file, the one QSettings would pick for the program's organisation and
// name ($XDG_CONFIG_HOME/VAQSoftware/Brindlecast.conf).
QString SettingsFilePath();

// The settings, or nullptr when something other than a regular file stands at
// SettingsFilePath(): QSettings reads its file as soon as it is made, and a pipe there would
// hold the program for ever. The program then keeps its defaults and stores nothing; standard
// error says so once.
std::unique_ptr<QSettings> OpenSettings();

// One value of the settings; none when it is absent or the file is not usable.
QVariant StoredSetting(const char* key);

// Stores one value, unless the file is not usable.
void StoreSetting(const char* key, const QVariant& value);

} // namespace brindlecast::app
