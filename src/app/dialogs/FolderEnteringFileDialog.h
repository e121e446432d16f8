#pragma once

#include <QFileDialog>

namespace brindlecast::app
{

// Qt's file dialog, except that Enter on a typed name of an existing folder goes into that
// folder, in open and save dialogs alike. Qt's own dialog appends the default suffix first and
// then answers "holiday.gif File not found", or saves "holiday.gif" beside the folder.
class FolderEnteringFileDialog final : public QFileDialog
{
    Q_OBJECT
public:
    FolderEnteringFileDialog(QWidget* parent, const QString& caption);

    void accept() override;
};

} // namespace brindlecast::app
