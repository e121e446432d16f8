// TFormMain: the Help menu, Spawn Session and the windows the start-up creates once.
#include "app/components/ProgressDialog.h"
#include "app/components/TipOfTheDay.h" // TipsOnStartup.h needs it whole
#include "app/components/TipsOnStartup.h"
#include "app/splitter/SplitterWindow.h"
#include "app/window/AboutBox.h"
#include "app/window/ProgramFiles.h"
#include "app/window/TFormMain.h"
#include "app/window/UserHistory.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QScrollArea>
#include <QUrl>

namespace brindlecast::app
{

void TFormMain::Help2Click()
{
    const QString page = ProgramDataFile(QStringLiteral("help/index.html"));
    if (page.isEmpty()) {
        dialogs.showMessage(QStringLiteral("The help page is not installed:\r\n")
            + ProgramFolderFile(QStringLiteral("help/index.html")));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

void TFormMain::WebPage1Click()
{
    // The product's page, which a new project links to as well.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(Project::kDefaultLink)));
}

void TFormMain::SpawnSession1Click()
{
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
}

void TFormMain::Tipoftheday1Click()
{
    VAQTip->ShowRandomTip();
}

void TFormMain::ShowStartupTip()
{
    if (!ShowTipsOnStartup)
        return;
    VAQTip->SetShowTipOnStartup(true);
    VAQTip->ShowRandomTip();
}

void TFormMain::CreateProgressDialog()
{
    if (FormProgressBarPercent == nullptr)
        FormProgressBarPercent = new ProgressDialog(dialogs, this);
}

void TFormMain::CreateAboutBox()
{
    if (aboutBox == nullptr)
        aboutBox = new AboutBox(this);
}

void TFormMain::About1Click()
{
    CreateAboutBox();
    aboutBox->present();
}

void TFormMain::CreateSplitterWindow()
{
    if (FormTOOLS1 != nullptr)
        return;
    FormTOOLS1 = new SplitterWindow(
        dialogs, [this](const QString& path) { AddImageFile(path); }, this);
    FormTOOLS1->TakePanelColours(ScrollBoxInfo->palette());
}

void TFormMain::SplitAnimatedGif1Click()
{
    CreateSplitterWindow();
    // The GIF to split is most likely where pictures were last added from.
    FormTOOLS1->SetSourceFolder(UserHistory::LastFolder(UserHistory::DialogFolder::Images));
    FormTOOLS1->exec();
}

} // namespace brindlecast::app
