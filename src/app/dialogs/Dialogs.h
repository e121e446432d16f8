#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace brindlecast::app
{

// "Brindlecast v1.0": the caption of every message box and the start of the window's caption.
extern const QString kApplicationTitle;

// One file dialog as the program asks for it. `filters` are Qt name filters
// ("GIF Image (*.gif)"); `selectedFilter` indexes them.
struct FileDialogRequest {
    QString caption;
    QStringList filters;
    int selectedFilter = 0;
    QString defaultSuffix;
    // The folder the dialog opens in; empty for the dialog's own choice.
    QString directory;
    // The name the dialog opens with, as a full path or a bare name (in `directory`).
    QString fileName;
    // Save dialogs only: ask before replacing an existing file.
    bool confirmOverwrite = true;
    // Open dialogs only: show the picture of the current file beside the list.
    bool picturePreview = false;
    // The window the dialog belongs to and comes up in front of; unset, the window being used
    // (the modal one that is up, else the main window).
    QWidget* parent = nullptr;
};

enum class SaveAnswer { Yes, No, Cancel };

// Every question, message and file, colour or folder dialog of the program goes through this
// interface, so that tests can answer them from a script and an unattended run without a
// display never waits for an answer it cannot get.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A plain message box with an OK button, captioned with the application title; a text too
    // long for the screen scrolls.
    virtual void showMessage(const QString& text) = 0;
    // A box captioned "Warning" with OK and Cancel; true for OK.
    virtual bool confirm(const QString& text) = 0;
    // A box captioned "Warning" with Yes, No and Cancel; closing the box is Cancel.
    virtual SaveAnswer askYesNoCancel(const QString& text) = 0;
    // Chosen files as full paths, empty when cancelled.
    virtual QStringList openFiles(const FileDialogRequest& request, bool multiple) = 0;
    // The chosen full path, empty when cancelled.
    virtual QString saveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QColor> chooseColour(const QColor& initial) = 0;
    // The chosen folder, empty when cancelled.
    virtual QString chooseFolder(const QString& caption, const QString& start) = 0;
};

// Turns "Name|*.a;*.b|All Files (*.*)|*.*" into Qt name filters ("Name (*.a *.b)",
// "All Files (*)"): the patterns, not the name's own parentheses, say what a filter shows, and
// "*.*" becomes "*" so that names without a dot show too.
QStringList NameFiltersFromPairs(const QString& pairs);

} // namespace brindlecast::app
