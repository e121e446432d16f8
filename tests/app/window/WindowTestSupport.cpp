#include "WindowTestSupport.h"

#include "app/window/SettingsKeys.h"
#include "project/ProjectFileWriter.h"

#include <QListWidget>
#include <QTest>

namespace brindlecast::testsupport
{

namespace
{
    QSettings settings()
    {
        return QSettings(
            QLatin1String(app::kSettingsOrganisation), QLatin1String(app::kSettingsApplication));
    }
} // namespace

void clearSettings()
{
    settings().clear();
}

QVariant storedSetting(const char* key)
{
    return settings().value(QLatin1String(key));
}

void writeProject(const QString& path, const TBrindlecast& project)
{
    TBrindlecast saved;
    QVERIFY(SaveProjectFile(path.toStdString(), project, saved).ok());
}

WindowUnderTest::WindowUnderTest()
{
    clearSettings();
    form = std::make_unique<app::TFormMain>(dialogs);
}

QAction* WindowUnderTest::command(const char* name) const
{
    auto* action = form->findChild<QAction*>(QLatin1String(name));
    if (action == nullptr)
        qFatal("no command %s", name);
    return action;
}

void WindowUnderTest::addImageEntry(const QString& path)
{
    form->findChild<QListWidget*>(QStringLiteral("ListBoxImageList"))->addItem(path);
    form->EditFrameRateChange();
}

void WindowUnderTest::removeLastImageEntry()
{
    auto* list = form->findChild<QListWidget*>(QStringLiteral("ListBoxImageList"));
    delete list->takeItem(list->count() - 1);
    form->EditFrameRateChange();
}

} // namespace brindlecast::testsupport
