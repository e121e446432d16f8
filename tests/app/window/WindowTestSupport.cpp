#include "WindowTestSupport.h"

#include "app/window/ImageListBox.h"
#include "app/window/PictureBox.h"
#include "app/window/SettingsKeys.h"
#include "project/ProjectFileWriter.h"

#include <QListWidget>
#include <QTabBar>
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

void doubleClickAt(QWidget* widget, const QPoint& point)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, point);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, point);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, point);
}

app::ImageListBox* WindowUnderTest::imageList() const
{
    return form->findChild<app::ImageListBox*>(QStringLiteral("ListBoxImageList"));
}

QStringList WindowUnderTest::imageEntries() const
{
    return imageList()->Entries();
}

QListWidget* WindowUnderTest::log() const
{
    return form->findChild<QListWidget*>(QStringLiteral("ListBoxLogs"));
}

app::PictureBox* WindowUnderTest::preview() const
{
    return form->findChild<app::PictureBox*>(QStringLiteral("ImagePreview"));
}

QDockWidget* WindowUnderTest::panel(const char* name) const
{
    auto* dock = form->findChild<QDockWidget*>(QLatin1String(name));
    if (dock == nullptr)
        qFatal("no panel %s", name);
    return dock;
}

QString WindowUnderTest::frontTabBeside(const QString& caption) const
{
    for (const QTabBar* tabs : form->findChildren<QTabBar*>()) {
        for (int index = 0; index < tabs->count(); ++index) {
            if (tabs->isVisible() && tabs->tabText(index) == caption)
                return tabs->tabText(tabs->currentIndex());
        }
    }
    return {};
}

} // namespace brindlecast::testsupport
