#pragma once

#include "app/components/TipFileReader.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPixmap>
#include <QPointer>

namespace brindlecast::app
{

class Dialogs;
class TipOfTheDay;

// The tip of the day: keeps the tips file's path, the window's look and the start-up
// preference, and reports each real change of that preference through
// `showTipOnStartupChanged`; storing it is the owner's business. The tip window is made on the
// first ShowRandomTip, which reads the tips file once, and is kept until the component goes.
// The window takes the look settings once, when it is made.
class TipsOnStartup final : public QObject
{
    Q_OBJECT
public:
    // The tip window opens centred over `owner`'s window and stays above it; `readFile` reads
    // the tips file.
    TipsOnStartup(Dialogs& dialogs, TipFileReader readFile, QWidget* owner = nullptr);
    ~TipsOnStartup() override;

    QPixmap DefaultImage() const { return defaultImage; }
    void SetDefaultImage(const QPixmap& picture) { defaultImage = picture; }
    // The window's background; an invalid colour keeps the palette's window colour.
    QColor ScreenBackground() const { return screenBackground; }
    void SetScreenBackground(const QColor& colour) { screenBackground = colour; }
    QFont ScreenFont() const { return screenFont; }
    void SetScreenFont(const QFont& font) { screenFont = font; }
    QString DefaultTitle() const { return defaultTitle; }
    void SetDefaultTitle(const QString& title) { defaultTitle = title; }
    QString TipFile() const { return tipFile; }
    void SetTipFile(const QString& path) { tipFile = path; }
    bool ShowTipOnStartup() const { return showTipOnStartup; }
    void SetShowTipOnStartup(bool value);

    // The tip window once made, else null.
    TipOfTheDay* TipForm() const { return tipForm; }

    // 0, or -1 when the tips file exists but cannot be read.
    int CreateTipForm();
    // Makes the window when needed and shows a tip picked at random: 0, or -1 when there is
    // no tip to show.
    int ShowRandomTip();
    // These need the window: they make it first when it is not there yet.
    int ShowTip(int n);
    int ShowNextTip();
    void AddTip(const QString& title, const QString& text, int imageIndex);
    int LoadFromFile(const QString& path);

    virtual void notifyShowTipOnStartupChanged(QObject* sender);

signals:
    void showTipOnStartupChanged(QObject* sender);

private:
    void onShowTipsBoxToggled(bool checked);
    TipOfTheDay& form();

    Dialogs& dialogs;
    TipFileReader readFile;
    QPointer<QWidget> owner;
    QPointer<TipOfTheDay> tipForm;
    QPixmap defaultImage;
    QColor screenBackground;
    QFont screenFont;
    QString defaultTitle;
    QString tipFile;
    bool showTipOnStartup = false;
};

} // namespace brindlecast::app
