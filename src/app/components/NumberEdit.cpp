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
    , editBox(new QLineEdit(this))
    , arrows(new UpDownArrows(this))
{
    connect(editBox, &QLineEdit::textChanged, this, &NumberEdit::onTextChanged);
    connect(editBox, &QLineEdit::editingFinished, this, &NumberEdit::showPosition);
    ClickNotifier::attach(editBox, [this] { onBoxClicked(); });
    editBox->installEventFilter(this);
    connect(arrows, &UpDownArrows::stepped, this,
        [this](int position) { editBox->setText(QString::number(position)); });
    // The arrows write their position into the box from the start; 0 raises nothing.
    editBox->setText(QString::number(arrows->position()));
    SizeEditWithSideControl(this, editBox, UpDownArrows::kDefaultWidth);
    LayoutEditWithSideControl(this, editBox, arrows, UpDownArrows::kDefaultWidth);
}

int NumberEdit::maximum() const
{
    return arrows->maximum();
}

void NumberEdit::setMaximum(int value)
{
    arrows->setMaximum(value);
}

int NumberEdit::minimum() const
{
    return arrows->minimum();
}

void NumberEdit::setMinimum(int value)
{
    arrows->setMinimum(value);
}

int NumberEdit::position() const
{
    return arrows->position();
}

// The box shows the limited position rather than the value given, so that it never shows a
// number the control does not hold.
void NumberEdit::setPosition(int value)
{
    arrows->setPosition(value);
    editBox->setText(QString::number(arrows->position()));
}

int NumberEdit::increment() const
{
    return arrows->increment();
}

void NumberEdit::setIncrement(int value)
{
    arrows->setIncrement(value);
}

bool NumberEdit::isControlEnabled() const
{
    return isEnabledTo(parentWidget());
}

void NumberEdit::setControlEnabled(bool enabled)
{
    editBox->setEnabled(enabled);
    arrows->setEnabled(enabled);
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
    LayoutEditWithSideControl(this, editBox, arrows, UpDownArrows::kDefaultWidth);
}

bool NumberEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            arrows->stepBy(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void NumberEdit::onTextChanged()
{
    if (!canonicalInteger(editBox->text())) {
        // Runs this handling once more, nested, for the text "0".
        editBox->setText(QStringLiteral("0"));
    }
    arrows->setPosition(canonicalInteger(editBox->text()).value_or(0));
    const int position = arrows->position();
    if (position != lastPosition) {
        lastPosition = position;
        notifyChanged(editBox);
    }
}

void NumberEdit::onBoxClicked()
{
    notifyClicked(editBox);
}

// Once the user is done typing, a number outside the range gives way to the position it was
// limited to, so the box never keeps showing a value the control does not hold.
void NumberEdit::showPosition()
{
    const QString shown = QString::number(arrows->position());
    if (editBox->text() != shown)
        editBox->setText(shown);
}

} // namespace brindlecast::app
