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
    , DialogForm(new QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint))
    , EditPath(new QLineEdit(DialogForm))
    , FileListBox(new QListView(DialogForm))
    , DirectoryListBox(new QTreeView(DialogForm))
    , DriveComboBox(new QComboBox(DialogForm))
    , folders(new QFileSystemModel(this))
    , files(new QFileSystemModel(this))
{
    DialogForm->setWindowTitle(QStringLiteral("BrowseDir Dialog"));
    DialogForm->setFixedSize(430, 270);

    auto* label = new QLabel(QStringLiteral("The Path :"), DialogForm);
    label->move(8, 8);
    label->adjustSize();
    EditPath->setGeometry(8, 24, 250, 22);

    folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folders->setRootPath(QDir::rootPath());
    DirectoryListBox->setModel(folders);
    for (int column = 1; column < folders->columnCount(); ++column)
        DirectoryListBox->hideColumn(column);
    DirectoryListBox->header()->hide();
    DirectoryListBox->setSortingEnabled(true);
    DirectoryListBox->sortByColumn(0, Qt::AscendingOrder);
    DirectoryListBox->setGeometry(8, 48, 250, 160);

    files->setFilter(QDir::Files);
    files->sort(0);
    FileListBox->setModel(files);
    FileListBox->setGeometry(257, 24, 152, 184);

    DriveComboBox->setGeometry(8, 208, 250, 22);
    fillDrives();

    auto* ok = new QPushButton(QStringLiteral("OK"), DialogForm);
    ok->setGeometry(272, 216, 50, 25);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), DialogForm);
    cancel->setGeometry(344, 216, 50, 25);
    cancel->setAutoDefault(false);

    connect(DirectoryListBox->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &FolderBrowser::showChosenFolder);
    connect(DriveComboBox, &QComboBox::activated, this,
        [this](int index) { SelectFolder(DriveComboBox->itemData(index).toString()); });
    connect(ok, &QPushButton::clicked, this, &FolderBrowser::acceptChosenFolder);
    connect(cancel, &QPushButton::clicked, this, &FolderBrowser::requestCancel);

    SelectFolder(QDir::currentPath());
    showChosenFolder();
}

FolderBrowser::~FolderBrowser()
{
    delete DialogForm;
}

bool FolderBrowser::Execute()
{
    CentreWindowOver(DialogForm, nullptr);
    // The tree has filled and sorted itself in the background since the folder was selected.
    DirectoryListBox->scrollTo(
        DirectoryListBox->currentIndex(), QAbstractItemView::PositionAtCenter);
    return DialogForm->exec() == QDialog::Accepted;
}

void FolderBrowser::SelectFolder(const QString& folder)
{
    const QModelIndex index = folders->index(folder);
    if (!index.isValid())
        return;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        DirectoryListBox->expand(parent);
    DirectoryListBox->setCurrentIndex(index);
    DirectoryListBox->scrollTo(index);
}

void FolderBrowser::showChosenFolder()
{
    const QString folder = folders->filePath(DirectoryListBox->currentIndex());
    EditPath->setText(FolderWithTrailingSlash(folder));
    FileListBox->setRootIndex(files->setRootPath(folder));
}

void FolderBrowser::acceptChosenFolder()
{
    SelectedPath = EditPath->text();
    DialogForm->accept();
}

void FolderBrowser::requestCancel()
{
    SelectedPath = QStringLiteral(" ");
    DialogForm->reject();
}

void FolderBrowser::fillDrives()
{
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            DriveComboBox->addItem(volume.rootPath(), volume.rootPath());
    }
}

} // namespace brindlecast::app
