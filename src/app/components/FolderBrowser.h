#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QDialog;
class QFileSystemModel;
class QLineEdit;
class QListView;
class QTreeView;

namespace brindlecast::app
{

// A folder-choosing window built from ordinary controls: a path box, the folder tree, the
// selected folder's files and a list of mounted volumes. The window is built once and reused,
// so each `exec` starts in the folder the previous one left.
class FolderBrowser final : public QObject
{
    Q_OBJECT
public:
    explicit FolderBrowser(QObject* parent = nullptr);
    ~FolderBrowser() override;

    // Shows the window modally; true when it was closed with OK. `selectedPath` then holds the
    // path box's text; Cancel leaves a single blank there and the close box leaves it as it was.
    bool exec();

    QString selectedPath;

    QDialog* const dialog;
    QLineEdit* const pathEdit;

    // Shows `folder` selected in the tree, as a choice of the user would.
    void selectFolder(const QString& folder);

private:
    void showChosenFolder();
    void acceptChosenFolder();
    void requestCancel();
    void fillDrives();

    QListView* const fileList;
    QTreeView* const folderTree;
    QComboBox* const driveCombo;
    QFileSystemModel* const folders;
    QFileSystemModel* const files;
};

} // namespace brindlecast::app
