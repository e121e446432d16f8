#include "app/window/ProjectOptionsPanel.h"

#include "app/components/ClickNotifier.h"
#include "app/components/FilePathEdit.h"
#include "app/components/NumberEdit.h"
#include "app/paths/PathText.h"
#include "app/window/ColourSwatch.h"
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
        form->setRowWrapPolicy(QFormLayout::WrapAllRows);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        form->setVerticalSpacing(4);
        return form;
    }

    // Screen readers name each control, and each focusable part of a composite one, after its
    // caption ("Output", "Output: browse").
    void nameAfterCaptions(const QWidget* panel)
    {
        for (const QLabel* label : panel->findChildren<QLabel*>()) {
            QWidget* control = label->buddy();
            if (control == nullptr)
                continue;
            QString name = label->text().remove(QLatin1Char('&')).trimmed();
            if (name.endsWith(QLatin1Char(':')))
                name = name.chopped(1).trimmed();
            control->setAccessibleName(name);
            for (QWidget* part : control->findChildren<QWidget*>()) {
                if (part->focusPolicy() == Qt::NoFocus || !part->accessibleName().isEmpty())
                    continue;
                const auto* button = qobject_cast<QAbstractButton*>(part);
                if (button == nullptr)
                    part->setAccessibleName(name);
                else if (button->text() == QLatin1String("..."))
                    part->setAccessibleName(name + QStringLiteral(": browse"));
            }
        }
    }

    // A caption that wraps rather than widen the panel.
    QLabel* caption(const QString& text)
    {
        auto* label = new QLabel(text);
        label->setWordWrap(true);
        return label;
    }

    // A row of a caption and its control; the caption is the control's buddy, which names it.
    void addCaptioned(QFormLayout* form, const QString& text, QWidget* control)
    {
        QLabel* label = caption(text);
        label->setBuddy(control);
        form->addRow(label, control);
    }

    // The path and number edits place their parts themselves: they take the height of a line
    // edit and any width.
    void sizeLikeALineEdit(QWidget* edit, int height)
    {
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
        row->setObjectName(name);
        auto* rowCaption = caption(text);
        rowCaption->setBuddy(box);
        ClickNotifier::attach(rowCaption, [box] { box->toggle(); });
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(indent, 0, 0, 0);
        rowLayout->addWidget(box, 0, Qt::AlignTop);
        rowLayout->addWidget(rowCaption, 1);
        return row;
    }

    void setRange(NumberEdit* edit, OptionRange range)
    {
        edit->SetMin(range.min);
        edit->SetMax(range.max);
        edit->SetIncrement(1);
    }

} // namespace

ProjectOptionsPanel::ProjectOptionsPanel(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , ComboBoxACTION_TYPE(new QComboBox)
    , FilePathEditOutput(new FilePathEdit(dialogs))
    , LabelBACKGROUND_COLOR(new ColourSwatch)
    , UpDownEditFrameRate(new NumberEdit)
    , UpDownEditImageDelay(new NumberEdit)
    , EditHttpLink(new QLineEdit)
    , EditTarget(new QLineEdit)
    , CheckBoxBrowserAnimation(new QCheckBox)
    , CheckBoxExactTiming(new QCheckBox)
    , UpDownEditLossyQuality(new NumberEdit)
    , CheckBoxLosslessPictures(new QCheckBox)
{
    setObjectName(QStringLiteral("ProjectOptionsPanel"));
    ComboBoxACTION_TYPE->setObjectName(QStringLiteral("ComboBoxACTION_TYPE"));
    for (const PackingMode mode : kPackingModes)
        ComboBoxACTION_TYPE->addItem(QString::fromUtf8(PackingModeName(mode)), ActionTypeOf(mode));
    ComboBoxACTION_TYPE->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBoxACTION_TYPE->setMinimumContentsLength(8);
    const int lineHeight = EditHttpLink->sizeHint().height();
    sizeLikeALineEdit(FilePathEditOutput, lineHeight);
    sizeLikeALineEdit(UpDownEditFrameRate, lineHeight);
    sizeLikeALineEdit(UpDownEditImageDelay, lineHeight);
    EditHttpLink->setMinimumWidth(60);
    EditTarget->setMinimumWidth(60);
    FilePathEditOutput->setObjectName(QStringLiteral("FilePathEditOutput"));
    FilePathEditOutput->FileDialog.filters
        = NameFiltersFromPairs(QStringLiteral("Flash Movie Files (*.swf) | *.swf"));
    FilePathEditOutput->FileDialog.defaultSuffix = QStringLiteral("swf");
    FilePathEditOutput->FileDialog.caption = QStringLiteral("Save Movie As");
    LabelBACKGROUND_COLOR->setObjectName(QStringLiteral("LabelBACKGROUND_COLOR"));
    // The 56 blanks must not widen the narrow panel.
    LabelBACKGROUND_COLOR->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    LabelBACKGROUND_COLOR->setMinimumSize(40, lineHeight);
    UpDownEditFrameRate->setObjectName(QStringLiteral("UpDownEditFrameRate"));
    setRange(UpDownEditFrameRate, kFrameRateRange);
    UpDownEditImageDelay->setObjectName(QStringLiteral("UpDownEditImageDelay"));
    setRange(UpDownEditImageDelay, kImageDelayRange);
    EditHttpLink->setObjectName(QStringLiteral("EditHttpLink"));
    // A line edit cuts text at 32767 characters; a project's link and target must reach the
    // validation whole, which refuses what a movie cannot hold.
    EditHttpLink->setMaxLength(std::numeric_limits<int>::max());
    EditTarget->setMaxLength(std::numeric_limits<int>::max());
    EditHttpLink->setEnabled(false);
    EditTarget->setObjectName(QStringLiteral("EditTarget"));
    EditTarget->setText(QStringLiteral("_blank"));
    EditTarget->setEnabled(false);
    CheckBoxBrowserAnimation->setObjectName(QStringLiteral("CheckBoxBrowserAnimation"));
    CheckBoxBrowserAnimation->setToolTip(QStringLiteral(
        "Each GIF frame shows what a web browser shows: drawn at its place over the earlier "
        "frames, for its own delay"));
    CheckBoxExactTiming->setObjectName(QStringLiteral("CheckBoxExactTiming"));
    CheckBoxExactTiming->setToolTip(QStringLiteral(
        "The movie's frame rate rises until every animation's delay is a whole number of "
        "frames, so animations last as long as in a browser; photos and still pictures keep "
        "their time"));
    auto* browserAnimationRow = checkBoxRow(CheckBoxBrowserAnimation,
        QStringLiteral("GIF animation as in a browser"), QStringLiteral("BrowserAnimationRow"));
    auto* exactTimingRow = checkBoxRow(CheckBoxExactTiming, QStringLiteral("exact timing"),
        QStringLiteral("ExactTimingRow"), CheckBoxExactTiming->sizeHint().width());
    exactTimingRow->setEnabled(false);
    sizeLikeALineEdit(UpDownEditLossyQuality, lineHeight);
    UpDownEditLossyQuality->setObjectName(QStringLiteral("UpDownEditLossyQuality"));
    setRange(UpDownEditLossyQuality, kLossyQualityRange);
    UpDownEditLossyQuality->SetPosition(kDefaultLossyQuality);
    UpDownEditLossyQuality->setToolTip(QStringLiteral(
        "Lossy WebP pictures are stored in the movie as JPEGs of this quality (1 to 100)"));
    CheckBoxLosslessPictures->setObjectName(QStringLiteral("CheckBoxLosslessPictures"));
    CheckBoxLosslessPictures->setToolTip(
        QStringLiteral("Lossy WebP pictures keep their decoded pixels exactly, in a larger movie"));
    auto* losslessRow = checkBoxRow(CheckBoxLosslessPictures,
        QStringLiteral("Store lossy pictures lossless"), QStringLiteral("LosslessPicturesRow"));

    auto* frameOptions = new QGroupBox(QStringLiteral("Frame Options :"));
    frameOptions->setObjectName(QStringLiteral("GroupBoxFrameOptions"));
    QFormLayout* frameForm = makeForm(frameOptions);
    addCaptioned(frameForm, QStringLiteral("Frame Per Sec."), UpDownEditFrameRate);
    addCaptioned(frameForm, QStringLiteral("Frame Count Between Images :"), UpDownEditImageDelay);
    addCaptioned(frameForm, QStringLiteral("Http Link :"), EditHttpLink);
    addCaptioned(frameForm, QStringLiteral("Location :"), EditTarget);
    frameForm->addRow(browserAnimationRow);
    frameForm->addRow(exactTimingRow);

    QFormLayout* form = makeForm(this);
    addCaptioned(form, QStringLiteral("Action Type :"), ComboBoxACTION_TYPE);
    addCaptioned(form, QStringLiteral("Output :"), FilePathEditOutput);
    addCaptioned(form, QStringLiteral("Background Color :"), LabelBACKGROUND_COLOR);
    form->addRow(frameOptions);

    auto* lossyPictures = new QGroupBox(QStringLiteral("Lossy Pictures (WebP) :"));
    lossyPictures->setObjectName(QStringLiteral("GroupBoxLossyPictures"));
    QFormLayout* lossyForm = makeForm(lossyPictures);
    addCaptioned(lossyForm, QStringLiteral("JPEG Quality :"), UpDownEditLossyQuality);
    lossyForm->addRow(losslessRow);
    form->addRow(lossyPictures);
    nameAfterCaptions(this);

    connect(
        ComboBoxACTION_TYPE, &QComboBox::currentIndexChanged, this, &ProjectOptionsPanel::changed);
    connect(FilePathEditOutput, &FilePathEdit::changed, this, &ProjectOptionsPanel::changed);
    connect(UpDownEditFrameRate, &NumberEdit::changed, this, &ProjectOptionsPanel::changed);
    connect(UpDownEditImageDelay, &NumberEdit::changed, this, &ProjectOptionsPanel::changed);
    connect(EditHttpLink, &QLineEdit::textChanged, this, &ProjectOptionsPanel::changed);
    connect(EditTarget, &QLineEdit::textChanged, this, &ProjectOptionsPanel::changed);
    // Whether exact timing is offered follows as the window tells what it reaches now.
    connect(CheckBoxBrowserAnimation, &QCheckBox::toggled, this, &ProjectOptionsPanel::changed);
    connect(CheckBoxExactTiming, &QCheckBox::toggled, this, &ProjectOptionsPanel::changed);
    connect(UpDownEditLossyQuality, &NumberEdit::changed, this, &ProjectOptionsPanel::changed);
    connect(CheckBoxLosslessPictures, &QCheckBox::toggled, this, [this] {
        enableLossyQuality();
        emit changed();
    });
    connect(LabelBACKGROUND_COLOR, &ColourSwatch::doubleClicked, this,
        &ProjectOptionsPanel::backgroundColourDoubleClicked);
}

void ProjectOptionsPanel::showOptions(const Project& project)
{
    // A number no mode has leaves the list without a current mode.
    ComboBoxACTION_TYPE->setCurrentIndex(ComboBoxACTION_TYPE->findData(project.ActionType));
    // Texts of the project file keep their bytes through the controls, as paths do.
    FilePathEditOutput->SetFilePath(PathText(project.Output));
    UpDownEditFrameRate->SetPosition(project.FrameRate);
    UpDownEditImageDelay->SetPosition(project.ImageDelay);
    EditHttpLink->setText(PathText(project.Link));
    EditTarget->setText(PathText(project.Target));
    CheckBoxBrowserAnimation->setChecked(project.BrowserAnimation);
    CheckBoxExactTiming->setChecked(project.ExactTiming);
    UpDownEditLossyQuality->SetPosition(project.LossyQuality);
    CheckBoxLosslessPictures->setChecked(project.LosslessPictures);
    LabelBACKGROUND_COLOR->setColourValue(project.BackgroundColor);
    LabelBACKGROUND_COLOR->resetCaption();
}

void ProjectOptionsPanel::readOptions(Project& project) const
{
    const QVariant mode = ComboBoxACTION_TYPE->currentData();
    project.ActionType = mode.isValid() ? mode.toInt() : -1;
    project.Output = PathBytes(FilePathEditOutput->EditBox->text());
    project.FrameRate = UpDownEditFrameRate->Position();
    project.ImageDelay = UpDownEditImageDelay->Position();
    project.Link = PathBytes(EditHttpLink->text());
    project.Target = PathBytes(EditTarget->text());
    project.BrowserAnimation = CheckBoxBrowserAnimation->isChecked();
    project.ExactTiming = CheckBoxExactTiming->isChecked();
    project.LossyQuality = UpDownEditLossyQuality->Position();
    project.LosslessPictures = CheckBoxLosslessPictures->isChecked();
    project.BackgroundColor = LabelBACKGROUND_COLOR->colourValue();
    LabelBACKGROUND_COLOR->resetCaption();
}

void ProjectOptionsPanel::applyActionType(int actionType)
{
    const std::optional<PackingMode> mode = PackingModeOf(actionType);
    if (!mode)
        return;
    const bool oneMovie = *mode == PackingMode::AllInOne;
    FilePathEditOutput->SetCNTEnabled(*mode != PackingMode::EachImage);
    UpDownEditFrameRate->SetCNTEnabled(oneMovie);
    UpDownEditImageDelay->SetCNTEnabled(oneMovie);
    EditHttpLink->setEnabled(oneMovie);
    EditTarget->setEnabled(oneMovie);
    // The library exports whole pictures; the option times and places frames in movies.
    CheckBoxBrowserAnimation->parentWidget()->setEnabled(*mode != PackingMode::ImageLibrary);
    enableExactTiming();
    colourIsPickable = oneMovie;
}

void ProjectOptionsPanel::offerExactTiming(bool applies)
{
    exactTimingApplies = applies;
    enableExactTiming();
}

void ProjectOptionsPanel::enableExactTiming()
{
    // The modes that time frames are those that offer browser animation.
    CheckBoxExactTiming->parentWidget()->setEnabled(
        CheckBoxBrowserAnimation->isEnabledTo(this) && exactTimingApplies);
}

void ProjectOptionsPanel::enableLossyQuality()
{
    // Lossless pictures have no quality to choose.
    UpDownEditLossyQuality->SetCNTEnabled(!CheckBoxLosslessPictures->isChecked());
}

void ProjectOptionsPanel::setOutputFolder(const QString& folder)
{
    FilePathEditOutput->FileDialog.directory = folder;
}

QColor ProjectOptionsPanel::backgroundColour() const
{
    return LabelBACKGROUND_COLOR->colour();
}

void ProjectOptionsPanel::setBackgroundColour(const QColor& colour)
{
    LabelBACKGROUND_COLOR->setColour(colour);
}

void ProjectOptionsPanel::focusControl(brindlecast::FocusControl control)
{
    switch (control) {
    case brindlecast::FocusControl::OutputPath:
        FilePathEditOutput->EditBox->setFocus();
        break;
    case brindlecast::FocusControl::FrameRate:
        UpDownEditFrameRate->EditBox->setFocus();
        break;
    case brindlecast::FocusControl::ImageDelay:
        UpDownEditImageDelay->EditBox->setFocus();
        break;
    case brindlecast::FocusControl::Link:
        EditHttpLink->setFocus();
        break;
    case brindlecast::FocusControl::None:
        break;
    }
}

} // namespace brindlecast::app
