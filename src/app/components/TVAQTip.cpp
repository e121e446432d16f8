/*
 * Fronts a tip-of-the-day window that is built only on first use. Every tip call goes through
 * form(), which builds the window with the stored colour, font, default title and picture, and
 * loads the tips file when it exists. The show-on-startup flag is kept here and mirrored in the
 * window's check box. A change from either side reaches SetShowTipOnStartup, which emits
 * ShowTipOnStartupChange only when the value really changes.
 */
#include "app/components/TVAQTip.h"

#include "app/components/TFormTIPOFTHEDAY.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>

namespace brindlecast::app
{

TVAQTip::TVAQTip(Dialogs& tipDialogs, TipFileReader reader, QWidget* ownerWindow)
    : dialogs(tipDialogs)
    , readFile(std::move(reader))
    , owner(ownerWindow)
    , screenFont(QApplication::font())
{
}

TVAQTip::~TVAQTip()
{
    // Null when no tip was ever requested; deleting null does nothing.
    delete tipForm;
}

void TVAQTip::SetShowTipOnStartup(bool value)
{
    const bool old = showTipOnStartup;
    showTipOnStartup = value;
    // The check box's own handler then finds the value stored and raises nothing.
    if (tipForm != nullptr)
        tipForm->CheckBoxSHOW_TIPS_ON_STARTUP->setChecked(value);
    if (value != old)
        TriggerShowTipOnStartupChange(nullptr);
}

int TVAQTip::CreateTipForm()
{
    // form() calls this only while tipForm is null.
    tipForm = new TFormTIPOFTHEDAY(dialogs, readFile, owner);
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
        &TVAQTip::CheckBoxSHOW_TIPS_ON_STARTUPOnClick);
    if (QFileInfo::exists(tipFile))
        return tipForm->TipContainer.LoadTipFile(tipFile);
    // A missing tips file is not an error: the result is 0, with no tips loaded.
    return 0;
}

int TVAQTip::ShowRandomTip()
{
    TTipContainer& tips = form().TipContainer;
    // With no tips, PickRandomIndex gives -1, and ShowTipAt reports it and returns -1.
    return tips.ShowTipAt(tips.PickRandomIndex());
}

int TVAQTip::ShowTip(int n)
{
    return form().TipContainer.ShowTipAt(n);
}

int TVAQTip::ShowNextTip()
{
    return form().TipContainer.ShowNext();
}

void TVAQTip::AddTip(const QString& title, const QString& text, int imageIndex)
{
    form().TipContainer.AddItem(title, text, imageIndex);
}

int TVAQTip::LoadFromFile(const QString& path)
{
    return form().TipContainer.LoadTipFile(path);
}

void TVAQTip::TriggerShowTipOnStartupChange(QObject* sender)
{
    emit ShowTipOnStartupChange(sender);
}

void TVAQTip::CheckBoxSHOW_TIPS_ON_STARTUPOnClick(bool checked)
{
    SetShowTipOnStartup(checked);
}

TFormTIPOFTHEDAY& TVAQTip::form()
{
    if (tipForm == nullptr)
        CreateTipForm();
    return *tipForm;
}

} // namespace brindlecast::app
