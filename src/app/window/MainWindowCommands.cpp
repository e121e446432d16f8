// MainWindow: the commands, menus and toolbar, what each command does, and the rules that
// enable them.
#include "app/window/CommandIcons.h"
#include "app/window/ImageListPanel.h"
#include "app/window/MainWindow.h"
#include "app/window/OutputLogPanel.h"
#include "app/window/ProjectDocument.h"
#include "app/window/ProjectOptionsPanel.h"
#include "app/window/RecentProjectsMenu.h"
#include "conversion/GifTiming.h"

#include <QDockWidget>
#include <QMenuBar>
#include <QToolBar>
#include <optional>

namespace brindlecast::app
{
namespace
{

    // Builds an action owned by `owner` and returns it. The object name makes it findable by name,
    // the shortcut and optional icon are set, and the hint is derived from the caption. For
    // example, "&Open" with the standard Open key gives "Open (Ctrl+O)" where that is the native
    // text, and "&Save Log" with no shortcut gives just "Save Log".
    QAction* makeCommand(QWidget* owner, const char* name, const QString& caption,
        const QKeySequence& shortcut = {}, std::optional<CommandPicture> picture = {})
    {
        auto* action = new QAction(caption, owner);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        if (picture)
            action->setIcon(CommandIcon(*picture));
        // Hints name the shortcut, so that the keyboard way is easy to learn.
        const QString plain = QString(caption).remove(QLatin1Char('&'));
        // An empty shortcut means no bracketed key text, so commands without keys show only their
        // plain caption.
        action->setToolTip(shortcut.isEmpty() ? plain
                                              : plain + QStringLiteral(" (")
                    + shortcut.toString(QKeySequence::NativeText) + QLatin1Char(')'));
        // Adding the action to the owner widget lets its shortcut fire even when the action sits
        // in no visible menu or toolbar.
        owner->addAction(action);
        return action;
    }

    // A toolbar twin: its own caption and the menu item's picture and hint.
    QAction* makeTwin(QWidget* owner, const char* name, const QString& caption, QAction* item)
    {
        // The twin gets no shortcut and is not added to the owner, so each key press reaches only
        // the menu item, not both.
        auto* twin = new QAction(item->icon(), caption, owner);
        twin->setObjectName(QLatin1String(name));
        twin->setToolTip(item->toolTip());
        // Triggering the twin triggers the item, so only the item needs a connection to a slot.
        // The enabled state is not linked this way, which is why setBothEnabled exists.
        QObject::connect(twin, &QAction::triggered, item, &QAction::trigger);
        return twin;
    }

    // The panels' own actions follow their visibility both ways; they get access letters of
    // their own, and the panels' titles stay as they are.
    QAction* panelItem(QDockWidget* panel, const char* name, const QString& caption)
    {
        // The dock widget owns this action; checking or unchecking it shows or hides the panel,
        // and the check mark follows the panel when it is closed another way. The panel must
        // already exist, so createPanels has to run before createCommands.
        QAction* item = panel->toggleViewAction();
        item->setObjectName(QLatin1String(name));
        item->setText(caption);
        return item;
    }

    // Keeps a menu item and its toolbar twin in the same enabled state; updateCommandStates uses
    // it for every command that has a twin it governs.
    void setBothEnabled(QAction* item, QAction* twin, bool enabled)
    {
        item->setEnabled(enabled);
        twin->setEnabled(enabled);
    }

    QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption)
    {
        // The menu bar owns the returned menu; the object name identifies it by name like the
        // actions.
        QMenu* menu = bar->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        return menu;
    }

} // namespace

// Fills `commands` with every action. The menu items come first because makeTwin copies each
// item's icon and hint, so a twin made earlier would get none.
void MainWindow::createCommands()
{
    using Picture = CommandPicture;
    MainCommands& c = commands;
    // An empty sequence, passed where a picture must follow the shortcut argument, as for About.
    const QKeySequence none;
    c.newProject = makeCommand(this, "New1", tr("&New"), QKeySequence::New, Picture::New);
    c.openProject
        = makeCommand(this, "LoadProject1", tr("&Open"), QKeySequence::Open, Picture::Open);
    c.saveProject
        = makeCommand(this, "SaveProject1", tr("&Save"), QKeySequence::Save, Picture::Save);
    c.saveProjectAs
        = makeCommand(this, "SaveAs1", tr("Save &As"), QKeySequence::SaveAs, Picture::SaveAs);
    c.saveLog = makeCommand(this, "SaveLog1", tr("Save &Log"));
    c.clearLog = makeCommand(this, "ClearLog1", tr("&Clear Log"));
    c.exit = makeCommand(this, "Exit1", tr("E&xit"), QKeySequence::Quit, Picture::Exit);

    c.addImages
        = makeCommand(this, "AddImages1", tr("&Add Image(s)"), Qt::Key_F5, Picture::AddImages);
    c.removeImages = makeCommand(
        this, "RemoveImages1", tr("&Remove Image(s)"), Qt::Key_F6, Picture::RemoveImages);
    c.duplicateImages = makeCommand(this, "DuplicateImage1", tr("&Duplicate Image"));
    c.selectAll = makeCommand(this, "dxBarButton1", tr("Se&lect All"), QKeySequence::SelectAll);
    c.invertSelection = makeCommand(
        this, "dxBarButton2", tr("&Invert Selection"), QKeySequence(Qt::CTRL | Qt::Key_I));

    c.splitAnimatedGif = makeCommand(this, "SplitAnimatedGif1", tr("&Split Animated Gif"));

    c.startConversion
        = makeCommand(this, "StartConversion1", tr("&Start Conversion"), Qt::Key_F9, Picture::Run);
    // No project images exist yet, so Start is off until updateCommandStates finds at least one
    // image.
    c.startConversion->setEnabled(false);
    c.spawnSession = makeCommand(this, "SpawnSession1", tr("S&pawn Session"));
    c.playInBrowser = makeCommand(this, "PlayinBrowser2", tr("Play in &Browser"));

    // These four, and Output below, dereference the dock pointers created by createPanels.
    c.showPreview = panelItem(previewPanel, "Preview1", tr("P&review"));
    c.showImages = panelItem(imagesPanel, "Images1", tr("&Images"));
    c.showOptions = panelItem(optionsPanel, "ProjectOptions1", tr("Project &Options"));
    c.showLogs = panelItem(logPanel, "OutputLogs1", tr("Output &Logs"));
    // The movie player's panel, hidden when a movie goes to the desktop's viewer, comes back
    // from here.
    c.showMovie = panelItem(moviePanel, "OutputPlayer1", tr("O&utput"));
    // The three reset commands differ only in the WindowLayout::Reset value that connectCommands
    // passes.
    c.resetPanelLayout = makeCommand(this, "ResetPanelLayout1", tr("Reset &Panel Layout"));
    c.resetMenuLayout = makeCommand(this, "ResetMenuLayout1", tr("Reset &Menu Layout"));
    c.resetEverything = makeCommand(this, "ResetAllItems1", tr("Reset &All Items"));

    c.tipOfTheDay = makeCommand(this, "Tipoftheday1", tr("&Tip of the Day"));
    c.help = makeCommand(this, "Help2", tr("&Help"), QKeySequence::HelpContents, Picture::Help);
    c.webPage = makeCommand(this, "WebPage1", tr("&Web Page"));
    c.about = makeCommand(this, "About1", tr("&About"), none, Picture::About);

    // The leading and trailing spaces in the toolbar captions pad the buttons; the hints still
    // come from the menu items.
    c.newTool = makeTwin(this, "ToolButtonNew", tr("  New "), c.newProject);
    c.openTool = makeTwin(this, "ToolButtonOpen", tr(" Open "), c.openProject);
    c.saveTool = makeTwin(this, "ToolButtonSave", tr(" Save "), c.saveProject);
    c.addTool = makeTwin(this, "ToolButtonAdd", tr("  Add "), c.addImages);
    c.removeTool = makeTwin(this, "ToolButtonRemoveImages", tr("Remove"), c.removeImages);
    c.startTool = makeTwin(this, "ToolButtonStart", tr("  Run "), c.startConversion);
    // The twin's enabled state is separate from the item's, so it is switched off here as well.
    c.startTool->setEnabled(false);
    c.helpTool = makeTwin(this, "ToolButtonHelp", tr(" Help "), c.help);
}

// Arranges the actions made by createCommands into six menus, so it must run after createCommands.
void MainWindow::createMenus()
{
    const MainCommands& c = commands;
    QMenu* file = addMenu(menuBar(), "MenuFile", tr("&File"));
    file->addAction(c.newProject);
    file->addSeparator();
    file->addAction(c.openProject);
    // connectCommands connects to this object, so createMenus must run before connectCommands or
    // that connection would use a null pointer.
    recentProjects = new RecentProjectsMenu(file);
    file->addMenu(recentProjects);
    // Another instance may have opened or saved a project meanwhile.
    connect(file, &QMenu::aboutToShow, recentProjects, &RecentProjectsMenu::refresh);
    file->addSeparator();
    file->addActions({ c.saveProject, c.saveProjectAs });
    file->addSeparator();
    file->addActions({ c.saveLog, c.clearLog });
    file->addSeparator();
    file->addAction(c.exit);

    QMenu* edit = addMenu(menuBar(), "MenuEdit", tr("&Edit"));
    edit->addActions({ c.addImages, c.removeImages, c.duplicateImages });
    edit->addSeparator();
    edit->addActions({ c.selectAll, c.invertSelection });

    addMenu(menuBar(), "MenuTools", tr("&Tools"))->addAction(c.splitAnimatedGif);

    QMenu* run = addMenu(menuBar(), "MenuRun", tr("&Run"));
    run->addAction(c.startConversion);
    run->addAction(c.playInBrowser);
    run->addSeparator();
    run->addAction(c.spawnSession);

    QMenu* window = addMenu(menuBar(), "MenuWindow", tr("&Window"));
    window->addActions({ c.showPreview, c.showImages, c.showOptions, c.showLogs, c.showMovie });
    window->addSeparator();
    window->addActions({ c.resetPanelLayout, c.resetMenuLayout, c.resetEverything });

    QMenu* help = addMenu(menuBar(), "MenuHelp", tr("&Help"));
    help->addAction(c.tipOfTheDay);
    help->addSeparator();
    help->addActions({ c.help, c.webPage, c.about });
}

// The toolbar carries only twins, never the menu items themselves. The captions sit under 32-pixel
// icons, and the object name is what QMainWindow uses to identify a toolbar in saved window state.
void MainWindow::createToolBar()
{
    const MainCommands& c = commands;
    toolBar = new QToolBar(tr("Toolbar"), this);
    toolBar->setObjectName(QStringLiteral("ToolBarMain"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar->setIconSize(QSize(32, 32));
    toolBar->addAction(c.newTool);
    toolBar->addSeparator();
    toolBar->addActions({ c.openTool, c.saveTool });
    toolBar->addSeparator();
    toolBar->addActions({ c.addTool, c.removeTool });
    toolBar->addSeparator();
    toolBar->addAction(c.startTool);
    toolBar->addSeparator();
    toolBar->addAction(c.helpTool);
    addToolBar(Qt::TopToolBarArea, toolBar);
}

// Connects only the menu items and the panel signals; the twins reach the same slots through their
// items.
void MainWindow::connectCommands()
{
    const MainCommands& c = commands;
    connect(c.newProject, &QAction::triggered, this, &MainWindow::newProject);
    connect(c.openProject, &QAction::triggered, this, &MainWindow::openProject);
    connect(c.saveProject, &QAction::triggered, this, &MainWindow::saveProject);
    connect(c.saveProjectAs, &QAction::triggered, this, &MainWindow::saveProjectAs);
    // Log commands go straight to the log panel, and image commands straight to the image list,
    // without passing through the window.
    connect(c.saveLog, &QAction::triggered, logs, &OutputLogPanel::saveLog);
    connect(c.clearLog, &QAction::triggered, logs, &OutputLogPanel::clearLog);
    connect(c.playInBrowser, &QAction::triggered, logs, &OutputLogPanel::playInBrowser);
    connect(c.exit, &QAction::triggered, this, &MainWindow::exitProgram);
    connect(c.addImages, &QAction::triggered, images, &ImageListPanel::addImages);
    connect(c.removeImages, &QAction::triggered, images, &ImageListPanel::removeImages);
    connect(c.duplicateImages, &QAction::triggered, images, &ImageListPanel::duplicateImages);
    connect(c.selectAll, &QAction::triggered, images, &ImageListPanel::selectAll);
    connect(c.invertSelection, &QAction::triggered, images, &ImageListPanel::invertSelection);
    connect(c.splitAnimatedGif, &QAction::triggered, this, &MainWindow::splitAnimatedGif);
    connect(c.startConversion, &QAction::triggered, this, &MainWindow::startConversion);
    connect(c.spawnSession, &QAction::triggered, this, &MainWindow::spawnSession);
    using Reset = WindowLayout::Reset;
    // Each lambda runs in this window's context, so the connection ends when the window is
    // destroyed.
    connect(c.resetPanelLayout, &QAction::triggered, this, [this] { resetLayout(Reset::Panels); });
    connect(c.resetMenuLayout, &QAction::triggered, this, [this] { resetLayout(Reset::Menus); });
    connect(
        c.resetEverything, &QAction::triggered, this, [this] { resetLayout(Reset::Everything); });
    connect(c.tipOfTheDay, &QAction::triggered, this, &MainWindow::showTipOfTheDay);
    connect(c.help, &QAction::triggered, this, &MainWindow::showHelp);
    connect(c.webPage, &QAction::triggered, this, &MainWindow::showWebPage);
    connect(c.about, &QAction::triggered, this, &MainWindow::showAbout);
    // A save or open that changes the recent list refreshes the submenu now, not only when the
    // File menu next opens.
    connect(document, &ProjectDocument::recentProjectsChanged, recentProjects,
        &RecentProjectsMenu::refresh);
    connect(
        recentProjects, &RecentProjectsMenu::projectChosen, this, &MainWindow::openRecentProject);
}

// Derives every command's state from the current project record, the image selection, the log and
// whether a run is in progress.
void MainWindow::updateCommandStates()
{
    const MainCommands& c = commands;
    const Project& project = document->current();
    // Read once, so all commands in this pass agree on whether a run is going on.
    const bool running = isConverting();
    // Start needs at least one image and no run in progress. startConversion still validates the
    // options itself.
    setBothEnabled(c.startConversion, c.startTool, !project.images.empty() && !running);

    // Remove and Duplicate act on the selection, however it was made or emptied (a click, the
    // keyboard, Select All, Invert Selection).
    const bool chosen = images->hasSelectedEntries();
    setBothEnabled(c.removeImages, c.removeTool, chosen);
    c.duplicateImages->setEnabled(chosen);
    // Save, Clear and Play in Browser act on the log's contents, so an empty log disables all
    // three.
    c.saveLog->setEnabled(logs->hasLines());
    c.clearLog->setEnabled(logs->hasLines());
    c.playInBrowser->setEnabled(logs->hasLines());

    // Read before the modification check below, which is what clears `untouched`: the first
    // change of a new project enables New only at the next call.
    setBothEnabled(c.newProject, c.newTool, !project.untouched && !running);
    // Open and Exit depend only on the run, because they wait for it while it lasts.
    setBothEnabled(c.openProject, c.openTool, !running);
    c.exit->setEnabled(!running);

    // The options panel is told whether exact timing can apply to the current animation mode and
    // images, and which action type to show.
    options->offerExactTiming(ExactTimingApplies(project.browserAnimation, project.images));
    options->applyActionType(project.actionType);

    const bool modified = document->isModified();
    // `titleMarked` remembers whether " * " was appended, so repeated calls while modified append
    // it only once. Example: "Name" becomes "Name * " on the first call, and stays that way on
    // later ones.
    if (modified && !titleMarked) {
        setWindowTitle(windowTitle() + QStringLiteral(" * "));
        titleMarked = true;
    } else if (!modified && titleMarked) {
        QString caption = windowTitle();
        // The mark is removed only if the caption still ends with it; a caption replaced meanwhile
        // is left whole, though the flag is cleared.
        if (caption.endsWith(QStringLiteral(" * ")))
            caption.chop(3);
        setWindowTitle(caption);
        titleMarked = false;
    }
    // Save is enabled only while the project differs from its saved form. Save As is not governed
    // here and stays enabled.
    setBothEnabled(c.saveProject, c.saveTool, modified);
}

} // namespace brindlecast::app
