#include "app/dialogs/QtDialogs.h"

#include "app/dialogs/PicturePreview.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QTreeView>

namespace brindlecast::app
{
namespace
{

    const QString kWarning = QStringLiteral("Warning");

    // Windows texts end lines in "\r\n"; a Qt label shows the "\r" as a box.
    QString displayText(const QString& text)
    {
        QString shown = text;
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        return shown;
    }

    int runMessageBox(QWidget* owner, const QString& caption, const QString& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton escape)
    {
        QMessageBox box(QMessageBox::NoIcon, caption, displayText(text), buttons, owner);
        box.setEscapeButton(escape);
        return box.exec();
    }

    // Wide enough for the name, size, type and date columns, as far as the screen allows.
    void giveRoomForTheColumns(QFileDialog& dialog)
    {
        QSize size = dialog.sizeHint().expandedTo(QSize(860, 520));
        if (const QScreen* screen = dialog.screen())
            size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
        dialog.resize(size);
        // On a small or scaled screen the name gives way, so that size and date stay in view.
        if (auto* list = dialog.findChild<QTreeView*>()) {
            list->header()->setStretchLastSection(false);
            list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        }
    }

    void configure(QFileDialog& dialog, const FileDialogRequest& request)
    {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        giveRoomForTheColumns(dialog);
        if (!request.directory.isEmpty())
            dialog.setDirectory(request.directory);
        dialog.setNameFilters(request.filters);
        if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size())
            dialog.selectNameFilter(request.filters[request.selectedFilter]);
        dialog.setDefaultSuffix(request.defaultSuffix);
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
    }

} // namespace

QtDialogs::QtDialogs(QWidget* window)
    : owner(window)
{
}

void QtDialogs::setOwner(QWidget* window)
{
    owner = window;
}

void QtDialogs::showMessage(const QString& caption, const QString& text)
{
    runMessageBox(owner, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtDialogs::confirm(const QString& text)
{
    return runMessageBox(
               owner, kWarning, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
        == QMessageBox::Ok;
}

SaveAnswer QtDialogs::askYesNoCancel(const QString& text)
{
    switch (runMessageBox(owner, kWarning, text,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return SaveAnswer::Yes;
    case QMessageBox::No:
        return SaveAnswer::No;
    default:
        return SaveAnswer::Cancel;
    }
}

QStringList QtDialogs::openFiles(const FileDialogRequest& request, bool multiple)
{
    QFileDialog dialog(owner, request.caption);
    configure(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (request.picturePreview)
        PicturePreview::attachTo(dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

QString QtDialogs::saveFile(const FileDialogRequest& request)
{
    QFileDialog dialog(owner, request.caption);
    configure(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<QColor> QtDialogs::chooseColour(const QColor& initial)
{
    const QColor chosen = QColorDialog::getColor(initial, owner);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

QString QtDialogs::chooseFolder(const QString& caption, const QString& start)
{
    return QFileDialog::getExistingDirectory(
        owner, caption, start, QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

} // namespace brindlecast::app
