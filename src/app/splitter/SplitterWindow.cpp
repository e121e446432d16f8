#include "app/splitter/SplitterWindow.h"

#include "app/components/ImagePathEdit.h"
#include "app/components/WindowPlacement.h"
#include "app/splitter/GifFrameLoader.h"
#include "app/splitter/SplitterIcon.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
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
    setWindowTitle(tr("Split Animated Gif"));
    setWindowIcon(SplitterIcon());
    // The client area of a 788 x 547 window, smaller only where the screen is, with room left
    // for the window manager's frame, so that the bottom row stays on a small or scaled screen.
    QSize size(780, 520);
    if (const QScreen* desktop = QGuiApplication::primaryScreen())
        size = size.boundedTo(desktop->availableGeometry().size() - QSize(16, 48));
    resize(size);

    framesScrollArea = new QScrollArea;
    framesScrollArea->setObjectName(QStringLiteral("ScrollBox"));
    tileGrid = new FrameTileGrid;
    framesScrollArea->setWidget(tileGrid);
    // The rows of tiles are as wide as the panel shows.
    framesScrollArea->viewport()->installEventFilter(this);
    sourceScrollArea = new QScrollArea;
    sourceScrollArea->setObjectName(QStringLiteral("ScrollBoxOPT"));
    sourceScrollArea->setWidgetResizable(true);
    sourceScrollArea->setWidget(createSelectionControls());
    // The selection needs no more than its controls' height: the rest of a taller window goes
    // to the tiles. A sideways scroll bar may take room below them in a narrow window.
    sourceScrollArea->setMaximumHeight(sourceScrollArea->widget()->sizeHint().height()
        + 2 * sourceScrollArea->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    // The docking site: a main window inside the dialog, holding the two panels.
    auto* dockSite = new QMainWindow(this);
    // QMainWindow makes itself a window; here it is a child of the dialog.
    dockSite->setWindowFlags(Qt::Widget);
    dockSite->setObjectName(QStringLiteral("DockSite"));
    dockSite->setDockOptions(QMainWindow::AnimatedDocks);
    framesDock
        = CreatePanel("PanelIMAGE_FRAMES", tr("Animated Gif Frames"), framesScrollArea, dockSite);
    framesDock->setAllowedAreas(Qt::TopDockWidgetArea);
    sourceDock = CreatePanel("PanelSELECT_IMAGE", tr("Gif Selection"), sourceScrollArea, dockSite);
    sourceDock->setAllowedAreas(Qt::BottomDockWidgetArea);
    dockSite->addDockWidget(Qt::TopDockWidgetArea, framesDock);
    dockSite->addDockWidget(Qt::BottomDockWidgetArea, sourceDock);
    dockSite->resizeDocks({ framesDock, sourceDock }, { 432, 88 }, Qt::Vertical);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(dockSite);

    connect(sourceEdit, &ImagePathEdit::changed, this, &SplitterWindow::loadChosenGif);
    connect(splitAllButton, &QPushButton::clicked, this, &SplitterWindow::splitAll);
    connect(tileGrid, &FrameTileGrid::saveRequested, this, &SplitterWindow::saveTile);
    connect(tileGrid, &FrameTileGrid::tileFocused, framesScrollArea,
        [this](QWidget* tile) { framesScrollArea->ensureWidgetVisible(tile, 0, 0); });
    connect(loader, &GifFrameLoader::screenRead, tileGrid, &FrameTileGrid::setScreenSize);
    connect(loader, &GifFrameLoader::frameLoaded, this, [this](int index, const QImage& picture) {
        tileGrid->addTile(loadingPath, picture, index);
    });
    connect(loader, &GifFrameLoader::loadFailed, this, &SplitterWindow::showLoadFailure);
    connect(loader, &GifFrameLoader::loadFinished, this, &SplitterWindow::framesLoaded);
    connect(&saver, &FrameSaver::splitAllFinished, this, &SplitterWindow::splitAllFinished);
    // A dialog presses its first button on Enter; in this tool Enter in the source box would
    // start Split All.
    for (auto* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
}

QWidget* SplitterWindow::createSelectionControls()
{
    // The source box with its button on the left, the check boxes stacked on the right. A
    // layout rather than fixed places, so that captions in the user's font never get cut.
    auto* controls = new QWidget;
    controls->setObjectName(QStringLiteral("SelectionControls"));
    sourceEdit = new ImagePathEdit(dialogs, controls);
    sourceEdit->setObjectName(QStringLiteral("ImgPathEditANIMATED_GIF"));
    sourceEdit->fileDialog.filters = NameFiltersFromPairs(tr("Gif Files (*.gif) | *.gif"));
    sourceEdit->fileDialog.defaultSuffix = QStringLiteral("gif");
    sourceEdit->setMinimumWidth(200);
    auto* label = new QLabel(tr("Source &File :"), controls);
    label->setBuddy(sourceEdit->editBox);
    sourceEdit->editBox->setAccessibleName(tr("Source File"));
    sourceEdit->browseButton->setAccessibleName(tr("Source File: browse"));
    splitAllButton = new QPushButton(tr("&Split All"), controls);
    splitAllButton->setObjectName(QStringLiteral("ButtonSplitAll"));
    splitAllButton->setEnabled(false);
    autoAddCheck = CreateCheckBox(
        "CheckBoxAutoAdd", tr("&Add Images to project after saving"), true, controls);
    showMessageCheck = CreateCheckBox(
        "CheckBoxShowMsg", tr("S&how message after an image is saved"), false, controls);
    autoNamingCheck = CreateCheckBox(
        "CheckBoxAutoNaming", tr("Auto &Name Images being saved."), false, controls);

    auto* layout = new QGridLayout(controls);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setVerticalSpacing(0);
    layout->setHorizontalSpacing(6);
    layout->addWidget(label, 0, 0, 1, 2);
    layout->addWidget(sourceEdit, 1, 0);
    layout->addWidget(splitAllButton, 1, 1);
    layout->addWidget(autoAddCheck, 0, 2);
    layout->addWidget(showMessageCheck, 1, 2);
    layout->addWidget(autoNamingCheck, 2, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnMinimumWidth(2, 0);
    layout->setRowStretch(3, 1);
    return controls;
}

void SplitterWindow::takePanelColours(const QPalette& colours)
{
    for (QScrollArea* box : { framesScrollArea, sourceScrollArea }) {
        QPalette own = box->palette();
        own.setColor(QPalette::Window, colours.color(QPalette::Window));
        own.setColor(QPalette::WindowText, colours.color(QPalette::WindowText));
        box->setPalette(own);
        box->viewport()->setAutoFillBackground(true);
        box->widget()->setAutoFillBackground(true);
    }
}

void SplitterWindow::setSourceFolder(const QString& folder)
{
    sourceEdit->fileDialog.directory = folder;
}

bool SplitterWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == framesScrollArea->viewport() && event->type() == QEvent::Resize)
        tileGrid->setAvailableWidth(framesScrollArea->viewport()->width());
    return QDialog::eventFilter(watched, event);
}

bool SplitterWindow::isLoadingFrames() const
{
    return loader->loading();
}

void SplitterWindow::showEvent(QShowEvent* event)
{
    CentreWindowOver(this, parentWidget());
    KeepWindowOnScreen(this);
    QDialog::showEvent(event);
    // Each opening starts where the user types or pastes a path.
    sourceEdit->editBox->setFocus(Qt::ActiveWindowFocusReason);
}

FrameSaveChoices SplitterWindow::saveChoices() const
{
    return { autoAddCheck->isChecked(), showMessageCheck->isChecked(),
        autoNamingCheck->isChecked() };
}

void SplitterWindow::loadChosenGif()
{
    const QString path = sourceEdit->imagePath();
    loadFrames(path);
    splitAllButton->setEnabled(QFileInfo(path).isFile());
}

void SplitterWindow::loadFrames(const QString& path)
{
    loader->stop();
    tileGrid->clear();
    if (!QFileInfo(path).isFile()) {
        emit framesLoaded();
        return;
    }
    loadingPath = path;
    loader->start(path);
}

void SplitterWindow::showLoadFailure(const QString& message)
{
    // Tiles of a file that cannot be read to its end cannot be saved either.
    tileGrid->clear();
    dialogs.showMessage(message);
    emit framesLoaded();
}

void SplitterWindow::saveTile(int index)
{
    const std::vector<FrameTile>& tiles = frameTiles();
    if (index < 0 || static_cast<std::size_t>(index) >= tiles.size())
        return;
    saver.saveTile({ index, tiles[static_cast<std::size_t>(index)].sourcePath }, saveChoices());
}

void SplitterWindow::splitAll()
{
    // Every frame of the file shown, also those not read into tiles yet; nothing when it could
    // not be read.
    if (frameTiles().empty() && !isLoadingFrames())
        return;
    saver.splitAll(loadingPath, saveChoices());
}

bool SplitterWindow::isSplittingAll() const
{
    return saver.isSplittingAll();
}

} // namespace brindlecast::app
