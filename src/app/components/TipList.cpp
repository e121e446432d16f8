/*
 * Holds the tips behind the tip window. showTipAt checks the index, falls back to the default
 * picture and title, and hands the tip to the window's present. showNext and pickRandomIndex only
 * choose an index, and loadTipFile appends one untitled tip per line of the file. Failures show a
 * message and return -1.
 */
#include "app/components/TipList.h"

#include "app/components/TipFileFormat.h"
#include "app/components/TipOfTheDay.h"
#include "app/dialogs/Dialogs.h"

#include <QCoreApplication>
#include <ctime>

namespace brindlecast::app
{
TipList::TipList(TipOfTheDay& tipForm, Dialogs& tipDialogs, TipFileReader reader)
    : form(tipForm)
    , dialogs(tipDialogs)
    , readFile(std::move(reader))
    , random(static_cast<std::minstd_rand::result_type>(std::time(nullptr)))
{
}

void TipList::addItem(const QString& title, const QString& text, int imageIndex)
{
    items.append(Tip { title, text, imageIndex });
}

int TipList::pickRandomIndex()
{
    if (items.isEmpty())
        return -1;
    return static_cast<int>(random() % static_cast<unsigned>(items.size()));
}

int TipList::showTipAt(int n)
{
    if (n < 0 || n >= items.size()) {
        tell(QCoreApplication::translate("TipList", "Tip not found (%1)").arg(n));
        return -1;
    }
    const Tip& tip = items[n];
    const QPixmap& picture = tip.imageIndex >= 0 && tip.imageIndex < pictures.size()
        ? pictures[tip.imageIndex]
        : defaultPicture;
    form.present(tip.title.isEmpty() ? defaultTitle : tip.title, tip.text, picture);
    currentTip = n;
    return 0;
}

int TipList::showNext()
{
    // currentTip starts at 0, so the first showNext shows tip 1; with 3 tips, it goes from tip 2
    // back to 0.
    currentTip = currentTip + 1 < items.size() ? currentTip + 1 : 0;
    return showTipAt(currentTip);
}

int TipList::loadTipFile(const QString& path)
{
    const std::optional<QByteArray> bytes = readFile(path);
    if (!bytes) {
        tell(QCoreApplication::translate("TipList", "Tip File Not Found :") + path);
        return -1;
    }
    for (const QString& text : SplitTipFile(*bytes))
        addItem(QString(), text, 0);
    return 0;
}

void TipList::tell(const QString& text)
{
    dialogs.showMessage(text);
}

} // namespace brindlecast::app
