// MainWindow: construction, the panels, the window's events and the binding between the
// controls and the project document.
#include "app/window/MainWindow.h"

#include "app/components/FocusOutline.h"
#include "app/components/TipOfTheDay.h" // TipsOnStartup.h needs it whole
#include "app/components/TipPicture.h"
#include "app/components/TipsOnStartup.h"
#include "app/components/VerticalScrollArea.h"
#include "app/dialogs/Dialogs.h"
#include "app/paths/PathText.h"
#include "app/window/ConversionRun.h"
#include "app/window/ImageListBox.h"
#include "app/window/ImageListPanel.h"
#include "app/window/OutputLogPanel.h"
#include "app/window/PictureBox.h"
#include "app/window/ProgramFiles.h"
#include "app/window/ProjectDocument.h"
#include "app/window/ProjectOptionsPanel.h"
#include "app/window/RunPlace.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>

namespace brindlecast::app
{
namespace
{

    // Makes a dock panel that can be closed, moved and floated; its object name is what Qt's saved
    // dock state knows it by.
    QDockWidget* makePanel(
        QMainWindow* window, const char* name, const QString& caption, QWidget* contents)
    {
        auto* panel = new QDockWidget(caption, window);
        panel->setObjectName(QLatin1String(name));
        panel->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
            | QDockWidget::DockWidgetFloatable);
        panel->setWidget(contents);
        // Read out by the panel's caption.
        contents->setAccessibleName(caption);
        return panel;
    }

} // namespace

// The panels, commands, menus and toolbar exist before WindowLayout is handed the toolbar and the
// docks in two groups; the window is placed on screen before the layout is restored, and the
// controls are filled from the document only after that.
MainWindow::MainWindow(Dialogs& dialogsToUse, QWidget* parent)
    : QMainWindow(parent)
    , dialogs(dialogsToUse)
    , document(new ProjectDocument(dialogs, this))
    , images(new ImageListPanel(dialogs, this))
    , logs(new OutputLogPanel(dialogs, this))
{
    setObjectName(QStringLiteral("FormMain"));
    createPanels();
    createCommands();
    createMenus();
    createToolBar();
    connectCommands();
    statusText = new QLabel(tr("Idle."));
    statusText->setObjectName(QStringLiteral("StatusText"));
    statusBar()->addWidget(statusText, 1);
    setMinimumWidth(300);
    layout = new WindowLayout(*this, dialogs, *toolBar,
        { previewPanel, imagesPanel, optionsPanel, logPanel }, { informationPanel, moviePanel });
    layout->placeOnScreen();

    tips = new TipsOnStartup(dialogs, ReadTipFile, this);
    tips->setParent(this); // the component only remembers its owner window
    tips->setDefaultTitle(tr("Did you know"));
    tips->setDefaultImage(DrawTipPicture(devicePixelRatioF()));
    tips->setScreenBackground(palette().color(QPalette::Button));
    const QString tipFile = ProgramDataFile(QStringLiteral("Tips.txt"));
    // The tips file is looked for among the program data files first; an empty answer falls back
    // to the copy in the program folder.
    tips->setTipFile(tipFile.isEmpty() ? ProgramFolderFile(QStringLiteral("Tips.txt")) : tipFile);
    connect(tips, &TipsOnStartup::showTipOnStartupChanged, this,
        [this] { layout->setShowsTipOnStartup(tips->showTipOnStartup()); });

    // The output folder shown follows the project file, so it is refreshed when the document's
    // file changes and once now for the starting project.
    connect(document, &ProjectDocument::fileChanged, this, &MainWindow::showOutputFolder);
    showOutputFolder();
    layout->restore();
#ifndef QT_NO_SESSIONMANAGER
    // The desktop session ends without closing the window: the layout is kept all the same.
    connect(qApp, &QGuiApplication::commitDataRequest, layout, &WindowLayout::store);
#endif
    applyThemeColours();
    // Fills every control from the document; showingProject keeps the change signals this causes
    // from being read back as edits.
    showProject();
    layout->hideOnDemandPanels();
}

MainWindow::~MainWindow()
{
    // A run still going is cancelled and joined, before any of the window goes.
    conversionRun.reset();
    // Only the toolbar's place is stored here; the full layout is stored when a close goes ahead
    // or when the session commits its data.
    layout->storeToolbarPlace();
}

void MainWindow::createPanels()
{
    setDockOptions(
        QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks | QMainWindow::AllowNestedDocks);
    // Both bottom corners belong to the bottom dock area, so the log panel spans the window's full
    // width beneath the side panels.
    setCorner(Qt::BottomLeftCorner, Qt::BottomDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::BottomDockWidgetArea);

    previewPanel = makePanel(this, "dxDockPanelPREVIEW", tr("Preview"), images->preview());

    // The options follow the panel's width; only a short panel scrolls.
    optionsBox = new VerticalScrollArea;
    optionsBox->setObjectName(QStringLiteral("ScrollBoxOptions"));
    FocusOutline::attachTo(optionsBox);
    optionsBox->setFrameShape(QFrame::NoFrame);
    options = new ProjectOptionsPanel(dialogs);
    optionsBox->setWidget(options);
    // Every option change goes through takeEdits, which skips it while a project is being shown.
    connect(options, &ProjectOptionsPanel::changed, this, &MainWindow::takeEdits);
    connect(options, &ProjectOptionsPanel::backgroundColourDoubleClicked, this,
        &MainWindow::chooseBackgroundColour);
    optionsPanel = makePanel(this, "dxDockPanelOPTIONS", tr("Project Options"), optionsBox);

    imagesPanel = makePanel(this, "dxDockPanelIMAGES", tr("Images"), images->list());
    informationPanel
        = makePanel(this, "dxDockPanelGIF_INFO", tr("Image Info"), images->information());
    moviePanel = makePanel(this, "dxDockPanelSWFOutput", tr("Output"), logs->stage());
    logPanel = makePanel(this, "dxDockPanelOutput", tr("Output Logs"), logs->log());
    logPanel->setAllowedAreas(Qt::BottomDockWidgetArea);

    addDockWidget(Qt::LeftDockWidgetArea, previewPanel);
    splitDockWidget(previewPanel, optionsPanel, Qt::Vertical);
    addDockWidget(Qt::RightDockWidgetArea, imagesPanel);
    // Images, information and output share one tabbed area; raising the images panel puts its tab
    // in front.
    tabifyDockWidget(imagesPanel, informationPanel);
    tabifyDockWidget(informationPanel, moviePanel);
    imagesPanel->raise();
    addDockWidget(Qt::BottomDockWidgetArea, logPanel);

    connect(images, &ImageListPanel::edited, this, &MainWindow::takeEdits);
    connect(images, &ImageListPanel::chosenChanged, this, &MainWindow::updateCommandStates);
    connect(images, &ImageListPanel::imagesAdded, this, [this] { showPanelInFront(imagesPanel); });
    connect(images, &ImageListPanel::informationShown, this,
        [this] { showPanelInFront(informationPanel); });
    connect(logs, &OutputLogPanel::linesChanged, this, &MainWindow::updateCommandStates);
    connect(logs, &OutputLogPanel::movieShown, this, [this] { showPanelInFront(moviePanel); });
    // A hidden movie hides its panel, and a shown one brings it to the front.
    connect(logs, &OutputLogPanel::movieHidden, moviePanel, &QWidget::hide);
}

void MainWindow::showPanelInFront(QDockWidget* panel)
{
    panel->show();
    panel->raise();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    layout->windowShown();
}

// A running conversion always blocks closing; otherwise the save question is asked unless
// exitProgram has already asked it. The layout is stored, and endRequested emitted, only once the
// close is accepted.
void MainWindow::closeEvent(QCloseEvent* event)
{
    if (isConverting()) {
        dialogs.showMessage(tr("A conversion is running. Wait for it to end, or cancel it in the "
                               "progress window, before closing."));
        event->ignore();
        return;
    }
    if (!changesAlreadyAnswered && !document->askToSaveChanges()) {
        event->ignore();
        return;
    }
    layout->store();
    event->accept();
    emit endRequested();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The user switched the desktop theme: follow it.
    if (event->type() == QEvent::ApplicationPaletteChange)
        applyThemeColours();
}

void MainWindow::applyThemeColours()
{
    // The option, information and movie areas read like a property sheet in the user's theme,
    // light or dark.
    const QPalette application = QGuiApplication::palette();
    // The same three scroll areas are recoloured on each theme change, both the area and its
    // viewport filled from the Base and Text roles, so an empty area also shows the sheet colour.
    for (QScrollArea* box : { optionsBox, images->information(), logs->stage() }) {
        QPalette colours = box->palette();
        colours.setColor(QPalette::Window, application.color(QPalette::Base));
        colours.setColor(QPalette::WindowText, application.color(QPalette::Text));
        box->setPalette(colours);
        box->setAutoFillBackground(true);
        box->viewport()->setAutoFillBackground(true);
    }
}

// The title joins the application title and the document's name; titleMarked is cleared along with
// it.
void MainWindow::setCaption()
{
    setWindowTitle(kApplicationTitle + QStringLiteral(" By VAQSoftware - ") + document->name());
    titleMarked = false;
}

void MainWindow::showOutputFolder()
{
    options->setOutputFolder(PathText(OutputFolderOf(document->file())));
}

// Refills the image list under showingProject, then shows the options and the caption through
// showSavedProject, which raises and lowers the flag again.
void MainWindow::showProject()
{
    showingProject = true;
    images->showImages(document->current().images);
    showingProject = false;
    showSavedProject();
}

// A record just saved differs from what the window shows only in its name, so the image list
// keeps the user's selection and preview.
void MainWindow::showSavedProject()
{
    showingProject = true;
    setCaption();
    options->showOptions(document->current());
    updateCommandStates();
    showingProject = false;
}

// Copies the controls into the document in one edit: all the options and the whole list of image
// paths.
void MainWindow::readControls()
{
    document->edit([this](Project& project) {
        options->readOptions(project);
        project.images = images->imagePaths();
    });
}

// Ignored while the window is filling its controls from the document, so that showing a project
// never counts as a change.
void MainWindow::takeEdits()
{
    if (showingProject)
        return;
    readControls();
    updateCommandStates();
}

// Cancelling the colour dialog changes nothing; a chosen colour is set on the options and then
// read into the document as an edit.
void MainWindow::chooseBackgroundColour()
{
    if (!options->colourPickable())
        return;
    const std::optional<QColor> chosen = dialogs.chooseColour(options->backgroundColour());
    if (!chosen)
        return;
    options->setBackgroundColour(*chosen);
    takeEdits();
}

// The controls are refreshed from the document whether or not the load succeeded, and the result
// goes back to the caller.
Result<LoadedProject> MainWindow::openProjectFile(const QString& path)
{
    Result<LoadedProject> loaded = document->load(path);
    showProject();
    return loaded;
}

// Each path goes through addImage, so edited, and with it takeEdits, runs once for each picture.
void MainWindow::addPictures(const QStringList& paths)
{
    for (const QString& path : paths)
        images->addImage(path);
}

void MainWindow::newProject()
{
    if (isConverting())
        return;
    // The save question may name and write the project: none of that is the user's edit.
    showingProject = true;
    // After a yes the flag stays raised until showProject lowers it on its way out.
    if (!document->askToSaveChanges()) {
        showingProject = false;
        return;
    }
    document->startNew();
    // The old project's information and any inspection still running are dropped, and their panel
    // is hidden.
    images->forgetInformation();
    informationPanel->hide();
    showProject();
}

// A running conversion blocks opening; the controls are refreshed only when the document reports
// that a project was opened.
void MainWindow::openProject()
{
    if (isConverting())
        return;
    if (document->open())
        showProject();
}

void MainWindow::openRecentProject(const QString& path)
{
    if (isConverting())
        return;
    if (document->openRecent(path))
        showProject();
}

// The controls are read first so the saved file holds what is on screen; command states are
// updated even when the save fails or is cancelled.
void MainWindow::saveProject()
{
    readControls();
    if (document->save())
        showSavedProject();
    updateCommandStates();
}

void MainWindow::saveProjectAs()
{
    readControls();
    if (document->saveAs())
        showSavedProject();
}

void MainWindow::exitProgram()
{
    if (isConverting())
        return;
    if (!document->askToSaveChanges())
        return;
    // The close that follows asks no second time.
    changesAlreadyAnswered = true;
    close();
}

// When askToReset answers yes, the window closes through closeEvent like any other close, with its
// checks.
void MainWindow::resetLayout(WindowLayout::Reset reset)
{
    if (layout->askToReset(reset))
        close();
}

} // namespace brindlecast::app
