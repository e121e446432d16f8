#include "app/splitter/SplitterWindow.h"

#include "app/components/ImagePathEdit.h"
#include "app/components/WindowPlacement.h"
#include "app/splitter/GifFrameLoader.h"
#include "app/splitter/SplitterIcon.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace brindlecast::app
{

namespace
{

    QDockWidget* CreatePanel(
        const char* name, const QString& caption, QWidget* content, QWidget* parent)
    {
        auto* panel = new QDockWidget(caption, parent);
        panel->setObjectName(QLatin1String(name));
        // A panel may float on its own but never closes or docks elsewhere.
        panel->setFeatures(QDockWidget::DockWidgetFloatable);
        panel->setWidget(content);
        return panel;
    }

    QCheckBox* CreateCheckBox(
        const char* name, const QString& caption, bool checked, QWidget* parent)
    {
        auto* box = new QCheckBox(caption, parent);
        box->setObjectName(QLatin1String(name));
        box->setChecked(checked);
        return box;
    }

} // namespace

SplitterWindow::SplitterWindow(
    Dialogs& dialogsToAsk, std::function<void(const QString&)> addImageFile, QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
            | Qt::WindowCloseButtonHint)
    , dialogs(dialogsToAsk)
    , loader(new GifFrameLoader(this))
    , saver(dialogsToAsk, std::move(addImageFile), this)
{
    setObjectName(QStringLiteral("FormTOOLS1"));
    setWindowTitle(QStringLiteral("Split Animated Gif"));
    setWindowIcon(SplitterIcon());
    // The client area of a 788 x 547 window, smaller only where the screen is, with room left
    // for the window manager's frame, so that the bottom row stays on a small or scaled screen.
    QSize size(780, 520);
    if (const QScreen* desktop = QGuiApplication::primaryScreen())
        size = size.boundedTo(desktop->availableGeometry().size() - QSize(16, 48));
    resize(size);

    ScrollBox = new QScrollArea;
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBoxTiles = new FrameTileGrid;
    ScrollBox->setWidget(ScrollBoxTiles);
    ScrollBoxOPT = new QScrollArea;
    ScrollBoxOPT->setObjectName(QStringLiteral("ScrollBoxOPT"));
    ScrollBoxOPT->setWidgetResizable(true);
    ScrollBoxOPT->setWidget(CreateSelectionControls());

    // The docking site: a main window inside the dialog, holding the two panels.
    auto* dockSite = new QMainWindow(this);
    // QMainWindow makes itself a window; here it is a child of the dialog.
    dockSite->setWindowFlags(Qt::Widget);
    dockSite->setObjectName(QStringLiteral("DockSite"));
    dockSite->setDockOptions(QMainWindow::AnimatedDocks);
    PanelIMAGE_FRAMES = CreatePanel(
        "PanelIMAGE_FRAMES", QStringLiteral("Animated Gif Frames"), ScrollBox, dockSite);
    PanelIMAGE_FRAMES->setAllowedAreas(Qt::TopDockWidgetArea);
    PanelSELECT_IMAGE
        = CreatePanel("PanelSELECT_IMAGE", QStringLiteral("Gif Selection"), ScrollBoxOPT, dockSite);
    PanelSELECT_IMAGE->setAllowedAreas(Qt::BottomDockWidgetArea);
    dockSite->addDockWidget(Qt::TopDockWidgetArea, PanelIMAGE_FRAMES);
    dockSite->addDockWidget(Qt::BottomDockWidgetArea, PanelSELECT_IMAGE);
    dockSite->resizeDocks({ PanelIMAGE_FRAMES, PanelSELECT_IMAGE }, { 432, 88 }, Qt::Vertical);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(dockSite);

    connect(ImgPathEditANIMATED_GIF, &ImagePathEdit::changed, this, &SplitterWindow::loadChosenGif);
    connect(ButtonSplitAll, &QPushButton::clicked, this, &SplitterWindow::splitAll);
    connect(ScrollBoxTiles, &FrameTileGrid::saveRequested, this, &SplitterWindow::saveTile);
    connect(loader, &GifFrameLoader::screenRead, ScrollBoxTiles, &FrameTileGrid::SetScreenSize);
    connect(loader, &GifFrameLoader::frameLoaded, this, [this](int index, const QImage& picture) {
        ScrollBoxTiles->AddTile(loadingPath, picture, index);
    });
    connect(loader, &GifFrameLoader::loadFailed, this, &SplitterWindow::LoadFailed);
    connect(loader, &GifFrameLoader::loadFinished, this, &SplitterWindow::framesLoaded);
    connect(&saver, &FrameSaver::splitAllFinished, this, &SplitterWindow::splitAllFinished);
    // A dialog presses its first button on Enter; in this tool Enter in the source box would
    // start Split All and its run of save dialogs.
    for (auto* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
}

QWidget* SplitterWindow::CreateSelectionControls()
{
    // The source box with its button on the left, the check boxes stacked on the right. A
    // layout rather than fixed places, so that captions in the user's font never get cut.
    auto* controls = new QWidget;
    controls->setObjectName(QStringLiteral("SelectionControls"));
    ImgPathEditANIMATED_GIF = new ImagePathEdit(dialogs, controls);
    ImgPathEditANIMATED_GIF->setObjectName(QStringLiteral("ImgPathEditANIMATED_GIF"));
    ImgPathEditANIMATED_GIF->FileDialog.filters
        = NameFiltersFromPairs(QStringLiteral("Gif Files (*.gif) | *.gif"));
    ImgPathEditANIMATED_GIF->FileDialog.defaultSuffix = QStringLiteral("gif");
    ImgPathEditANIMATED_GIF->setMinimumWidth(200);
    auto* label = new QLabel(QStringLiteral("Source &File :"), controls);
    label->setBuddy(ImgPathEditANIMATED_GIF->EditBox);
    ImgPathEditANIMATED_GIF->EditBox->setAccessibleName(QStringLiteral("Source File"));
    ImgPathEditANIMATED_GIF->BrowseButton->setAccessibleName(QStringLiteral("Source File: browse"));
    ButtonSplitAll = new QPushButton(QStringLiteral("&Split All"), controls);
    ButtonSplitAll->setObjectName(QStringLiteral("ButtonSplitAll"));
    ButtonSplitAll->setEnabled(false);
    CheckBoxAutoAdd = CreateCheckBox(
        "CheckBoxAutoAdd", QStringLiteral("&Add Images to project after saving"), true, controls);
    CheckBoxShowMsg = CreateCheckBox("CheckBoxShowMsg",
        QStringLiteral("S&how message after an image is saved"), false, controls);
    CheckBoxAutoNaming = CreateCheckBox(
        "CheckBoxAutoNaming", QStringLiteral("Auto &Name Images being saved."), false, controls);

    auto* layout = new QGridLayout(controls);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setVerticalSpacing(0);
    layout->setHorizontalSpacing(6);
    layout->addWidget(label, 0, 0, 1, 2);
    layout->addWidget(ImgPathEditANIMATED_GIF, 1, 0);
    layout->addWidget(ButtonSplitAll, 1, 1);
    layout->addWidget(CheckBoxAutoAdd, 0, 2);
    layout->addWidget(CheckBoxShowMsg, 1, 2);
    layout->addWidget(CheckBoxAutoNaming, 2, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnMinimumWidth(2, 0);
    layout->setRowStretch(3, 1);
    return controls;
}

void SplitterWindow::TakePanelColours(const QPalette& colours)
{
    for (QScrollArea* box : { ScrollBox, ScrollBoxOPT }) {
        QPalette own = box->palette();
        own.setColor(QPalette::Window, colours.color(QPalette::Window));
        own.setColor(QPalette::WindowText, colours.color(QPalette::WindowText));
        box->setPalette(own);
        box->viewport()->setAutoFillBackground(true);
        box->widget()->setAutoFillBackground(true);
    }
}

void SplitterWindow::SetSourceFolder(const QString& folder)
{
    ImgPathEditANIMATED_GIF->FileDialog.directory = folder;
}

bool SplitterWindow::LoadingFrames() const
{
    return loader->loading();
}

void SplitterWindow::showEvent(QShowEvent* event)
{
    CentreWindowOver(this, parentWidget());
    KeepWindowOnScreen(this);
    QDialog::showEvent(event);
    // Each opening starts where the user types or pastes a path.
    ImgPathEditANIMATED_GIF->EditBox->setFocus(Qt::ActiveWindowFocusReason);
}

FrameSaveChoices SplitterWindow::Choices() const
{
    return { CheckBoxAutoAdd->isChecked(), CheckBoxShowMsg->isChecked(),
        CheckBoxAutoNaming->isChecked() };
}

void SplitterWindow::loadChosenGif()
{
    const QString path = ImgPathEditANIMATED_GIF->ImgPath();
    LoadFrames(path);
    ButtonSplitAll->setEnabled(QFileInfo(path).isFile());
}

void SplitterWindow::LoadFrames(const QString& path)
{
    loader->stop();
    ScrollBoxTiles->Clear();
    if (!QFileInfo(path).isFile()) {
        emit framesLoaded();
        return;
    }
    loadingPath = path;
    loader->start(path);
}

void SplitterWindow::LoadFailed(const QString& message)
{
    // Tiles of a file that cannot be read to its end cannot be saved either.
    ScrollBoxTiles->Clear();
    dialogs.showMessage(message);
    emit framesLoaded();
}

void SplitterWindow::saveTile(int index)
{
    const std::vector<FrameTile>& tiles = FramePanels();
    if (index < 0 || static_cast<std::size_t>(index) >= tiles.size())
        return;
    saver.TileSave({ index, tiles[static_cast<std::size_t>(index)].SourcePath }, Choices());
}

void SplitterWindow::splitAll()
{
    // Every frame of the file shown, also those not read into tiles yet; nothing when it could
    // not be read.
    if (FramePanels().empty() && !LoadingFrames())
        return;
    saver.SplitAll(loadingPath, Choices());
}

bool SplitterWindow::SplittingAll() const
{
    return saver.SplittingAll();
}

} // namespace brindlecast::app
