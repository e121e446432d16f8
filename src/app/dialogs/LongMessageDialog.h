#pragma once

#include <QDialog>

namespace brindlecast::app
{

// A message too long for a message box: its lines in a scrolling, read-only list that can be
// selected and copied, above an OK button, in a dialog that fits the screen.
class LongMessageDialog final : public QDialog
{
    Q_OBJECT
public:
    LongMessageDialog(const QString& caption, const QString& text, QWidget* parent = nullptr);

    // Whether `text` needs this dialog rather than a message box.
    static bool isLong(const QString& text);
};

} // namespace brindlecast::app
