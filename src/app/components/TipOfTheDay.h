#pragma once

#include "app/components/TipList.h"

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
class TipOfTheDay final : public QDialog
{
    Q_OBJECT
public:
    TipOfTheDay(Dialogs& dialogs, TipFileReader readFile, QWidget* owner);

    // Fills the window with one tip and shows it without blocking the rest of the program.
    void present(const QString& title, const QString& text, const QPixmap& picture);

    void showNextTip();
    void closeTips();

    QGroupBox* const tipBox;
    QFrame* const tipPanel;
    QLabel* const pictureLabel;
    QLabel* const titleLabel;
    QLabel* const textLabel;
    QPushButton* const nextTipButton;
    QPushButton* const closeButton;
    QCheckBox* const showOnStartupCheck;

    TipList tipList;
};

} // namespace brindlecast::app
