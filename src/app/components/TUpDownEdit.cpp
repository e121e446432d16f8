#include "app/components/TUpDownEdit.h"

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

TUpDownEdit::TUpDownEdit(QWidget* parent)
    : QWidget(parent)
    , EditBox(new QLineEdit(this))
    , UpDown(new UpDownArrows(this))
{
    connect(EditBox, &QLineEdit::textChanged, this, &TUpDownEdit::EditOnChange);
    connect(EditBox, &QLineEdit::editingFinished, this, &TUpDownEdit::showPosition);
    ClickNotifier::attach(EditBox, [this] { EditOnClick(); });
    EditBox->installEventFilter(this);
    connect(UpDown, &UpDownArrows::stepped, this,
        [this](int position) { EditBox->setText(QString::number(position)); });
    // The arrows write their position into the box from the start; 0 raises nothing.
    EditBox->setText(QString::number(UpDown->position()));
    SizeEditWithSideControl(this, EditBox, UpDownArrows::DefaultWidth);
    LayoutEditWithSideControl(this, EditBox, UpDown, UpDownArrows::DefaultWidth);
}

int TUpDownEdit::Max() const
{
    return UpDown->maximum();
}

void TUpDownEdit::SetMax(int value)
{
    UpDown->setMaximum(value);
}

int TUpDownEdit::Min() const
{
    return UpDown->minimum();
}

void TUpDownEdit::SetMin(int value)
{
    UpDown->setMinimum(value);
}

int TUpDownEdit::Position() const
{
    return UpDown->position();
}

// The box shows the limited position rather than the value given, so that it never shows a
// number the control does not hold.
void TUpDownEdit::SetPosition(int value)
{
    UpDown->setPosition(value);
    EditBox->setText(QString::number(UpDown->position()));
}

int TUpDownEdit::Increment() const
{
    return UpDown->increment();
}

void TUpDownEdit::SetIncrement(int value)
{
    UpDown->setIncrement(value);
}

bool TUpDownEdit::CNTEnabled() const
{
    return isEnabledTo(parentWidget());
}

void TUpDownEdit::SetCNTEnabled(bool enabled)
{
    EditBox->setEnabled(enabled);
    UpDown->setEnabled(enabled);
    setEnabled(enabled);
}

void TUpDownEdit::TriggerOnChange(QObject* sender)
{
    emit OnChange(sender);
}

void TUpDownEdit::TriggerOnClick(QObject* sender)
{
    emit OnClick(sender);
}

void TUpDownEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutEditWithSideControl(this, EditBox, UpDown, UpDownArrows::DefaultWidth);
}

bool TUpDownEdit::eventFilter(QObject* watched, QEvent* event)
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

void TUpDownEdit::EditOnChange()
{
    if (!canonicalInteger(EditBox->text())) {
        // Runs this handling once more, nested, for the text "0".
        EditBox->setText(QStringLiteral("0"));
    }
    UpDown->setPosition(canonicalInteger(EditBox->text()).value_or(0));
    const int position = UpDown->position();
    if (position != lastPosition) {
        lastPosition = position;
        TriggerOnChange(EditBox);
    }
}

void TUpDownEdit::EditOnClick()
{
    TriggerOnClick(EditBox);
}

// Once the user is done typing, a number outside the range gives way to the position it was
// limited to, so the box never keeps showing a value the control does not hold.
void TUpDownEdit::showPosition()
{
    const QString shown = QString::number(UpDown->position());
    if (EditBox->text() != shown)
        EditBox->setText(shown);
}

} // namespace brindlecast::app
