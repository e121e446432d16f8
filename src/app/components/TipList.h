#pragma once

#include "app/components/TipFileReader.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <random>

namespace brindlecast::app
{

class Dialogs;
class TipOfTheDay;

struct Tip {
    // Shown in bold; the container's default title when empty.
    QString title;
    QString text;
    // Picture number in pictures; the default picture when there is no such picture.
    int imageIndex = 0;
};

// The tips of the tip window, in the order added, and which one was shown last. Showing a tip
// fills the window it belongs to; a tip that does not exist is reported through the dialogs.
class TipList
{
public:
    TipList(TipOfTheDay& form, Dialogs& dialogs, TipFileReader readFile);

    void addItem(const QString& title, const QString& text, int imageIndex);
    // -1 when there are no tips; otherwise the generator's number modulo the number of tips.
    int pickRandomIndex();
    // 0 when tip n was shown, -1 (after "Tip not found (n)") when there is none.
    int showTipAt(int n);
    // The tip after the current one, back to the first after the last.
    int showNext();
    // Appends the tips of the file at `path`; -1 (after "Tip File Not Found :" and the path)
    // when it cannot be read, keeping the tips there were.
    int loadTipFile(const QString& path);

    QList<Tip> items;
    int currentTip = 0;
    // Pictures by number; nothing fills it, so every tip shows the default picture.
    QList<QPixmap> pictures;
    QPixmap defaultPicture;
    QString defaultTitle;

private:
    void tell(const QString& text);

    TipOfTheDay& form;
    Dialogs& dialogs;
    TipFileReader readFile;
    std::minstd_rand random;
};

} // namespace brindlecast::app
