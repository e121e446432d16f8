#include "app/components/TipsOnStartup.h"

#include "app/components/TipOfTheDay.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>

namespace brindlecast::app
{

TipsOnStartup::TipsOnStartup(Dialogs& tipDialogs, TipFileReader reader, QWidget* ownerWindow)
    : dialogs(tipDialogs)
    , readFile(std::move(reader))
    , owner(ownerWindow)
    , screenFont(QApplication::font())
{
}

TipsOnStartup::~TipsOnStartup()
{
    delete tipForm;
}

void TipsOnStartup::SetShowTipOnStartup(bool value)
{
    const bool old = showTipOnStartup;
    showTipOnStartup = value;
    // The check box's own handler then finds the value stored and raises nothing.
    if (tipForm != nullptr)
        tipForm->CheckBoxSHOW_TIPS_ON_STARTUP->setChecked(value);
    if (value != old)
        notifyShowTipOnStartupChanged(nullptr);
}

int TipsOnStartup::CreateTipForm()
{
    tipForm = new TipOfTheDay(dialogs, readFile, owner);
    if (screenBackground.isValid()) {
        QPalette palette = tipForm->palette();
        palette.setColor(QPalette::Window, screenBackground);
        tipForm->setPalette(palette);
    }
    tipForm->setFont(screenFont);
    tipForm->TipContainer.ContainerDefaultTitle = defaultTitle;
    tipForm->TipContainer.DefaultPicture = defaultImage;
    // Set before the click is bound, so that this first setting raises nothing.
    tipForm->CheckBoxSHOW_TIPS_ON_STARTUP->setChecked(showTipOnStartup);
    connect(tipForm->CheckBoxSHOW_TIPS_ON_STARTUP, &QCheckBox::toggled, this,
        &TipsOnStartup::onShowTipsBoxToggled);
    if (QFileInfo::exists(tipFile))
        return tipForm->TipContainer.LoadTipFile(tipFile);
    return 0;
}

int TipsOnStartup::ShowRandomTip()
{
    TipList& tips = form().TipContainer;
    return tips.ShowTipAt(tips.PickRandomIndex());
}

int TipsOnStartup::ShowTip(int n)
{
    return form().TipContainer.ShowTipAt(n);
}

int TipsOnStartup::ShowNextTip()
{
    return form().TipContainer.ShowNext();
}

void TipsOnStartup::AddTip(const QString& title, const QString& text, int imageIndex)
{
    form().TipContainer.AddItem(title, text, imageIndex);
}

int TipsOnStartup::LoadFromFile(const QString& path)
{
    return form().TipContainer.LoadTipFile(path);
}

void TipsOnStartup::notifyShowTipOnStartupChanged(QObject* sender)
{
    emit showTipOnStartupChanged(sender);
}

void TipsOnStartup::onShowTipsBoxToggled(bool checked)
{
    SetShowTipOnStartup(checked);
}

TipOfTheDay& TipsOnStartup::form()
{
    if (tipForm == nullptr)
        CreateTipForm();
    return *tipForm;
}

} // namespace brindlecast::app
