// TFormMain: the command table (menus, toolbar, shortcuts) and the rules that enable commands.
#include "app/window/CommandIcons.h"
#include "app/window/ImageListBox.h"
#include "app/window/ProjectOptionsPanel.h"
#include "app/window/TFormMain.h"

#include <QDockWidget>
#include <QListWidget>
#include <QMenuBar>
#include <QToolBar>

namespace brindlecast::app
{
namespace
{

    // Creates a window-owned command with its object name, caption, optional shortcut and a hint
    // derived from them. Icons and signal connections are added by the caller.
    QAction* makeCommand(
        QWidget* owner, const char* name, const QString& caption, const QKeySequence& shortcut = {})
    {
        auto* action = new QAction(caption, owner);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        // Hints name the shortcut, so that the keyboard way is easy to learn.
        const QString plain = QString(caption).remove(QLatin1Char('&'));
        // The hint drops the access-letter ampersand and appends the shortcut in the platform's
        // notation, so "&Save" with Ctrl+S becomes "Save (Ctrl+S)", while "Save &As" with no
        // shortcut becomes just "Save As".
        action->setToolTip(shortcut.isEmpty() ? plain
                                              : plain + QStringLiteral(" (")
                    + shortcut.toString(QKeySequence::NativeText) + QLatin1Char(')'));
        // Adding the action to the window itself keeps its shortcut live while the window is
        // active, whether or not a menu holding it is open.
        owner->addAction(action);
        return action;
    }

    // A toolbar twin: its own caption and the menu item's picture and hint.
    QAction* makeTwin(QWidget* owner, const char* name, const QString& caption, QAction* item)
    {
        // The twin gets no shortcut and is not added to the window, so each key sequence belongs
        // to the menu item alone and does not fire twice.
        auto* twin = new QAction(item->icon(), caption, owner);
        twin->setObjectName(QLatin1String(name));
        twin->setToolTip(item->toolTip());
        // Triggering the twin triggers the menu item, so only the menu items need connecting to
        // the window's handlers below.
        QObject::connect(twin, &QAction::triggered, item, &QAction::trigger);
        return twin;
    }

    // A twin's enabled state is separate from its item's, so every rule that governs a command
    // with a toolbar twin must go through here to keep the two in step.
    void setBothEnabled(QAction* item, QAction* twin, bool enabled)
    {
        item->setEnabled(enabled);
        twin->setEnabled(enabled);
    }

} // namespace

// Builds the menus, the toolbar and their signal wiring. It reads the four dock panels and
// ListBoxImageList, so these must exist before it runs.
void TFormMain::CreateCommands()
{
    MainCommands& c = commands;
    c.New1 = makeCommand(this, "New1", QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    c.New1->setIcon(CommandIcon(CommandPicture::New));
    c.LoadProject1 = makeCommand(
        this, "LoadProject1", QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O));
    c.LoadProject1->setIcon(CommandIcon(CommandPicture::Open));
    c.SaveProject1 = makeCommand(
        this, "SaveProject1", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    c.SaveProject1->setIcon(CommandIcon(CommandPicture::Save));
    c.SaveAs1 = makeCommand(this, "SaveAs1", QStringLiteral("Save &As"));
    c.SaveAs1->setIcon(CommandIcon(CommandPicture::SaveAs));
    c.SaveLog1 = makeCommand(this, "SaveLog1", QStringLiteral("Save &Log"));
    c.ClearLog1 = makeCommand(this, "ClearLog1", QStringLiteral("&Clear Log"));
    c.Exit1 = makeCommand(this, "Exit1", QStringLiteral("E&xit"));
    c.Exit1->setIcon(CommandIcon(CommandPicture::Exit));

    c.AddImages1 = makeCommand(this, "AddImages1", QStringLiteral("&Add Image(s)"), Qt::Key_F5);
    c.AddImages1->setIcon(CommandIcon(CommandPicture::AddImages));
    c.RemoveImages1
        = makeCommand(this, "RemoveImages1", QStringLiteral("&Remove Image(s)"), Qt::Key_F6);
    c.RemoveImages1->setIcon(CommandIcon(CommandPicture::RemoveImages));
    c.DuplicateImage1 = makeCommand(this, "DuplicateImage1", QStringLiteral("&Duplicate Image"));
    c.SelectAll = makeCommand(
        this, "dxBarButton1", QStringLiteral("Se&lect All"), QKeySequence(Qt::CTRL | Qt::Key_A));
    c.InvertSelection = makeCommand(this, "dxBarButton2", QStringLiteral("&Invert Selection"),
        QKeySequence(Qt::CTRL | Qt::Key_I));

    c.SplitAnimatedGif1
        = makeCommand(this, "SplitAnimatedGif1", QStringLiteral("&Split Animated Gif"));

    c.StartConversion1
        = makeCommand(this, "StartConversion1", QStringLiteral("&Start Conversion"), Qt::Key_F9);
    c.StartConversion1->setIcon(CommandIcon(CommandPicture::Run));
    // Start begins disabled; UpdateCommandStates enables it once the project holds images and no
    // run is going.
    c.StartConversion1->setEnabled(false);
    c.SpawnSession1 = makeCommand(this, "SpawnSession1", QStringLiteral("S&pawn Session"));

    // The panels' own actions follow their visibility both ways.
    const auto panelItem = [](QDockWidget* panel, const char* name) {
        // The dock's own toggle action is used rather than a new one, so its check mark follows
        // the panel whether the user closes the panel directly or through the menu.
        QAction* item = panel->toggleViewAction();
        item->setObjectName(QLatin1String(name));
        return item;
    };
    c.Preview1 = panelItem(dxDockPanelPREVIEW, "Preview1");
    c.Images1 = panelItem(dxDockPanelIMAGES, "Images1");
    c.ProjectOptions1 = panelItem(dxDockPanelOPTIONS, "ProjectOptions1");
    c.OutputLogs1 = panelItem(dxDockPanelOutput, "OutputLogs1");
    // Access letters of their own; the panels' titles stay as they are.
    c.Preview1->setText(QStringLiteral("P&review"));
    c.Images1->setText(QStringLiteral("&Images"));
    c.ProjectOptions1->setText(QStringLiteral("Project &Options"));
    c.OutputLogs1->setText(QStringLiteral("Output &Logs"));
    c.ResetPanelLayout1
        = makeCommand(this, "ResetPanelLayout1", QStringLiteral("Reset &Panel Layout"));
    c.ResetMenuLayout1
        = makeCommand(this, "ResetMenuLayout1", QStringLiteral("Reset &Menu Layout"));
    c.ResetAllItems1 = makeCommand(this, "ResetAllItems1", QStringLiteral("Reset &All Items"));

    c.Tipoftheday1 = makeCommand(this, "Tipoftheday1", QStringLiteral("&Tip of the Day"));
    c.Help2 = makeCommand(this, "Help2", QStringLiteral("&Help"), Qt::Key_F1);
    c.Help2->setIcon(CommandIcon(CommandPicture::Help));
    c.WebPage1 = makeCommand(this, "WebPage1", QStringLiteral("&Web Page"));
    c.About1 = makeCommand(this, "About1", QStringLiteral("&About"));
    c.About1->setIcon(CommandIcon(CommandPicture::About));

    // Toolbar captions differ from the menu captions, but the picture and hint are copied from the
    // item, so a toolbar button's hint shows the menu caption and its shortcut.
    c.ToolButtonNew = makeTwin(this, "ToolButtonNew", QStringLiteral("  New "), c.New1);
    c.ToolButtonOpen = makeTwin(this, "ToolButtonOpen", QStringLiteral(" Open "), c.LoadProject1);
    c.ToolButtonSave = makeTwin(this, "ToolButtonSave", QStringLiteral(" Save "), c.SaveProject1);
    c.ToolButtonAdd = makeTwin(this, "ToolButtonAdd", QStringLiteral("  Add "), c.AddImages1);
    c.ToolButtonRemoveImages
        = makeTwin(this, "ToolButtonRemoveImages", QStringLiteral("Remove"), c.RemoveImages1);
    c.ToolButtonStart
        = makeTwin(this, "ToolButtonStart", QStringLiteral("  Run "), c.StartConversion1);
    // The twin was created enabled, so its disabled starting state has to be set here separately
    // from its item's.
    c.ToolButtonStart->setEnabled(false);
    c.ToolButtonHelp = makeTwin(this, "ToolButtonHelp", QStringLiteral(" Help "), c.Help2);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MenuFile"));
    file->addAction(c.New1);
    file->addSeparator();
    file->addAction(c.LoadProject1);
    MenuOpenRecent = file->addMenu(QStringLiteral("Open &Recent"));
    MenuOpenRecent->setObjectName(QStringLiteral("MenuOpenRecent"));
    // Another instance may have opened or saved a project meanwhile.
    connect(file, &QMenu::aboutToShow, this, &TFormMain::FillRecentProjectsMenu);
    // Filled once now as well, so the submenu already has its entries before the File menu is
    // first opened.
    FillRecentProjectsMenu();
    file->addSeparator();
    file->addActions({ c.SaveProject1, c.SaveAs1 });
    file->addSeparator();
    file->addActions({ c.SaveLog1, c.ClearLog1 });
    file->addSeparator();
    file->addAction(c.Exit1);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("MenuEdit"));
    edit->addActions({ c.AddImages1, c.RemoveImages1, c.DuplicateImage1 });
    edit->addSeparator();
    edit->addActions({ c.SelectAll, c.InvertSelection });

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("MenuTools"));
    tools->addAction(c.SplitAnimatedGif1);

    QMenu* run = menuBar()->addMenu(QStringLiteral("&Run"));
    run->setObjectName(QStringLiteral("MenuRun"));
    run->addAction(c.StartConversion1);
    run->addSeparator();
    run->addAction(c.SpawnSession1);

    QMenu* window = menuBar()->addMenu(QStringLiteral("&Window"));
    window->setObjectName(QStringLiteral("MenuWindow"));
    window->addActions({ c.Preview1, c.Images1, c.ProjectOptions1, c.OutputLogs1 });
    window->addSeparator();
    window->addActions({ c.ResetPanelLayout1, c.ResetMenuLayout1, c.ResetAllItems1 });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MenuHelp"));
    help->addAction(c.Tipoftheday1);
    help->addSeparator();
    help->addActions({ c.Help2, c.WebPage1, c.About1 });

    ToolBarMain = new QToolBar(QStringLiteral("Toolbar"), this);
    ToolBarMain->setObjectName(QStringLiteral("ToolBarMain"));
    ToolBarMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // CommandIcon draws its pictures at whatever size is asked, so this 32 by 32 size is the only
    // place the toolbar's picture size is set.
    ToolBarMain->setIconSize(QSize(32, 32));
    ToolBarMain->addAction(c.ToolButtonNew);
    ToolBarMain->addSeparator();
    ToolBarMain->addActions({ c.ToolButtonOpen, c.ToolButtonSave });
    ToolBarMain->addSeparator();
    ToolBarMain->addActions({ c.ToolButtonAdd, c.ToolButtonRemoveImages });
    ToolBarMain->addSeparator();
    ToolBarMain->addAction(c.ToolButtonStart);
    ToolBarMain->addSeparator();
    ToolBarMain->addAction(c.ToolButtonHelp);
    addToolBar(Qt::TopToolBarArea, ToolBarMain);

    // Only the menu items are connected; the toolbar twins reach these handlers through their
    // items.
    connect(c.New1, &QAction::triggered, this, &TFormMain::New1Click);
    connect(c.LoadProject1, &QAction::triggered, this, &TFormMain::LoadProject1Click);
    connect(c.SaveProject1, &QAction::triggered, this, &TFormMain::SaveProject1Click);
    connect(c.SaveAs1, &QAction::triggered, this, &TFormMain::SaveAs1Click);
    connect(c.SaveLog1, &QAction::triggered, this, &TFormMain::SaveLog1Click);
    connect(c.ClearLog1, &QAction::triggered, this, &TFormMain::ClearLog1Click);
    connect(c.Exit1, &QAction::triggered, this, &TFormMain::Exit1Click);
    connect(c.AddImages1, &QAction::triggered, this, &TFormMain::AddImages1Click);
    connect(c.RemoveImages1, &QAction::triggered, this, &TFormMain::RemoveImages1Click);
    connect(c.DuplicateImage1, &QAction::triggered, this, &TFormMain::DuplicateImage1Click);
    connect(c.SelectAll, &QAction::triggered, this, &TFormMain::SelectAllClick);
    connect(c.InvertSelection, &QAction::triggered, this, &TFormMain::InvertSelectionClick);
    connect(c.SplitAnimatedGif1, &QAction::triggered, this, &TFormMain::SplitAnimatedGif1Click);
    connect(c.StartConversion1, &QAction::triggered, this, &TFormMain::StartConversion);
    connect(c.SpawnSession1, &QAction::triggered, this, &TFormMain::SpawnSession1Click);
    // The three reset items share one handler and differ only by the number each passes to it.
    connect(c.ResetPanelLayout1, &QAction::triggered, this, [this] { ResetLayoutClick(1); });
    connect(c.ResetMenuLayout1, &QAction::triggered, this, [this] { ResetLayoutClick(2); });
    connect(c.ResetAllItems1, &QAction::triggered, this, [this] { ResetLayoutClick(3); });
    connect(c.Tipoftheday1, &QAction::triggered, this, &TFormMain::Tipoftheday1Click);
    connect(c.Help2, &QAction::triggered, this, &TFormMain::Help2Click);
    connect(c.WebPage1, &QAction::triggered, this, &TFormMain::WebPage1Click);
    connect(c.About1, &QAction::triggered, this, &TFormMain::About1Click);
    // Both a change of the current row and a change of the selection recompute the states, since
    // Remove and Duplicate follow the selection while View Image follows the current row.
    connect(
        ListBoxImageList, &QListWidget::currentRowChanged, this, &TFormMain::UpdateCommandStates);
    connect(ListBoxImageList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &TFormMain::UpdateCommandStates);
    // UpdateCommandStates reads ViewImage1, SaveLog2 and ClearLog2, and this method assigns none
    // of them before this point, so that update depends on them being set by the time it runs.
    CreateImageListPopup();
    CreateLogPopup();
}

// Recomputes every command's enabled state from the project, the run, the image selection and the
// log. It also applies the project's action type to the options panel and adds or removes the
// modified mark in the title.
void TFormMain::UpdateCommandStates()
{
    MainCommands& c = commands;
    // A running conversion disables Start, New, Open and Exit together.
    const bool running = ConversionRunning();
    // Start also needs at least one image; an empty project leaves both the menu item and the
    // toolbar button disabled.
    setBothEnabled(
        c.StartConversion1, c.ToolButtonStart, !CurrentProject.Images.empty() && !running);

    // Remove and Duplicate act on the selection, however it was made (a click, the keyboard,
    // Select All, Invert Selection); View Image shows the focused entry.
    const bool chosen = ListBoxImageList->HasChosenEntries();
    setBothEnabled(c.RemoveImages1, c.ToolButtonRemoveImages, chosen);
    c.DuplicateImage1->setEnabled(chosen);
    c.ViewImage1->setEnabled(ListBoxImageList->currentRow() >= 0);

    // The log commands of the menu and the log's own items share one rule: they are available only
    // while the log has at least one line.
    const bool hasLog = ListBoxLogs->count() > 0;
    setBothEnabled(c.SaveLog1, c.SaveLog2, hasLog);
    setBothEnabled(c.ClearLog1, c.ClearLog2, hasLog);

    // Read before the modification check below, which is what clears Untouched: the first
    // change of a new project enables New only at the next call.
    setBothEnabled(c.New1, c.ToolButtonNew, !CurrentProject.Untouched && !running);
    setBothEnabled(c.LoadProject1, c.ToolButtonOpen, !running);
    c.Exit1->setEnabled(!running);

    // Reapplied on every call, so the options panel follows an action type changed by any path
    // that ends in this update.
    OptionsPanel->ApplyActionType(CurrentProject.ActionType);

    const bool modified = IsProjectModified();
    // TitleMarked records whether " * " was appended, so repeated calls add it only once; "Name"
    // becomes "Name * " on the first modification and stays so.
    if (modified && !TitleMarked) {
        setWindowTitle(windowTitle() + QStringLiteral(" * "));
        TitleMarked = true;
    } else if (!modified && TitleMarked) {
        QString caption = windowTitle();
        // The mark is cut only if the title still ends with it; if the title has been set anew
        // since, it is left alone and only the flag is cleared.
        if (caption.endsWith(QStringLiteral(" * ")))
            caption.chop(3);
        setWindowTitle(caption);
        TitleMarked = false;
    }
    // Save is enabled only while the project differs from its saved state, and its toolbar twin
    // follows.
    setBothEnabled(c.SaveProject1, c.ToolButtonSave, modified);
}

} // namespace brindlecast::app
