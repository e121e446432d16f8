#include "app/components/TTipContainer.h"

#include "app/components/TFormTIPOFTHEDAY.h"
#include "app/components/TipFileFormat.h"
#include "app/dialogs/Dialogs.h"
#include "fileio/WholeFileReader.h"

#include <QGuiApplication>
#include <ctime>

namespace brindlecast::app
{
namespace
{
    // Far above any tips file, low enough that a wrong file picked up cannot exhaust memory.
    constexpr std::size_t kLargestTipFile = 16 * 1024 * 1024;
} // namespace

TTipContainer::TTipContainer(TFormTIPOFTHEDAY& tipForm, Dialogs& tipDialogs)
    : form(tipForm)
    , dialogs(tipDialogs)
    , random(static_cast<std::minstd_rand::result_type>(std::time(nullptr)))
{
}

void TTipContainer::AddItem(const QString& title, const QString& text, int imageIndex)
{
    Tips.append(TTipItem { title, text, imageIndex });
}

int TTipContainer::PickRandomIndex()
{
    if (Tips.isEmpty())
        return -1;
    return static_cast<int>(random() % static_cast<unsigned>(Tips.size()));
}

int TTipContainer::ShowTipAt(int n)
{
    if (n < 0 || n >= Tips.size()) {
        tell(QStringLiteral("Tip not found (%1)").arg(n));
        return -1;
    }
    const TTipItem& tip = Tips[n];
    const QPixmap& picture = tip.ImageIndex >= 0 && tip.ImageIndex < TipImages.size()
        ? TipImages[tip.ImageIndex]
        : DefaultPicture;
    form.present(tip.Title.isEmpty() ? ContainerDefaultTitle : tip.Title, tip.Text, picture);
    CurrentTip = n;
    return 0;
}

int TTipContainer::ShowNext()
{
    CurrentTip = CurrentTip + 1 < Tips.size() ? CurrentTip + 1 : 0;
    return ShowTipAt(CurrentTip);
}

int TTipContainer::LoadTipFile(const QString& path)
{
    // Read like every other file the program reads: a pipe or device in its place is refused
    // at once instead of blocking the window.
    const auto file = fileio::ReadWholeFile(path.toStdString(), kLargestTipFile);
    if (!file) {
        tell(QStringLiteral("Tip File Not Found :") + path);
        return -1;
    }
    const std::vector<std::uint8_t>& bytes = file.value();
    const QByteArray content(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    for (const QString& text : SplitTipFile(content))
        AddItem(QString(), text, 0);
    return 0;
}

void TTipContainer::tell(const QString& text)
{
    dialogs.showMessage(QGuiApplication::applicationDisplayName(), text);
}

} // namespace brindlecast::app
