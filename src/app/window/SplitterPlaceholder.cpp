/*
 * Builds a dialog with a selectable notice and a Close button that rejects it.
 */
#include "app/window/SplitterPlaceholder.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace brindlecast::app
{

SplitterPlaceholder::SplitterPlaceholder(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormTOOLS1"));
    setWindowTitle(QStringLiteral("Split Animated Gif"));
    auto* text = new QLabel(QStringLiteral(
        "This window cannot split GIF files yet.\n"
        "Meanwhile, \"brindlecast-cli split FILE.gif\" writes every frame as its own GIF file."));
    // Selectable text lets the user copy the command shown.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Close emits rejected, which closes the dialog through reject(); the layout, with this as
    // parent, takes the label and buttons into the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
}

} // namespace brindlecast::app
