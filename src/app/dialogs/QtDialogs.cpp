/*
 * Implements Dialogs with Qt. Each call picks its parent window through windowFor, runs its dialog
 * modally with exec, and turns the result into the interface's plain answer. Message boxes go
 * through runMessageBox with "\r\n" shown as "\n". showMessage switches to LongMessageDialog for
 * texts with many lines. Open and save both use the widget-based FolderEnteringFileDialog, set up
 * alike by configure, which also sizes it for the detail columns.
 */
#include "app/dialogs/QtDialogs.h"

#include "app/dialogs/FolderEnteringFileDialog.h"
#include "app/dialogs/LongMessageDialog.h"
#include "app/dialogs/PicturePreview.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTreeView>

namespace brindlecast::app
{

const QString kApplicationTitle = QStringLiteral("Brindlecast v1.0");
namespace
{

    // The caption of confirmations, in the user's language (so not made before the translations
    // are loaded).
    QString WarningCaption()
    {
        // Translated on every call, so translations loaded after start-up still apply.
        return QCoreApplication::translate("QtDialogs", "Warning");
    }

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
        // Esc, or closing the box, returns the escape button, so it counts as Cancel in confirm
        // and askYesNoCancel.
        box.setEscapeButton(escape);
        // exec returns the standard button that was pressed.
        return box.exec();
    }

    // Wide enough for the name, size, type and date columns, as far as the screen allows.
    void giveRoomForTheColumns(QFileDialog& dialog)
    {
        // The size is at least 860 × 520 but at most nine tenths of the screen: an 800 × 600
        // screen gives 720 × 520.
        QSize size = dialog.sizeHint().expandedTo(QSize(860, 520));
        if (const QScreen* screen = dialog.screen())
            size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
        dialog.resize(size);
        // On a small or scaled screen the name gives way, so that size and date stay in view,
        // but never below a dozen characters: past that the date scrolls out instead.
        auto* list = dialog.findChild<QTreeView*>();
        // This is the first tree view in the dialog, its detail list; without one the dialog is
        // only resized.
        if (list == nullptr)
            return;
        QHeaderView* header = list->header();
        // Turning the last section's stretch off lets the name column take the spare width
        // instead.
        header->setStretchLastSection(false);
        // With an average character width of 7 pixels, the minimum is 84.
        header->setMinimumSectionSize(12 * list->fontMetrics().averageCharWidth());
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        // Type and date as long as their longest text; the widest size, "1,023.98 MiB", whole
        // with room to spare.
        header->setSectionResizeMode(2, QHeaderView::ResizeToContents);
        header->setSectionResizeMode(3, QHeaderView::ResizeToContents);
        // Formatted in the system locale, so its separators and unit follow the user's settings.
        const QString widestSize = QLocale::system().formattedDataSize(1073720000);
        // This is both side margins of a cell: with a focus-frame margin of 2 it is 6. It is added
        // twice below, giving 12 pixels.
        const int textMargins
            = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        // The column is never narrower than the header's own hint.
        header->resizeSection(1,
            std::max(header->sectionSizeHint(1),
                list->fontMetrics().horizontalAdvance(widestSize) + 2 * textMargins));
    }

    void configure(QFileDialog& dialog, const FileDialogRequest& request)
    {
        // The tree view, the typed-name edit and the grid layout the preview pane needs exist only
        // in the widget-based dialog.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        giveRoomForTheColumns(dialog);
        if (!request.directory.isEmpty())
            dialog.setDirectory(request.directory);
        dialog.setNameFilters(request.filters);
        // An index outside the list leaves the dialog's first filter selected.
        if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size())
            dialog.selectNameFilter(request.filters[request.selectedFilter]);
        dialog.setDefaultSuffix(request.defaultSuffix);
        // The folder is set first, so a bare name is taken in it.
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

QWidget* QtDialogs::windowFor(QWidget* requested) const
{
    // An explicit parent wins. Next comes the modal window that is up, so the dialog is not hidden
    // behind it. Last comes the owner, which is null when none was given or it has been destroyed.
    if (requested != nullptr)
        return requested;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return owner;
}

void QtDialogs::showMessage(const QString& text)
{
    // Texts with 15 or more line breaks go to the scrolling dialog.
    if (!LongMessageDialog::isLong(displayText(text))) {
        runMessageBox(
            windowFor(nullptr), kApplicationTitle, text, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    // This path skips runMessageBox, so the "\r\n" conversion is done here.
    LongMessageDialog dialog(kApplicationTitle, displayText(text), windowFor(nullptr));
    dialog.exec();
}

bool QtDialogs::confirm(const QString& text)
{
    return runMessageBox(windowFor(nullptr), WarningCaption(), text,
               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
        == QMessageBox::Ok;
}

SaveAnswer QtDialogs::askYesNoCancel(const QString& text)
{
    switch (runMessageBox(windowFor(nullptr), WarningCaption(), text,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return SaveAnswer::Yes;
    case QMessageBox::No:
        return SaveAnswer::No;
    // Covers Cancel as well as the escape button returned by Esc or closing the box.
    default:
        return SaveAnswer::Cancel;
    }
}

QStringList QtDialogs::openFiles(const FileDialogRequest& request, bool multiple)
{
    FolderEnteringFileDialog dialog(windowFor(request.parent), request.caption);
    configure(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only files that exist can be accepted.
    dialog.setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (request.picturePreview)
        PicturePreview::attachTo(dialog);
    // Cancelling gives an empty list.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

QString QtDialogs::saveFile(const FileDialogRequest& request)
{
    FolderEnteringFileDialog dialog(windowFor(request.parent), request.caption);
    configure(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The option is the inverse of the request: it is set when no confirmation is wanted.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<QColor> QtDialogs::chooseColour(const QColor& initial)
{
    const QColor chosen = QColorDialog::getColor(initial, windowFor(nullptr));
    // getColor returns an invalid colour when cancelled, so that becomes no value.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

QString QtDialogs::chooseFolder(const QString& caption, const QString& start)
{
    return QFileDialog::getExistingDirectory(windowFor(nullptr), caption, start,
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

} // namespace brindlecast::app
