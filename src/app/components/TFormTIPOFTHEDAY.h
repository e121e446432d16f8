#pragma once

#include "app/components/TTipContainer.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace brindlecast::app
{

// The "Tip of the Day" window: one tip at a time with its picture, a bold title and the text,
// "Next Tip", "Close" (which only hides it) and "Show Tips on Startup". Modeless; it stays
// above its owner window.
class TFormTIPOFTHEDAY final : public QDialog
{
    Q_OBJECT
public:
    TFormTIPOFTHEDAY(Dialogs& dialogs, TipFileReader readFile, QWidget* owner);

    // Fills the window with one tip and shows it without blocking the rest of the program.
    void present(const QString& title, const QString& text, const QPixmap& picture);

    void ButtonNEXTTIPClick();
    void ButtonCLOSEClick();

    QGroupBox* const GroupBox;
    QFrame* const PanelMain;
    QLabel* const Image;
    QLabel* const LabelTITLE;
    QLabel* const LabelDESCRIPTION;
    QPushButton* const ButtonNEXTTIP;
    QPushButton* const ButtonCLOSE;
    QCheckBox* const CheckBoxSHOW_TIPS_ON_STARTUP;

    TTipContainer TipContainer;
};

} // namespace brindlecast::app
