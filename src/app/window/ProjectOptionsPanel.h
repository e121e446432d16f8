#pragma once

#include "conversion/ConversionValidation.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
namespace brindlecast
{
class Project;
}

namespace brindlecast::app
{

class ColourSwatch;
class Dialogs;
class FilePathEdit;
class NumberEdit;
class WebPageOptions;

// The "Project Options" panel: the controls of a project's options, filled from a record and
// read back into one. Every control's change is reported as `changed`; whether the change
// counts as the user's is the window's business. The packing modes are listed in the core's
// order, under the core's names.
class ProjectOptionsPanel final : public QWidget
{
    Q_OBJECT
public:
    explicit ProjectOptionsPanel(Dialogs& dialogs, QWidget* parent = nullptr);

    // The record's options into the controls (its image list and name are not options).
    void showOptions(const Project& project);
    // The controls into the record's options.
    void readOptions(Project& project) const;
    // Enables the controls a packing mode uses; a number that names no mode changes nothing.
    void applyActionType(int actionType);
    // Whether exact timing applies to the project's list with its browser animation (the
    // window tells as they change); it is offered only then.
    void offerExactTiming(bool applies);
    // Whether a double-click on the swatch picks a colour (only "All Gifs in 1 SWF" has one).
    bool colourPickable() const { return colourIsPickable; }
    // The option a validation message is about takes the keyboard focus.
    void focusControl(brindlecast::FocusControl control);
    // Where the Output dialog opens: the folder a relative output name is written to.
    void setOutputFolder(const QString& folder);
    // The colour the swatch shows, and a colour the user chose, on the swatch.
    QColor backgroundColour() const;
    void setBackgroundColour(const QColor& colour);

signals:
    void changed();
    void backgroundColourDoubleClicked();

private:
    void enableExactTiming();
    void enableLossyQuality();

    QComboBox* const packingModeBox;
    FilePathEdit* const outputEdit;
    ColourSwatch* const backgroundSwatch;
    NumberEdit* const frameRateEdit;
    NumberEdit* const imageDelayEdit;
    QLineEdit* const linkEdit;
    QLineEdit* const targetEdit;
    QCheckBox* const browserAnimationCheck;
    QCheckBox* const exactTimingCheck; // offered where it applies
    QCheckBox* const stopAtEndCheck;
    NumberEdit* const lossyQualityEdit; // offered only when lossy pictures stay lossy
    QCheckBox* const losslessPicturesCheck;
    QCheckBox* const lossyPicturesCheck; // never checked with losslessPicturesCheck
    WebPageOptions* const webPageOptions;
    bool colourIsPickable = true;
    bool exactTimingApplies = false;
};

} // namespace brindlecast::app
