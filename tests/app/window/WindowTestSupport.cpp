/*
 * Implements the helpers the window tests share. They cover reading and clearing the program's
 * settings, writing project files, and WindowUnderTest, which owns a MainWindow answered by
 * ScriptedDialogs and finds its parts by object name. Lookups of commands, parts and panels end
 * the test run with qFatal when a name is absent, while imageList, log and preview return whatever
 * findChild gives. The input helpers send mouse, key and drag events to the list viewport or the
 * window handle, so the window reacts through its ordinary event handlers.
 */
#include "WindowTestSupport.h"

#include "app/loading/BackgroundLoader.h"
#include "app/window/ImageListBox.h"
#include "app/window/ImageListPanel.h"
#include "app/window/OutputLogPanel.h"
#include "app/window/PictureBox.h"
#include "app/window/ProjectDocument.h"
#include "app/window/SettingsKeys.h"
#include "app/window/WindowLayout.h"
#include "project/ProjectFileWriter.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTabBar>
#include <QTest>
#include <QUrl>

namespace brindlecast::testsupport
{

namespace
{
    // A new QSettings on each call, opened under the organisation and application names the
    // program itself uses, so tests read and clear the same store.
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
    // SaveProjectFile fills `saved` as well; only the status is checked here.
    QVERIFY(SaveProjectFile(path.toStdString(), project, saved).ok());
}

WindowUnderTest::WindowUnderTest()
{
    // Cleared before the window exists, so it is built over empty settings.
    clearSettings();
    form = std::make_unique<app::MainWindow>(dialogs);
}

QAction* WindowUnderTest::command(const char* name) const
{
    auto* action = form->findChild<QAction*>(QLatin1String(name));
    // qFatal ends the whole run, so a misspelt command name fails at once instead of through a
    // null pointer.
    if (action == nullptr)
        qFatal("no command %s", name);
    return action;
}

void WindowUnderTest::addImageEntry(const QString& path)
{
    dropFiles(*imageList(), { path });
}

void WindowUnderTest::removeLastImageEntry()
{
    // clickEntry shows the window first if needed. The confirmation answer is queued before the
    // Delete key because the question is asked while the key is handled.
    clickEntry(imageList()->count() - 1);
    dialogs.answerConfirm(true);
    imageList()->setFocus();
    QTest::keyClick(imageList(), Qt::Key_Delete);
}

namespace
{
    // Shared by the part accessors: a part with the name but another type is treated as absent
    // too.
    template <typename Part> Part* findPart(const QObject& owner, const char* name)
    {
        auto* part = owner.findChild<Part*>(QLatin1String(name));
        if (part == nullptr)
            qFatal("no part %s", name);
        return part;
    }
} // namespace

app::ProjectDocument* WindowUnderTest::document() const
{
    return findPart<app::ProjectDocument>(*form, "ProjectDocument");
}

app::ImageListPanel* WindowUnderTest::images() const
{
    return findPart<app::ImageListPanel>(*form, "ImageListPanel");
}

app::OutputLogPanel* WindowUnderTest::logs() const
{
    return findPart<app::OutputLogPanel>(*form, "OutputLogPanel");
}

app::WindowLayout* WindowUnderTest::layout() const
{
    return findPart<app::WindowLayout>(*form, "WindowLayout");
}

const Project& WindowUnderTest::project() const
{
    // The reference points into the window's document and stays valid only while form lives.
    return document()->current();
}

bool WindowUnderTest::isModified() const
{
    return document()->isModified();
}

void WindowUnderTest::refreshCommands() const
{
    auto* link = form->findChild<QLineEdit*>(QStringLiteral("EditHttpLink"));
    // Typing X and taking it back leaves the link unchanged but produces two edits, each
    // triggering the window's command update.
    QTest::keyClick(link, Qt::Key_X);
    QTest::keyClick(link, Qt::Key_Backspace);
}

void WindowUnderTest::saveProject()
{
    // The path lies inside savedProjects, so the saved file never lands in a folder another test
    // uses.
    dialogs.answerSaveFile(savedProjects.filePath(QStringLiteral("saved.imx")));
    command("SaveAs1")->trigger();
    QVERIFY(!isModified());
    // Clearing afterwards leaves the record holding only what later steps cause.
    dialogs.clear();
}

void doubleClickAt(QWidget* widget, const QPoint& point)
{
    // A full click comes first; the final release ends the double-click, giving the sequence a
    // real mouse produces.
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
    // The drop lands at the centre of the viewport, whichever entry sits there.
    const QPoint at = list.viewport()->rect().center();
    // The enter event goes first, as in a real drag, before the drop at the same point.
    QDragEnterEvent enter(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &drop);
    // Processing pending events lets the window take the dropped names in before this returns.
    QCoreApplication::processEvents();
}

void dragEntryOnto(app::ImageListBox& list, int from, int onto)
{
    // Centres are computed from the list's current layout each time they are needed.
    const auto centre = [&](int row) { return list.visualItemRect(list.item(row)).center(); };
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre(from));
    list.dragStart();
    QMimeData carried;
    // Only the format is set and the data is empty, so the format alone marks the drag as an entry
    // move.
    carried.setData(QStringLiteral("application/x-brindlecast-image-entry"), "");
    QDragEnterEvent enter(centre(from), Qt::MoveAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &enter);
    // The move over the target precedes the drop, as the pointer would pass over it.
    QDragMoveEvent move(centre(onto), Qt::MoveAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &move);
    QDropEvent drop(centre(onto), Qt::MoveAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &drop);
}

app::ImageListBox* WindowUnderTest::imageList() const
{
    return form->findChild<app::ImageListBox*>(QStringLiteral("ListBoxImageList"));
}

namespace
{
    QPoint centreOfEntry(const WindowUnderTest& window, int row)
    {
        if (!window.form->isVisible()) {
            window.form->show();
            // QVERIFY returns on failure, which a QPoint function cannot do, so the lambda gives
            // it a void function to return from.
            [&] { QVERIFY(QTest::qWaitForWindowExposed(window.form.get())); }();
        }
        const app::ImageListBox& list = *window.imageList();
        // The rectangle is taken only after the window has been shown and exposed.
        return list.visualItemRect(list.item(row)).center();
    }
} // namespace

void WindowUnderTest::clickEntry(int row) const
{
    const QPoint at = centreOfEntry(*this, row);
    QTest::mouseClick(imageList()->viewport(), Qt::LeftButton, {}, at);
}

void WindowUnderTest::inspectEntry(int row) const
{
    const QPoint at = centreOfEntry(*this, row);
    doubleClickAt(imageList()->viewport(), at);
}

QStringList WindowUnderTest::imageEntries() const
{
    QStringList entries;
    // imagePaths yields std::string values, converted one by one for comparison with QString
    // expectations.
    for (const std::string& path : imageList()->imagePaths())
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

void WindowUnderTest::openContextMenuByKey(QWidget* area, Qt::Key key) const
{
    form->show();
    // The window must be active before focus can land in `area`; the focus is requested with the
    // Tab reason and awaited.
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    area->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(area->hasFocus());
    if (key == Qt::Key_Menu) {
        // The platform turns the Menu key into a context menu request for the window.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(form->windowHandle(), &request);
    } else {
        // For Qt::Key_F10 this sends Shift+F10 to the window handle; any other key is sent with
        // Shift as well.
        QTest::keyClick(form->windowHandle(), key, Qt::ShiftModifier);
    }
}

QString WindowUnderTest::frontTabBeside(const QString& caption) const
{
    // Only visible tab bars count. The first bar holding a tab with this caption decides the
    // result, and an empty string comes back when none does.
    for (const QTabBar* tabs : form->findChildren<QTabBar*>()) {
        for (int index = 0; index < tabs->count(); ++index) {
            if (tabs->isVisible() && tabs->tabText(index) == caption)
                return tabs->tabText(tabs->currentIndex());
        }
    }
    return {};
}

} // namespace brindlecast::testsupport
