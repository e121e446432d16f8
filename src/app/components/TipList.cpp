#include "app/components/TipList.h"

#include "app/components/TipFileFormat.h"
#include "app/components/TipOfTheDay.h"
#include "app/dialogs/Dialogs.h"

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

void TipList::AddItem(const QString& title, const QString& text, int imageIndex)
{
    Tips.append(Tip { title, text, imageIndex });
}

int TipList::PickRandomIndex()
{
    if (Tips.isEmpty())
        return -1;
    return static_cast<int>(random() % static_cast<unsigned>(Tips.size()));
}

int TipList::ShowTipAt(int n)
{
    if (n < 0 || n >= Tips.size()) {
        tell(QStringLiteral("Tip not found (%1)").arg(n));
        return -1;
    }
    const Tip& tip = Tips[n];
    const QPixmap& picture = tip.ImageIndex >= 0 && tip.ImageIndex < TipImages.size()
        ? TipImages[tip.ImageIndex]
        : DefaultPicture;
    form.present(tip.Title.isEmpty() ? ContainerDefaultTitle : tip.Title, tip.Text, picture);
    CurrentTip = n;
    return 0;
}

int TipList::ShowNext()
{
    CurrentTip = CurrentTip + 1 < Tips.size() ? CurrentTip + 1 : 0;
    return ShowTipAt(CurrentTip);
}

int TipList::LoadTipFile(const QString& path)
{
    const std::optional<QByteArray> bytes = readFile(path);
    if (!bytes) {
        tell(QStringLiteral("Tip File Not Found :") + path);
        return -1;
    }
    for (const QString& text : SplitTipFile(*bytes))
        AddItem(QString(), text, 0);
    return 0;
}

void TipList::tell(const QString& text)
{
    dialogs.showMessage(text);
}

} // namespace brindlecast::app
