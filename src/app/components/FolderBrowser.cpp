/*
 * Builds a fixed-size folder-choosing dialog by hand and keeps it for reuse. One file-system model
 * feeds the folder tree and another the file list. A change of the tree's current item goes
 * through showChosenFolder, which refreshes the path box and the list. The volume combo and
 * selectFolder move that current item. OK copies the path box text into selectedPath.
 */
#include "app/components/FolderBrowser.h"

#include "app/components/FolderPath.h"
#include "app/components/WindowPlacement.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>

namespace brindlecast::app
{

FolderBrowser::FolderBrowser(QObject* parent)
    : QObject(parent)
    , dialog(new QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint))
    , pathEdit(new QLineEdit(dialog))
    , fileList(new QListView(dialog))
    , folderTree(new QTreeView(dialog))
    , driveCombo(new QComboBox(dialog))
    , folders(new QFileSystemModel(this))
    , files(new QFileSystemModel(this))
{
    dialog->setWindowTitle(tr("BrowseDir Dialog"));
    dialog->setFixedSize(430, 270);

    auto* label = new QLabel(tr("The Path :"), dialog);
    label->move(8, 8);
    label->adjustSize();
    pathEdit->setGeometry(8, 24, 250, 22);

    // The tree shows directories and drives only, never "." or "..".
    folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folders->setRootPath(QDir::rootPath());
    folderTree->setModel(folders);
    // Only the name column stays; size, type and date are hidden.
    for (int column = 1; column < folders->columnCount(); ++column)
        folderTree->hideColumn(column);
    folderTree->header()->hide();
    folderTree->setSortingEnabled(true);
    folderTree->sortByColumn(0, Qt::AscendingOrder);
    folderTree->setGeometry(8, 48, 250, 160);

    // The list shows files only, so it never repeats the tree's folders.
    files->setFilter(QDir::Files);
    files->sort(0);
    fileList->setModel(files);
    fileList->setGeometry(257, 24, 152, 184);

    driveCombo->setGeometry(8, 208, 250, 22);
    fillDrives();

    auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setGeometry(272, 216, 50, 25);
    auto* cancel = new QPushButton(tr("Cancel"), dialog);
    cancel->setGeometry(344, 216, 50, 25);
    // Keeping Cancel from becoming a default button means Enter never presses it.
    cancel->setAutoDefault(false);

    connect(folderTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &FolderBrowser::showChosenFolder);
    // Each combo entry holds the volume's root path as its data, and picking one selects that path
    // in the tree.
    connect(driveCombo, &QComboBox::activated, this,
        [this](int index) { selectFolder(driveCombo->itemData(index).toString()); });
    connect(ok, &QPushButton::clicked, this, &FolderBrowser::acceptChosenFolder);
    connect(cancel, &QPushButton::clicked, this, &FolderBrowser::requestCancel);

    // The first display starts in the process's working directory.
    selectFolder(QDir::currentPath());
    // Called directly so that the path box and the file list are filled even when selectFolder
    // returned early and no current change was emitted.
    showChosenFolder();
}

FolderBrowser::~FolderBrowser()
{
    delete dialog;
}

bool FolderBrowser::exec()
{
    CentreWindowOver(dialog, nullptr);
    // The tree has filled and sorted itself in the background since the folder was selected.
    folderTree->scrollTo(folderTree->currentIndex(), QAbstractItemView::PositionAtCenter);
    return dialog->exec() == QDialog::Accepted;
}

void FolderBrowser::selectFolder(const QString& folder)
{
    // A path the model cannot find gives an invalid index, and the selection then stays as it was.
    const QModelIndex index = folders->index(folder);
    if (!index.isValid())
        return;
    // Every ancestor is expanded, so the selected row is visible in the tree.
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        folderTree->expand(parent);
    folderTree->setCurrentIndex(index);
    folderTree->scrollTo(index);
}

void FolderBrowser::showChosenFolder()
{
    const QString folder = folders->filePath(folderTree->currentIndex());
    pathEdit->setText(FolderWithTrailingSlash(folder));
    // setRootPath returns the index of the folder, which the list then shows as its root.
    fileList->setRootIndex(files->setRootPath(folder));
}

void FolderBrowser::acceptChosenFolder()
{
    // The box text is taken as it stands, so a path the user typed there wins over the tree's
    // selection.
    selectedPath = pathEdit->text();
    dialog->accept();
}

void FolderBrowser::requestCancel()
{
    selectedPath = QStringLiteral(" ");
    dialog->reject();
}

void FolderBrowser::fillDrives()
{
    // Only valid and ready volumes are listed, each with its root path as both label and data.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            driveCombo->addItem(volume.rootPath(), volume.rootPath());
    }
}

} // namespace brindlecast::app
