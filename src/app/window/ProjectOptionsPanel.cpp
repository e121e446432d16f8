/*
 * Builds the project options panel as nested form layouts: the packing mode, output and colour,
 * then a frame group, a lossy-pictures group and the web page options. showOptions fills every
 * control from a record and readOptions writes them back. Every control's change is forwarded as
 * the one `changed` signal. Which controls are enabled follows from three things: applyActionType
 * for the packing mode, offerExactTiming from the window, and the two mutually exclusive picture
 * check boxes. Widgets are created without parents and are reparented when the layouts take them.
 */
#include "app/window/ProjectOptionsPanel.h"

#include "app/components/ClickNotifier.h"
#include "app/components/FilePathEdit.h"
#include "app/components/NumberEdit.h"
#include "app/paths/PathText.h"
#include "app/web/WebPageOptions.h"
#include "app/window/ColourSwatch.h"
#include "app/window/CoreTexts.h"
#include "project/Project.h"
#include "project/ProjectOptions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <limits>

namespace brindlecast::app
{
namespace
{

    // Labels sit above their controls: the panel is narrow and the captions are long.
    QFormLayout* makeForm(QWidget* owner)
    {
        auto* form = new QFormLayout(owner);
        // WrapAllRows puts every label on its own line above its field.
        form->setRowWrapPolicy(QFormLayout::WrapAllRows);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        form->setVerticalSpacing(4);
        return form;
    }

    // Screen readers name each control, and each focusable part of a composite one, after its
    // caption ("Output", "Output: browse").
    void nameAfterCaptions(const QWidget* panel)
    {
        // Only captions with a buddy name anything. This is why the function must run after every
        // row has been added.
        for (const QLabel* label : panel->findChildren<QLabel*>()) {
            QWidget* control = label->buddy();
            if (control == nullptr)
                continue;
            // The mnemonic marks are removed and then a trailing colon: "Output :" becomes
            // "Output". A label whose text contains no ':' keeps its whole text.
            QString name = label->text().remove(QLatin1Char('&')).trimmed();
            if (name.endsWith(QLatin1Char(':')))
                name = name.chopped(1).trimmed();
            control->setAccessibleName(name);
            // Unfocusable parts are skipped, and so are parts that already have a name, so a name
            // set by a component's own code is kept.
            for (QWidget* part : control->findChildren<QWidget*>()) {
                if (part->focusPolicy() == Qt::NoFocus || !part->accessibleName().isEmpty())
                    continue;
                // Non-button parts take the caption's name. Among the buttons, only a "..." browse
                // button is named, for example "Output: browse"; other buttons are left as they
                // are.
                const auto* button = qobject_cast<QAbstractButton*>(part);
                if (button == nullptr)
                    part->setAccessibleName(name);
                else if (button->text() == QLatin1String("..."))
                    part->setAccessibleName(name + ProjectOptionsPanel::tr(": browse"));
            }
        }
    }

    // A caption that wraps rather than widen the panel.
    QLabel* caption(const QString& text)
    {
        // The label has no parent yet; the form that receives it takes ownership.
        auto* label = new QLabel(text);
        label->setWordWrap(true);
        return label;
    }

    // A row of a caption and its control; the caption is the control's buddy, which names it.
    void addCaptioned(QFormLayout* form, const QString& text, QWidget* control)
    {
        QLabel* label = caption(text);
        // Setting the buddy is what lets nameAfterCaptions name the control after this caption.
        label->setBuddy(control);
        form->addRow(label, control);
    }

    // The path and number edits place their parts themselves: they take the height of a line
    // edit and any width.
    void sizeLikeALineEdit(QWidget* edit, int height)
    {
        // The height is passed in from a line edit's size hint, so every row has the same height.
        // The width of 60 matches the minimum given to the plain line edits.
        edit->setFixedHeight(height);
        edit->setMinimumWidth(60);
        edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    // A check box with a wrapping caption beside it, which a check box's own text cannot be; a
    // click on the caption toggles the box all the same. `indent` sets the row in under the
    // option it depends on.
    QWidget* checkBoxRow(QCheckBox* box, const QString& text, const QString& name, int indent = 0)
    {
        auto* row = new QWidget;
        // The object name goes on the row, not on the box, so the row's enabled state can be
        // reached through the box's parentWidget.
        row->setObjectName(name);
        auto* rowCaption = caption(text);
        // With the caption as the box's buddy, nameAfterCaptions gives the box the caption's text.
        rowCaption->setBuddy(box);
        ClickNotifier::attach(rowCaption, [box] { box->toggle(); });
        auto* rowLayout = new QHBoxLayout(row);
        // The left margin is the only indent. With the width of a check box, the box sits past the
        // box of the row above.
        rowLayout->setContentsMargins(indent, 0, 0, 0);
        // The box stays at the caption's first line when the caption wraps onto several lines.
        rowLayout->addWidget(box, 0, Qt::AlignTop);
        // The caption takes the stretch, so it wraps inside the panel's width instead of widening
        // the panel.
        rowLayout->addWidget(rowCaption, 1);
        return row;
    }

    void setRange(NumberEdit* edit, OptionRange range)
    {
        // Both bounds come straight from the option's range, with steps of 1.
        edit->setMinimum(range.min);
        edit->setMaximum(range.max);
        edit->setIncrement(1);
    }

} // namespace

ProjectOptionsPanel::ProjectOptionsPanel(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , packingModeBox(new QComboBox)
    , outputEdit(new FilePathEdit(dialogs))
    , backgroundSwatch(new ColourSwatch)
    , frameRateEdit(new NumberEdit)
    , imageDelayEdit(new NumberEdit)
    , linkEdit(new QLineEdit)
    , targetEdit(new QLineEdit)
    , browserAnimationCheck(new QCheckBox)
    , exactTimingCheck(new QCheckBox)
    , stopAtEndCheck(new QCheckBox)
    , lossyQualityEdit(new NumberEdit)
    , losslessPicturesCheck(new QCheckBox)
    , lossyPicturesCheck(new QCheckBox)
    , webPageOptions(new WebPageOptions)
{
    setObjectName(QStringLiteral("ProjectOptionsPanel"));
    packingModeBox->setObjectName(QStringLiteral("ComboBoxACTION_TYPE"));
    // Each item carries its mode's action type number as data. findData and currentData translate
    // between that number and the row.
    for (const PackingMode mode : kPackingModes)
        packingModeBox->addItem(CoreText(PackingModeName(mode)), ActionTypeOf(mode));
    // Sizing to 8 characters keeps long mode names from widening the panel.
    packingModeBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    packingModeBox->setMinimumContentsLength(8);
    // A line edit's height is measured once and given to the composite edits and the swatch.
    const int lineHeight = linkEdit->sizeHint().height();
    sizeLikeALineEdit(outputEdit, lineHeight);
    sizeLikeALineEdit(frameRateEdit, lineHeight);
    sizeLikeALineEdit(imageDelayEdit, lineHeight);
    linkEdit->setMinimumWidth(60);
    targetEdit->setMinimumWidth(60);
    outputEdit->setObjectName(QStringLiteral("FilePathEditOutput"));
    // The Output dialog offers only Flash movies, with "swf" appended when no extension is typed.
    outputEdit->fileDialog.filters = NameFiltersFromPairs(tr("Flash Movie Files (*.swf) | *.swf"));
    outputEdit->fileDialog.defaultSuffix = QStringLiteral("swf");
    outputEdit->fileDialog.caption = tr("Save Movie As");
    backgroundSwatch->setObjectName(QStringLiteral("LabelBACKGROUND_COLOR"));
    // The 56 blanks must not widen the narrow panel.
    backgroundSwatch->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    backgroundSwatch->setMinimumSize(40, lineHeight);
    frameRateEdit->setObjectName(QStringLiteral("UpDownEditFrameRate"));
    // The frame rate and image delay edits are limited to the ranges the project options allow.
    setRange(frameRateEdit, kFrameRateRange);
    imageDelayEdit->setObjectName(QStringLiteral("UpDownEditImageDelay"));
    setRange(imageDelayEdit, kImageDelayRange);
    linkEdit->setObjectName(QStringLiteral("EditHttpLink"));
    // A line edit cuts text at 32767 characters; a project's link and target must reach the
    // validation whole, which refuses what a movie cannot hold.
    linkEdit->setMaxLength(std::numeric_limits<int>::max());
    targetEdit->setMaxLength(std::numeric_limits<int>::max());
    // The link and target start disabled; applyActionType enables them only for a single movie.
    // "_blank" is shown until a record replaces it.
    linkEdit->setEnabled(false);
    targetEdit->setObjectName(QStringLiteral("EditTarget"));
    targetEdit->setText(QStringLiteral("_blank"));
    targetEdit->setEnabled(false);
    browserAnimationCheck->setObjectName(QStringLiteral("CheckBoxBrowserAnimation"));
    browserAnimationCheck->setToolTip(
        tr("Each GIF frame shows what a web browser shows: drawn at its place over the earlier "
           "frames, for its own delay"));
    exactTimingCheck->setObjectName(QStringLiteral("CheckBoxExactTiming"));
    exactTimingCheck->setToolTip(
        tr("The movie's frame rate rises until every animation's delay is a whole number of "
           "frames, so animations last as long as in a browser; photos and still pictures keep "
           "their time"));
    auto* browserAnimationRow = checkBoxRow(browserAnimationCheck,
        tr("GIF animation as in a browser"), QStringLiteral("BrowserAnimationRow"));
    // Passing the check box's own width sets the exact timing row in under the browser animation
    // row.
    auto* exactTimingRow = checkBoxRow(exactTimingCheck, tr("exact timing"),
        QStringLiteral("ExactTimingRow"), exactTimingCheck->sizeHint().width());
    // The row starts disabled until enableExactTiming finds both browser animation enabled and the
    // option applicable.
    exactTimingRow->setEnabled(false);
    stopAtEndCheck->setObjectName(QStringLiteral("CheckBoxStopAtEnd"));
    stopAtEndCheck->setToolTip(tr("The movie ends on its last frame instead of starting again"));
    auto* stopAtEndRow
        = checkBoxRow(stopAtEndCheck, tr("Stop at the last frame"), QStringLiteral("StopAtEndRow"));
    sizeLikeALineEdit(lossyQualityEdit, lineHeight);
    lossyQualityEdit->setObjectName(QStringLiteral("UpDownEditLossyQuality"));
    setRange(lossyQualityEdit, kLossyQualityRange);
    // The default quality is shown before any project has been read.
    lossyQualityEdit->setPosition(kDefaultLossyQuality);
    lossyQualityEdit->setToolTip(
        tr("Lossy WebP pictures are stored in the movie as JPEGs of this quality (1 to 100)"));
    losslessPicturesCheck->setObjectName(QStringLiteral("CheckBoxLosslessPictures"));
    losslessPicturesCheck->setToolTip(
        tr("Lossy WebP pictures keep their decoded pixels exactly, in a larger movie"));
    auto* losslessRow = checkBoxRow(losslessPicturesCheck, tr("Store lossy pictures lossless"),
        QStringLiteral("LosslessPicturesRow"));
    lossyPicturesCheck->setObjectName(QStringLiteral("CheckBoxLossyPictures"));
    lossyPicturesCheck->setToolTip(
        tr("PNG and WebP pictures are stored as JPEGs of this quality, their transparency beside "
           "them, in a smaller movie"));
    auto* lossyRow = checkBoxRow(
        lossyPicturesCheck, tr("Store every picture lossy"), QStringLiteral("LossyPicturesRow"));

    auto* frameOptions = new QGroupBox(tr("Frame Options :"));
    frameOptions->setObjectName(QStringLiteral("GroupBoxFrameOptions"));
    // The frame options have their own form inside a group box, nested in the panel's main form.
    QFormLayout* frameForm = makeForm(frameOptions);
    addCaptioned(frameForm, tr("Frame Per Sec."), frameRateEdit);
    addCaptioned(frameForm, tr("Frame Count Between Images :"), imageDelayEdit);
    addCaptioned(frameForm, tr("Http Link :"), linkEdit);
    addCaptioned(frameForm, tr("Location :"), targetEdit);
    frameForm->addRow(browserAnimationRow);
    frameForm->addRow(exactTimingRow);
    frameForm->addRow(stopAtEndRow);

    QFormLayout* form = makeForm(this);
    addCaptioned(form, tr("Action Type :"), packingModeBox);
    addCaptioned(form, tr("Output :"), outputEdit);
    addCaptioned(form, tr("Background Color :"), backgroundSwatch);
    form->addRow(frameOptions);

    auto* lossyPictures = new QGroupBox(tr("Lossy Pictures (WebP) :"));
    lossyPictures->setObjectName(QStringLiteral("GroupBoxLossyPictures"));
    QFormLayout* lossyForm = makeForm(lossyPictures);
    addCaptioned(lossyForm, tr("JPEG Quality :"), lossyQualityEdit);
    lossyForm->addRow(losslessRow);
    lossyForm->addRow(lossyRow);
    form->addRow(lossyPictures);
    form->addRow(webPageOptions);
    // This call comes last, when every caption in the panel already has its buddy.
    nameAfterCaptions(this);

    // Each signal is forwarded unchanged. The panel does not decide whether a change is the
    // user's.
    connect(packingModeBox, &QComboBox::currentIndexChanged, this, &ProjectOptionsPanel::changed);
    connect(outputEdit, &FilePathEdit::changed, this, &ProjectOptionsPanel::changed);
    connect(frameRateEdit, &NumberEdit::changed, this, &ProjectOptionsPanel::changed);
    connect(imageDelayEdit, &NumberEdit::changed, this, &ProjectOptionsPanel::changed);
    connect(linkEdit, &QLineEdit::textChanged, this, &ProjectOptionsPanel::changed);
    connect(targetEdit, &QLineEdit::textChanged, this, &ProjectOptionsPanel::changed);
    // Whether exact timing is offered follows as the window tells what it reaches now.
    connect(browserAnimationCheck, &QCheckBox::toggled, this, &ProjectOptionsPanel::changed);
    connect(exactTimingCheck, &QCheckBox::toggled, this, &ProjectOptionsPanel::changed);
    connect(stopAtEndCheck, &QCheckBox::toggled, this, &ProjectOptionsPanel::changed);
    connect(lossyQualityEdit, &NumberEdit::changed, this, &ProjectOptionsPanel::changed);
    connect(webPageOptions, &WebPageOptions::changed, this, &ProjectOptionsPanel::changed);
    // The two ask for opposite things: checking one clears the other.
    connect(losslessPicturesCheck, &QCheckBox::toggled, this, [this](bool checked) {
        // Checking one box unchecks a checked partner, whose own toggled(false) runs its handler
        // too. One click can therefore emit `changed` twice.
        if (checked)
            lossyPicturesCheck->setChecked(false);
        // The quality edit's state is updated before `changed` is emitted, so a listener sees the
        // panel as it now is.
        enableLossyQuality();
        emit changed();
    });
    connect(lossyPicturesCheck, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked)
            losslessPicturesCheck->setChecked(false);
        enableLossyQuality();
        emit changed();
    });
    // The double-click is forwarded whatever the mode; the window can consult colourPickable
    // before picking.
    connect(backgroundSwatch, &ColourSwatch::doubleClicked, this,
        &ProjectOptionsPanel::backgroundColourDoubleClicked);
}

void ProjectOptionsPanel::showOptions(const Project& project)
{
    // A number no mode has leaves the list without a current mode.
    packingModeBox->setCurrentIndex(packingModeBox->findData(project.actionType));
    // Texts of the project file keep their bytes through the controls, as paths do.
    outputEdit->setFilePath(PathText(project.outputName));
    // Setting the controls fires their change signals, so showing a record emits `changed` as
    // well.
    frameRateEdit->setPosition(project.frameRate);
    imageDelayEdit->setPosition(project.imageDelay);
    linkEdit->setText(PathText(project.link));
    targetEdit->setText(PathText(project.linkTarget));
    browserAnimationCheck->setChecked(project.browserAnimation);
    exactTimingCheck->setChecked(project.exactTiming);
    stopAtEndCheck->setChecked(project.stopAtEnd);
    lossyQualityEdit->setPosition(project.lossyQuality);
    // The exclusive pair is set in order: for a record with both flags true, checking lossy
    // pictures clears lossless, and only lossy stays checked.
    losslessPicturesCheck->setChecked(project.losslessPictures);
    lossyPicturesCheck->setChecked(project.lossyPictures);
    webPageOptions->showOptions(project);
    backgroundSwatch->setColourValue(project.backgroundColor);
    backgroundSwatch->resetCaption();
}

void ProjectOptionsPanel::readOptions(Project& project) const
{
    const QVariant mode = packingModeBox->currentData();
    // With no current row the data is invalid, so it reads back as -1. An action type of 7 that no
    // mode has is shown as no row and comes back as -1, not 7.
    project.actionType = mode.isValid() ? mode.toInt() : -1;
    // The text is read from the edit box itself and kept byte for byte through PathBytes.
    project.outputName = PathBytes(outputEdit->editBox->text());
    project.frameRate = frameRateEdit->position();
    project.imageDelay = imageDelayEdit->position();
    // The link and target return to bytes the same way they were shown.
    project.link = PathBytes(linkEdit->text());
    project.linkTarget = PathBytes(targetEdit->text());
    project.browserAnimation = browserAnimationCheck->isChecked();
    project.exactTiming = exactTimingCheck->isChecked();
    project.stopAtEnd = stopAtEndCheck->isChecked();
    project.lossyQuality = lossyQualityEdit->position();
    project.losslessPictures = losslessPicturesCheck->isChecked();
    project.lossyPictures = lossyPicturesCheck->isChecked();
    webPageOptions->readOptions(project);
    project.backgroundColor = backgroundSwatch->colourValue();
    backgroundSwatch->resetCaption();
}

void ProjectOptionsPanel::applyActionType(int actionType)
{
    const std::optional<PackingMode> mode = PackingModeOf(actionType);
    // An unknown number returns early, leaving every control as it was.
    if (!mode)
        return;
    const bool oneMovie = *mode == PackingMode::AllInOne;
    // Output is needed by every mode except EachImage; the frame controls and the link serve only
    // the single movie.
    outputEdit->setControlEnabled(*mode != PackingMode::EachImage);
    frameRateEdit->setControlEnabled(oneMovie);
    imageDelayEdit->setControlEnabled(oneMovie);
    linkEdit->setEnabled(oneMovie);
    targetEdit->setEnabled(oneMovie);
    // The library exports whole pictures; the option times and places frames in movies.
    browserAnimationCheck->parentWidget()->setEnabled(*mode != PackingMode::ImageLibrary);
    // The library's movie has no timeline to stop.
    stopAtEndCheck->parentWidget()->setEnabled(*mode != PackingMode::ImageLibrary);
    // This must run after the browser animation row has been updated, because exact timing depends
    // on its state.
    enableExactTiming();
    colourIsPickable = oneMovie;
}

void ProjectOptionsPanel::offerExactTiming(bool applies)
{
    // The value is stored so that a later applyActionType keeps honouring it.
    exactTimingApplies = applies;
    enableExactTiming();
}

// isEnabledTo(this) looks at the browser animation box and its row up to the panel, ignoring
// whether the panel itself is enabled.
void ProjectOptionsPanel::enableExactTiming()
{
    // The modes that time frames are those that offer browser animation.
    exactTimingCheck->parentWidget()->setEnabled(
        browserAnimationCheck->isEnabledTo(this) && exactTimingApplies);
}

// Called after either picture box toggles. Checking lossy pictures keeps the quality edit enabled.
void ProjectOptionsPanel::enableLossyQuality()
{
    // Lossless pictures have no quality to choose.
    lossyQualityEdit->setControlEnabled(!losslessPicturesCheck->isChecked());
}

void ProjectOptionsPanel::setOutputFolder(const QString& folder)
{
    // Only the dialog's starting folder changes; the output text is left as it is.
    outputEdit->fileDialog.directory = folder;
}

QColor ProjectOptionsPanel::backgroundColour() const
{
    return backgroundSwatch->colour();
}

void ProjectOptionsPanel::setBackgroundColour(const QColor& colour)
{
    backgroundSwatch->setColour(colour);
}

void ProjectOptionsPanel::focusControl(brindlecast::FocusControl control)
{
    // The composite edits give the focus to their inner edit box. None leaves the focus where it
    // is.
    switch (control) {
    case brindlecast::FocusControl::OutputPath:
        outputEdit->editBox->setFocus();
        break;
    case brindlecast::FocusControl::FrameRate:
        frameRateEdit->editBox->setFocus();
        break;
    case brindlecast::FocusControl::ImageDelay:
        imageDelayEdit->editBox->setFocus();
        break;
    case brindlecast::FocusControl::Link:
        linkEdit->setFocus();
        break;
    case brindlecast::FocusControl::None:
        break;
    }
}

} // namespace brindlecast::app
