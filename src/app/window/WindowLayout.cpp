#include "app/window/WindowLayout.h"

#include "app/dialogs/Dialogs.h"
#include "app/window/SettingsFile.h"
#include "app/window/SettingsKeys.h"

#include <QDataStream>
#include <QDockWidget>
#include <QGuiApplication>
#include <QIODevice>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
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

WindowLayout::WindowLayout(QMainWindow& windowToLayOut, Dialogs& dialogsToUse,
    QToolBar& toolbarToPlace, QList<QDockWidget*> menuPanels, QList<QDockWidget*> onDemandPanels)
    : QObject(&windowToLayOut)
    , window(windowToLayOut)
    , dialogs(dialogsToUse)
    , toolbar(toolbarToPlace)
    , panels(std::move(menuPanels))
    , onDemand(std::move(onDemandPanels))
{
    setObjectName(QStringLiteral("WindowLayout"));
    window.installEventFilter(this);
    // Closing, moving or floating a panel gives the others new room: their shares follow.
    for (QDockWidget* panel : panels + onDemand) {
        connect(
            panel, &QDockWidget::visibilityChanged, this, &WindowLayout::rememberPanelSharesSoon);
        connect(panel, &QDockWidget::topLevelChanged, this, &WindowLayout::rememberPanelSharesSoon);
        connect(
            panel, &QDockWidget::dockLocationChanged, this, &WindowLayout::rememberPanelSharesSoon);
    }
}

void WindowLayout::placeOnScreen()
{
    // 823 × 680 in the middle of the desktop, smaller only where the screen is. The frame is
    // known only once the window is shown: two lines of text are left for its title bar, so that
    // on a small screen the status bar stays on it too.
    QSize size(823, 680);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->availableGeometry();
        const QSize room = desktop.size() - QSize(0, 2 * window.fontMetrics().height());
        const bool fits = size.width() <= room.width() && size.height() <= room.height();
        window.resize(size.boundedTo(room));
        window.move(fits ? desktop.center() - window.rect().center() : desktop.topLeft());
    } else {
        window.resize(size);
    }
}

void WindowLayout::restore()
{
    // A value that is no integer counts as absent.
    bool isInteger = false;
    const int tip = StoredSetting(kTipOfTheDayKey).toInt(&isInteger);
    tipOnStartup = isInteger ? tip != 0 : true;
    // Sizes are stored in pixels of the scale they were taken at: at another scale they would
    // cramp or stretch every panel. There the panels keep their places and take their design
    // sizes in a window of the design size.
    bool hasScale = false;
    const qreal storedScale = StoredSetting(kLayoutScaleKey).toReal(&hasScale);
    sizesFromAnotherScale = hasScale && !qFuzzyCompare(storedScale, screenScale());
    // Where no size was stored, or it cannot be read, the design size stays.
    if (!sizesFromAnotherScale)
        window.restoreGeometry(StoredSetting(kGeometryKey).toByteArray());
    const QByteArray saved = StoredSetting(kPanelsKey).toByteArray();
    if (window.restoreState(saved, kPanelsVersion))
        restoredPanels = saved;
    restoreToolbarPlace(StoredSetting(kMenusKey).toByteArray());
}

void WindowLayout::hideOnDemandPanels()
{
    for (QDockWidget* panel : onDemand)
        panel->hide();
}

void WindowLayout::windowShown()
{
    // A restored layout can hold a closed panel: its Window item loses its tick.
    for (QDockWidget* panel : panels)
        panel->toggleViewAction()->setChecked(!panel->isHidden());
    if (panelSizesSettled)
        return;
    panelSizesSettled = true;
    // A layout restored before the window has its size loses the panels' sizes: the docks share
    // the width out afresh, which doubled the left column at every start. Applied again at the
    // first show, it gives back exactly what was saved.
    if (!restoredPanels.isEmpty()) {
        window.restoreState(restoredPanels, kPanelsVersion);
        hideOnDemandPanels();
        if (!sizesFromAnotherScale) {
            rememberPanelSharesSoon();
            return;
        }
    }
    // The design sizes: the preview over the options on the left, the log low at the bottom.
    QTimer::singleShot(0, this, [this] {
        QDockWidget* preview = panels.at(0);
        QDockWidget* images = panels.at(1);
        QDockWidget* options = panels.at(2);
        QDockWidget* logs = panels.at(3);
        window.resizeDocks({ preview, images }, { 200, window.width() - 200 }, Qt::Horizontal);
        window.resizeDocks({ preview, options }, { 180, 316 }, Qt::Vertical);
        window.resizeDocks({ logs }, { 66 }, Qt::Vertical);
        rememberPanelSharesSoon();
    });
}

bool WindowLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        keepPanelShares();
        break;
    // A press on the window itself, where no child is, is a press on a separator between
    // panels; the pointer's events over a child reach the window only when the child lets them.
    case QEvent::MouseButtonPress:
        separatorPressed
            = window.childAt(static_cast<QMouseEvent*>(event)->position().toPoint()) == nullptr;
        break;
    case QEvent::MouseButtonRelease:
        if (separatorPressed)
            rememberPanelSharesSoon();
        separatorPressed = false;
        break;
    default:
        break;
    }
    return false;
}

QList<QDockWidget*> WindowLayout::dockedPanels() const
{
    QList<QDockWidget*> docked;
    for (QDockWidget* panel : panels + onDemand) {
        if (panel->isVisible() && !panel->isFloating())
            docked << panel;
    }
    return docked;
}

void WindowLayout::rememberPanelSharesSoon()
{
    // The layout places the panels once the events before this one are done.
    if (panelSizesSettled)
        QTimer::singleShot(0, this, &WindowLayout::rememberPanelShares);
}

void WindowLayout::rememberPanelShares()
{
    const QList<QDockWidget*> docked = dockedPanels();
    QRect room;
    for (const QDockWidget* panel : docked)
        room |= panel->geometry();
    panelShares.clear();
    if (room.isEmpty())
        return;
    for (QDockWidget* panel : docked) {
        panelShares.append({ panel,
            QSizeF(qreal(panel->width()) / room.width(), qreal(panel->height()) / room.height()) });
    }
    sharedRoom = room.size();
    sharedInWindow = window.size();
}

void WindowLayout::keepPanelShares()
{
    if (panelShares.isEmpty())
        return;
    // The menu bar, toolbar and status bar keep their sizes: the panels' room takes the change.
    const QSize room = sharedRoom + (window.size() - sharedInWindow);
    QList<QDockWidget*> docked;
    QList<int> widths;
    QList<int> heights;
    for (const PanelShare& kept : std::as_const(panelShares)) {
        if (!kept.panel->isVisible() || kept.panel->isFloating())
            continue;
        docked << kept.panel;
        widths << qRound(kept.share.width() * room.width());
        heights << qRound(kept.share.height() * room.height());
    }
    window.resizeDocks(docked, widths, Qt::Horizontal);
    window.resizeDocks(docked, heights, Qt::Vertical);
}

bool WindowLayout::askToReset(Reset asked)
{
    static const char* const questions[] = {
        QT_TR_NOOP("Do you really want to reset the panel layout ? \r\n(The Program must Be "
                   "Restarted after "
                   "this operation.)"),
        QT_TR_NOOP("Do you really want to reset the menu layout ? \r\n(The Program must Be "
                   "Restarted after "
                   "this operation."),
        QT_TR_NOOP("Do you really want to reset the program ? \r\n(The Program must Be Restarted "
                   "after this "
                   "operation."),
    };
    if (asked == Reset::Nothing || !dialogs.confirm(tr(questions[int(asked) - 1])))
        return false;
    reset = asked;
    return true;
}

void WindowLayout::store()
{
    const std::unique_ptr<QSettings> opened = OpenSettings();
    if (!opened)
        return;
    QSettings& settings = *opened;
    if (reset == Reset::Everything)
        settings.remove(QLatin1String(kTipOfTheDayKey));
    else
        settings.setValue(QLatin1String(kTipOfTheDayKey), tipOnStartup ? 1 : 0);
    switch (reset) {
    case Reset::Nothing:
        settings.setValue(QLatin1String(kPanelsKey), window.saveState(kPanelsVersion));
        settings.setValue(QLatin1String(kGeometryKey), window.saveGeometry());
        settings.setValue(QLatin1String(kLayoutScaleKey), screenScale());
        break;
    case Reset::Panels:
        settings.remove(QLatin1String(kPanelsKey));
        settings.remove(QLatin1String(kGeometryKey));
        settings.remove(QLatin1String(kLayoutScaleKey));
        break;
    case Reset::Menus:
        settings.remove(QLatin1String(kMenusKey));
        toolbarPlaceKept = false;
        break;
    case Reset::Everything:
        settings.remove(QLatin1String(kPanelsKey));
        settings.remove(QLatin1String(kGeometryKey));
        settings.remove(QLatin1String(kLayoutScaleKey));
        settings.remove(QLatin1String(kMenusKey));
        toolbarPlaceKept = false;
        break;
    }
}

// The toolbar's place, kept apart from the panels so that each can be reset alone.
void WindowLayout::storeToolbarPlace()
{
    if (!toolbarPlaceKept)
        return;
    QByteArray layout;
    QDataStream out(&layout, QIODevice::WriteOnly);
    out << kMenusMagic << kMenusVersion << qint32(window.toolBarArea(&toolbar))
        << !toolbar.isHidden();
    StoreSetting(kMenusKey, layout);
}

qreal WindowLayout::screenScale() const
{
    const QScreen* screen = window.screen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

void WindowLayout::restoreToolbarPlace(QByteArray layout)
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
    window.addToolBar(valid ? Qt::ToolBarArea(area) : Qt::TopToolBarArea, &toolbar);
    toolbar.setVisible(valid ? visible : true);
}

} // namespace brindlecast::app
