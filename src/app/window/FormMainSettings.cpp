// TFormMain: the preference and layouts kept in the user's settings, the reset requests, the
// close handling and the theme colours.
#include "app/window/SettingsFile.h"
#include "app/window/SettingsKeys.h"
#include "app/window/TFormMain.h"

#include <QCloseEvent>
#include <QDataStream>
#include <QGuiApplication>
#include <QScrollArea>
#include <QToolBar>

namespace brindlecast::app
{
namespace
{

    // Bumped whenever the panels change, so that an older layout falls back to the design one.
    constexpr int kPanelsVersion = 1;
    constexpr quint32 kMenusMagic = 0x42434d4e; // "BCMN"
    constexpr quint8 kMenusVersion = 1;

} // namespace

void TFormMain::LoadSettings()
{
    // A value that is no integer counts as absent.
    bool isInteger = false;
    const int tip = StoredSetting(kTipOfTheDayKey).toInt(&isInteger);
    ShowTipsOnStartup = isInteger ? tip != 0 : true;
    const QByteArray panels = StoredSetting(kPanelsKey).toByteArray();
    if (restoreState(panels, kPanelsVersion))
        restoredPanelLayout = panels;
    RestoreMenuLayout(StoredSetting(kMenusKey).toByteArray());
}

// A layout restored before the window has its size loses the panels' sizes: the docks share the
// width out afresh, which doubled the left column at every start. Applied again at the first
// show, it gives back exactly what was saved.
void TFormMain::ApplyRestoredPanelLayout()
{
    restoreState(restoredPanelLayout, kPanelsVersion);
    HideOnDemandPanels();
}

void TFormMain::SaveSettings()
{
    const std::unique_ptr<QSettings> opened = OpenSettings();
    if (!opened)
        return;
    QSettings& settings = *opened;
    if (ResetMode == 3)
        settings.remove(QLatin1String(kTipOfTheDayKey));
    else
        settings.setValue(QLatin1String(kTipOfTheDayKey), ShowTipsOnStartup ? 1 : 0);
    switch (ResetMode) {
    case 0:
        settings.setValue(QLatin1String(kPanelsKey), saveState(kPanelsVersion));
        break;
    case 1:
        settings.remove(QLatin1String(kPanelsKey));
        break;
    case 2:
        settings.remove(QLatin1String(kMenusKey));
        storeMenuLayout = false;
        break;
    case 3:
        settings.remove(QLatin1String(kPanelsKey));
        settings.remove(QLatin1String(kMenusKey));
        storeMenuLayout = false;
        break;
    }
}

// The toolbar's place, kept apart from the panels so that each can be reset alone.
void TFormMain::StoreMenuLayout()
{
    QByteArray layout;
    QDataStream out(&layout, QIODevice::WriteOnly);
    out << kMenusMagic << kMenusVersion << qint32(toolBarArea(ToolBarMain))
        << !ToolBarMain->isHidden();
    StoreSetting(kMenusKey, layout);
}

void TFormMain::RestoreMenuLayout(QByteArray layout)
{
    QDataStream in(&layout, QIODevice::ReadOnly);
    quint32 magic = 0;
    quint8 version = 0;
    qint32 area = Qt::TopToolBarArea;
    bool visible = true;
    in >> magic >> version >> area >> visible;
    const bool valid = in.status() == QDataStream::Ok && magic == kMenusMagic
        && version == kMenusVersion
        && (area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea
            || area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea);
    addToolBar(valid ? Qt::ToolBarArea(area) : Qt::TopToolBarArea, ToolBarMain);
    ToolBarMain->setVisible(valid ? visible : true);
}

void TFormMain::ResetLayoutClick(int mode)
{
    static const char* const questions[] = {
        "Do you really want to reset the panel layout ? \r\n(The Program must Be Restarted after "
        "this operation.)",
        "Do you really want to reset the menu layout ? \r\n(The Program must Be Restarted after "
        "this operation.",
        "Do you really want to reset the program ? \r\n(The Program must Be Restarted after this "
        "operation.",
    };
    if (!dialogs.confirm(QString::fromLatin1(questions[mode - 1])))
        return;
    ResetMode = mode;
    close();
}

void TFormMain::closeEvent(QCloseEvent* event)
{
    if (ConversionRunning()) {
        dialogs.showMessage(
            QStringLiteral("A conversion is running. Wait for it to end, or cancel it in the "
                           "progress window, before closing."));
        event->ignore();
        return;
    }
    if (!endingWithoutSettings) {
        if (IsProjectModified() && AskSaveChanges() != 1) {
            event->ignore();
            return;
        }
        SaveSettings();
    }
    event->accept();
    emit endRequested();
}

void TFormMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The user switched the desktop theme: follow it.
    if (event->type() == QEvent::ApplicationPaletteChange)
        ApplyThemeColours();
}

void TFormMain::ApplyThemeColours()
{
    // The option, information and movie areas read like a property sheet in the user's theme,
    // light or dark.
    const QPalette application = QGuiApplication::palette();
    for (QScrollArea* box : { ScrollBoxOptions, ScrollBoxInfo, ScrollBoxSWF }) {
        QPalette colours = box->palette();
        colours.setColor(QPalette::Window, application.color(QPalette::Base));
        colours.setColor(QPalette::WindowText, application.color(QPalette::Text));
        box->setPalette(colours);
        box->setAutoFillBackground(true);
        box->viewport()->setAutoFillBackground(true);
    }
}

} // namespace brindlecast::app
