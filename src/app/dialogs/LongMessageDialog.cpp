#include "app/dialogs/LongMessageDialog.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace brindlecast::app
{
namespace
{

    // A message box of more lines grows past the height of a laptop's screen at 2x.
    constexpr int kMaxBoxLines = 15;

} // namespace

bool LongMessageDialog::isLong(const QString& text)
{
    return text.count(QLatin1Char('\n')) >= kMaxBoxLines;
}

LongMessageDialog::LongMessageDialog(const QString& caption, const QString& text, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    auto* lines = new QPlainTextEdit(this);
    lines->setObjectName(QStringLiteral("MessageLines"));
    lines->setReadOnly(true);
    lines->setLineWrapMode(QPlainTextEdit::NoWrap);
    lines->setPlainText(text.trimmed());
    lines->setAccessibleName(caption);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // Enter closes it wherever the focus is, as in a message box.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lines);
    layout->addWidget(buttons);

    // Wide enough for a long path, never larger than most of the screen.
    QSize size(
        lines->fontMetrics().averageCharWidth() * 100, lines->fontMetrics().lineSpacing() * 24);
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr)
        size = size.boundedTo(screen->availableGeometry().size() * 3 / 4);
    resize(size);
}

} // namespace brindlecast::app
