#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSize>
#include <QSizeF>

class QDockWidget;
class QMainWindow;
class QToolBar;

namespace brindlecast::app
{

class Dialogs;

// The window's place on the screen, its panels and toolbar, and the preference for the tip at
// start: restored from the user's settings when the window is made, stored when it closes,
// and forgotten on request by the Window menu's resets. Through resizes of the window the
// panels keep the shares of its room that the user gave them.
class WindowLayout final : public QObject
{
    Q_OBJECT
public:
    enum class Reset { Nothing, Panels, Menus, Everything };

    // `panels` are those with a Window menu item; `onDemand` those shown only when they have
    // something to show.
    WindowLayout(QMainWindow& window, Dialogs& dialogs, QToolBar& toolbar,
        QList<QDockWidget*> panels, QList<QDockWidget*> onDemand);

    bool showsTipOnStartup() const { return tipOnStartup; }
    void setShowsTipOnStartup(bool shown) { tipOnStartup = shown; }

    // Centres the window at its design size, smaller only where the screen is.
    void placeOnScreen();
    // Reads the preference and the layouts.
    void restore();
    // At every show: the Window items follow the panels, and the first show gives the panels
    // the user's layout or their design sizes.
    void windowShown();
    // Asks whether to forget a part of the settings at the next close: true when confirmed.
    bool askToReset(Reset asked);
    // At every ordinary end: the preference, the window's size and the panel layout, or what a
    // reset asked to forget.
    void store();
    // At every end of the program, the unattended one included: the toolbar's place, unless a
    // reset asked to forget it.
    void storeToolbarPlace();
    void hideOnDemandPanels();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restoreToolbarPlace(QByteArray layout);
    // Device pixels per pixel on the window's screen.
    qreal screenScale() const;
    QList<QDockWidget*> dockedPanels() const;
    // Takes the panels' sizes as the user left them, once the layout has settled.
    void rememberPanelSharesSoon();
    void rememberPanelShares();
    // Gives the panels their shares of the window's new room.
    void keepPanelShares();

    QMainWindow& window;
    Dialogs& dialogs;
    QToolBar& toolbar;
    const QList<QDockWidget*> panels;
    const QList<QDockWidget*> onDemand;
    bool tipOnStartup = true;
    Reset reset = Reset::Nothing;
    bool toolbarPlaceKept = true;
    // The panel layout the settings held, applied again once the window has its size.
    QByteArray restoredPanels;
    // The stored sizes were taken at another scale: the design sizes serve instead.
    bool sizesFromAnotherScale = false;
    bool panelSizesSettled = false;
    struct PanelShare {
        QDockWidget* panel;
        QSizeF share;
    };
    QList<PanelShare> panelShares;
    // The room the panels shared, and the window's size, when their shares were taken.
    QSize sharedRoom;
    QSize sharedInWindow;
    bool separatorPressed = false;
};

} // namespace brindlecast::app
