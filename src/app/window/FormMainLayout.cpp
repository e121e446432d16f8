// TFormMain: construction, the panels and the status bar.
#include "app/components/FileDropArea.h"
#include "app/components/TipOfTheDay.h" // TipsOnStartup.h needs it whole
#include "app/components/TipPicture.h"
#include "app/components/TipsOnStartup.h"
#include "app/loading/BackgroundLoader.h"
#include "app/paths/PathText.h"
#include "app/window/ColourSwatch.h"
#include "app/window/ConversionRun.h"
#include "app/window/ImageInfoPanel.h"
#include "app/window/ImageListBox.h"
#include "app/window/PictureBox.h"
#include "app/window/ProgramFiles.h"
#include "app/window/ProjectOptionsPanel.h"
#include "app/window/TFormMain.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>

namespace brindlecast::app
{

namespace
{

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

    QScrollArea* makeScrollBox(const char* name)
    {
        auto* box = new QScrollArea;
        box->setObjectName(QLatin1String(name));
        box->setWidgetResizable(true);
        box->setFrameShape(QFrame::NoFrame);
        return box;
    }

} // namespace

TFormMain::TFormMain(Dialogs& dialogsToUse, QWidget* parent)
    : QMainWindow(parent)
    , dialogs(dialogsToUse)
{
    setObjectName(QStringLiteral("FormMain"));
    CreatePanels();
    CreateCommands();
    CreateStatusBar();
    setMinimumWidth(300);
    PlaceOnScreen();

    VAQTip = new TipsOnStartup(dialogs, ReadTipFile, this);
    VAQTip->setParent(this); // the component only remembers its owner window
    VAQTip->SetDefaultTitle(QStringLiteral("Did you know"));
    VAQTip->SetDefaultImage(DrawTipPicture(devicePixelRatioF()));
    VAQTip->SetScreenBackground(palette().color(QPalette::Button));
    const QString tips = ProgramDataFile(QStringLiteral("Tips.txt"));
    VAQTip->SetTipFile(tips.isEmpty() ? ProgramFolderFile(QStringLiteral("Tips.txt")) : tips);
    connect(VAQTip, &TipsOnStartup::showTipOnStartupChanged, this,
        [this] { ShowTipsOnStartup = VAQTip->ShowTipOnStartup(); });
    SetProjectFile({});
    LoadSettings();
    ApplyThemeColours();
    ListBoxImageList->setCurrentRow(-1);
    DropFileArea = new FileDropArea(this);
    DropFileArea->SetTargetControl(ListBoxImageList);
    connect(DropFileArea, &FileDropArea::fileDropped, this,
        [this](QObject*, const QString& fileName) { DropFileAreaDrop(fileName); });
    TitleMarked = false;
    ProjectToControls();
    SetCaption();
    HideOnDemandPanels();
}

void TFormMain::HideOnDemandPanels()
{
    // Shown by the image information and the movie output when they have something to show.
    dxDockPanelGIF_INFO->hide();
    dxDockPanelSWFOutput->hide();
}

TFormMain::~TFormMain()
{
    // A run still going is cancelled and joined, before any of the window goes.
    conversionRun.reset();
    // The toolbar keeps its place on every end of the program, the unattended one included,
    // unless a reset asked to forget it.
    if (storeMenuLayout)
        StoreMenuLayout();
}

void TFormMain::CreatePanels()
{
    setDockOptions(
        QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks | QMainWindow::AllowNestedDocks);
    setCorner(Qt::BottomLeftCorner, Qt::BottomDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::BottomDockWidgetArea);

    ImagePreview = new PictureBox;
    ImagePreview->setObjectName(QStringLiteral("ImagePreview"));
    PreviewLoader = new BackgroundLoader(this);
    PreviewLoader->setObjectName(QStringLiteral("PreviewLoader"));
    InfoLoader = new BackgroundLoader(this);
    InfoLoader->setObjectName(QStringLiteral("InfoLoader"));
    // The panel sets the size; a large picture is cut, never a reason to grow.
    ImagePreview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ImagePreview->setMinimumSize(16, 16);
    dxDockPanelPREVIEW
        = makePanel(this, "dxDockPanelPREVIEW", QStringLiteral("Preview"), ImagePreview);

    ScrollBoxOptions = makeScrollBox("ScrollBoxOptions");
    // The options follow the panel's width; only a short panel scrolls.
    ScrollBoxOptions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    OptionsPanel = new ProjectOptionsPanel(dialogs);
    ScrollBoxOptions->setWidget(OptionsPanel);
    connect(OptionsPanel, &ProjectOptionsPanel::changed, this, &TFormMain::EditFrameRateChange);
    connect(OptionsPanel, &ProjectOptionsPanel::backgroundColourDoubleClicked, this,
        &TFormMain::LabelBACKGROUND_COLORDblClick);
    dxDockPanelOPTIONS = makePanel(
        this, "dxDockPanelOPTIONS", QStringLiteral("Project Options"), ScrollBoxOptions);

    ListBoxImageList = new ImageListBox;
    ListBoxImageList->setObjectName(QStringLiteral("ListBoxImageList"));
    dxDockPanelIMAGES
        = makePanel(this, "dxDockPanelIMAGES", QStringLiteral("Images"), ListBoxImageList);

    ScrollBoxInfo = makeScrollBox("ScrollBoxInfo");
    InfoPanel = new ImageInfoPanel;
    ScrollBoxInfo->setWidget(InfoPanel);
    dxDockPanelGIF_INFO
        = makePanel(this, "dxDockPanelGIF_INFO", QStringLiteral("Image Info"), ScrollBoxInfo);

    ScrollBoxSWF = makeScrollBox("ScrollBoxSWF");
    SwfStage = new QWidget;
    SwfStage->setObjectName(QStringLiteral("SwfStage"));
    ScrollBoxSWF->setWidget(SwfStage);
    dxDockPanelSWFOutput
        = makePanel(this, "dxDockPanelSWFOutput", QStringLiteral("Output"), ScrollBoxSWF);

    ListBoxLogs = new QListWidget;
    ListBoxLogs->setObjectName(QStringLiteral("ListBoxLogs"));
    // One line of text a row: long logs are laid out without measuring every line.
    ListBoxLogs->setUniformItemSizes(true);
    dxDockPanelOutput
        = makePanel(this, "dxDockPanelOutput", QStringLiteral("Output Logs"), ListBoxLogs);
    dxDockPanelOutput->setAllowedAreas(Qt::BottomDockWidgetArea);

    addDockWidget(Qt::LeftDockWidgetArea, dxDockPanelPREVIEW);
    splitDockWidget(dxDockPanelPREVIEW, dxDockPanelOPTIONS, Qt::Vertical);
    addDockWidget(Qt::RightDockWidgetArea, dxDockPanelIMAGES);
    tabifyDockWidget(dxDockPanelIMAGES, dxDockPanelGIF_INFO);
    tabifyDockWidget(dxDockPanelGIF_INFO, dxDockPanelSWFOutput);
    dxDockPanelIMAGES->raise();
    addDockWidget(Qt::BottomDockWidgetArea, dxDockPanelOutput);
}

void TFormMain::PlaceOnScreen()
{
    // 823 × 680 in the middle of the desktop, smaller only where the screen is. The frame is
    // known only once the window is shown: two lines of text are left for its title bar, so that
    // on a small screen the status bar stays on it too.
    QSize size(823, 680);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->availableGeometry();
        const QSize room = desktop.size() - QSize(0, 2 * fontMetrics().height());
        const bool fits = size.width() <= room.width() && size.height() <= room.height();
        resize(size.boundedTo(room));
        move(fits ? desktop.center() - rect().center() : desktop.topLeft());
    } else {
        resize(size);
    }
}

void TFormMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A restored layout can hold a closed panel: its Window item loses its tick.
    for (QDockWidget* panel :
        { dxDockPanelPREVIEW, dxDockPanelIMAGES, dxDockPanelOPTIONS, dxDockPanelOutput })
        panel->toggleViewAction()->setChecked(!panel->isHidden());
    // The panels take the user's layout, or their design sizes, once the window has its own.
    if (!panelSizesSettled) {
        panelSizesSettled = true;
        if (!restoredPanelLayout.isEmpty())
            ApplyRestoredPanelLayout();
        else
            QTimer::singleShot(0, this, [this] {
                resizeDocks({ dxDockPanelPREVIEW, dxDockPanelIMAGES }, { 200, width() - 200 },
                    Qt::Horizontal);
                resizeDocks({ dxDockPanelPREVIEW, dxDockPanelOPTIONS }, { 180, 316 }, Qt::Vertical);
                resizeDocks({ dxDockPanelOutput }, { 66 }, Qt::Vertical);
            });
    }
}

void TFormMain::CreateStatusBar()
{
    StatusText = new QLabel(QStringLiteral("Idle."));
    StatusText->setObjectName(QStringLiteral("StatusText"));
    statusBar()->addWidget(StatusText, 1);
}

void TFormMain::SetCaption()
{
    setWindowTitle(kApplicationTitle + QStringLiteral(" By VAQSoftware - ") + ProjectName());
    TitleMarked = false;
}

QString TFormMain::ProjectName() const
{
    return PathText(CurrentProject.Name);
}

} // namespace brindlecast::app
