#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace brindlecast::app
{

// An edit box with a small "..." button glued to its right edge; the button fills the box from
// a dialog the subclass chooses. Both children fill the control's height.
class EditWithBrowseButton : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kButtonWidth = 16;

    QLineEdit* const editBox;
    QPushButton* const browseButton;

protected:
    explicit EditWithBrowseButton(QWidget* parent);

    virtual void browse() = 0;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace brindlecast::app
