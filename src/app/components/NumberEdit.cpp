#include "app/components/NumberEdit.h"

#include "app/components/ClickNotifier.h"
#include "app/components/EditWithSideControl.h"
#include "app/components/UpDownArrows.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <optional>

namespace brindlecast::app
{
namespace
{

    // The text as a whole number when it is that number's plain decimal form; "012", " 5",
    // "+5", "-", letters and the empty text are not.
    std::optional<int> canonicalInteger(const QString& text)
    {
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || QString::number(value) != text)
            return std::nullopt;
        return value;
    }

} // namespace

NumberEdit::NumberEdit(QWidget* parent)
    : QWidget(parent)
    , EditBox(new QLineEdit(this))
    , UpDown(new UpDownArrows(this))
{
    connect(EditBox, &QLineEdit::textChanged, this, &NumberEdit::onTextChanged);
    connect(EditBox, &QLineEdit::editingFinished, this, &NumberEdit::showPosition);
    ClickNotifier::attach(EditBox, [this] { onBoxClicked(); });
    EditBox->installEventFilter(this);
    connect(UpDown, &UpDownArrows::stepped, this,
        [this](int position) { EditBox->setText(QString::number(position)); });
    // The arrows write their position into the box from the start; 0 raises nothing.
    EditBox->setText(QString::number(UpDown->position()));
    SizeEditWithSideControl(this, EditBox, UpDownArrows::DefaultWidth);
    LayoutEditWithSideControl(this, EditBox, UpDown, UpDownArrows::DefaultWidth);
}

int NumberEdit::Max() const
{
    return UpDown->maximum();
}

void NumberEdit::SetMax(int value)
{
    UpDown->setMaximum(value);
}

int NumberEdit::Min() const
{
    return UpDown->minimum();
}

void NumberEdit::SetMin(int value)
{
    UpDown->setMinimum(value);
}

int NumberEdit::Position() const
{
    return UpDown->position();
}

// The box shows the limited position rather than the value given, so that it never shows a
// number the control does not hold.
void NumberEdit::SetPosition(int value)
{
    UpDown->setPosition(value);
    EditBox->setText(QString::number(UpDown->position()));
}

int NumberEdit::Increment() const
{
    return UpDown->increment();
}

void NumberEdit::SetIncrement(int value)
{
    UpDown->setIncrement(value);
}

bool NumberEdit::CNTEnabled() const
{
    return isEnabledTo(parentWidget());
}

void NumberEdit::SetCNTEnabled(bool enabled)
{
    EditBox->setEnabled(enabled);
    UpDown->setEnabled(enabled);
    setEnabled(enabled);
}

void NumberEdit::notifyChanged(QObject* sender)
{
    emit changed(sender);
}

void NumberEdit::notifyClicked(QObject* sender)
{
    emit clicked(sender);
}

void NumberEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutEditWithSideControl(this, EditBox, UpDown, UpDownArrows::DefaultWidth);
}

bool NumberEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EditBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            UpDown->stepBy(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void NumberEdit::onTextChanged()
{
    if (!canonicalInteger(EditBox->text())) {
        // Runs this handling once more, nested, for the text "0".
        EditBox->setText(QStringLiteral("0"));
    }
    UpDown->setPosition(canonicalInteger(EditBox->text()).value_or(0));
    const int position = UpDown->position();
    if (position != lastPosition) {
        lastPosition = position;
        notifyChanged(EditBox);
    }
}

void NumberEdit::onBoxClicked()
{
    notifyClicked(EditBox);
}

// Once the user is done typing, a number outside the range gives way to the position it was
// limited to, so the box never keeps showing a value the control does not hold.
void NumberEdit::showPosition()
{
    const QString shown = QString::number(UpDown->position());
    if (EditBox->text() != shown)
        EditBox->setText(shown);
}

} // namespace brindlecast::app
