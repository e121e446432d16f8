/*
 * Keeps the tip window's settings and makes the TipOfTheDay window lazily through form(). When it
 * makes the window, it copies in the colour, font, default title and picture, and the start-up
 * preference, then reads the tips file if one exists. Every show, add and load call goes through
 * form(). The start-up preference travels both ways: setShowTipOnStartup sets the check box, and
 * the box's toggled signal calls setShowTipOnStartup again. Only a value that differs emits
 * showTipOnStartupChanged.
 */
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
    , tipFont(QApplication::font())
{
}

TipsOnStartup::~TipsOnStartup()
{
    // tipWindow is a QPointer, so a window destroyed elsewhere reads as null here and the delete
    // does nothing.
    delete tipWindow;
}

void TipsOnStartup::setShowTipOnStartup(bool value)
{
    const bool old = showsTipAtStartup;
    showsTipAtStartup = value;
    // The check box's own handler then finds the value stored and raises nothing.
    if (tipWindow != nullptr)
        tipWindow->showOnStartupCheck->setChecked(value);
    // Only a real change is reported, and always with a null sender.
    if (value != old)
        notifyShowTipOnStartupChanged(nullptr);
}

int TipsOnStartup::createTipForm()
{
    tipWindow = new TipOfTheDay(dialogs, readFile, owner);
    // A default-constructed, invalid colour leaves the palette as it is.
    if (tipBackground.isValid()) {
        QPalette palette = tipWindow->palette();
        palette.setColor(QPalette::Window, tipBackground);
        tipWindow->setPalette(palette);
    }
    tipWindow->setFont(tipFont);
    tipWindow->tipList.defaultTitle = tipTitle;
    tipWindow->tipList.defaultPicture = tipPicture;
    // Set before the click is bound, so that this first setting raises nothing.
    tipWindow->showOnStartupCheck->setChecked(showsTipAtStartup);
    connect(tipWindow->showOnStartupCheck, &QCheckBox::toggled, this,
        &TipsOnStartup::onShowTipsBoxToggled);
    // A missing tips file is not an error: the result is 0 and the list stays empty.
    if (QFileInfo::exists(tipFilePath))
        return tipWindow->tipList.loadTipFile(tipFilePath);
    return 0;
}

int TipsOnStartup::showRandomTip()
{
    // This may be the call that makes the window and reads the tips file.
    TipList& tips = form().tipList;
    return tips.showTipAt(tips.pickRandomIndex());
}

int TipsOnStartup::showTip(int n)
{
    return form().tipList.showTipAt(n);
}

int TipsOnStartup::showNextTip()
{
    return form().tipList.showNext();
}

void TipsOnStartup::addTip(const QString& title, const QString& text, int imageIndex)
{
    form().tipList.addItem(title, text, imageIndex);
}

int TipsOnStartup::loadFromFile(const QString& path)
{
    return form().tipList.loadTipFile(path);
}

void TipsOnStartup::notifyShowTipOnStartupChanged(QObject* sender)
{
    emit showTipOnStartupChanged(sender);
}

void TipsOnStartup::onShowTipsBoxToggled(bool checked)
{
    setShowTipOnStartup(checked);
}

TipOfTheDay& TipsOnStartup::form()
{
    // The result of createTipForm is dropped here, so a file that cannot be read still leaves a
    // usable window.
    if (tipWindow == nullptr)
        createTipForm();
    return *tipWindow;
}

} // namespace brindlecast::app
