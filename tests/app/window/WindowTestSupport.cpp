#include "WindowTestSupport.h"

#include "app/loading/BackgroundLoader.h"
#include "app/window/ImageListBox.h"
#include "app/window/PictureBox.h"
#include "app/window/SettingsKeys.h"
#include "project/ProjectFileWriter.h"

#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTabBar>
#include <QTest>
#include <QUrl>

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

void writeProject(const QString& path, const Project& project)
{
    Project saved;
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

void dropFiles(app::ImageListBox& list, const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    QMimeData files;
    files.setUrls(urls);
    const QPoint at = list.viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &drop);
    QCoreApplication::processEvents();
}

void dragEntryOnto(app::ImageListBox& list, int from, int onto)
{
    const auto centre = [&](int row) { return list.visualItemRect(list.item(row)).center(); };
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre(from));
    list.DragStart();
    QMimeData carried;
    carried.setData(QStringLiteral("application/x-brindlecast-image-entry"), "");
    QDragEnterEvent enter(centre(from), Qt::MoveAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &enter);
    QDragMoveEvent move(centre(onto), Qt::MoveAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &move);
    QDropEvent drop(centre(onto), Qt::MoveAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &drop);
}

app::ImageListBox* WindowUnderTest::imageList() const
{
    return form->findChild<app::ImageListBox*>(QStringLiteral("ListBoxImageList"));
}

QStringList WindowUnderTest::imageEntries() const
{
    QStringList entries;
    for (const std::string& path : imageList()->ImagePaths())
        entries << QString::fromStdString(path);
    return entries;
}

QListWidget* WindowUnderTest::log() const
{
    return form->findChild<QListWidget*>(QStringLiteral("ListBoxLogs"));
}

app::PictureBox* WindowUnderTest::preview() const
{
    return form->findChild<app::PictureBox*>(QStringLiteral("ImagePreview"));
}

void WindowUnderTest::waitForPictures() const
{
    for (const auto* loader : form->findChildren<app::BackgroundLoader*>())
        QTRY_VERIFY(!loader->isLoading());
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
