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
// first showRandomTip, which reads the tips file once, and is kept until the component goes.
// The window takes the look settings once, when it is made.
class TipsOnStartup final : public QObject
{
    Q_OBJECT
public:
    // The tip window opens centred over `owner`'s window and stays above it; `readFile` reads
    // the tips file.
    TipsOnStartup(Dialogs& dialogs, TipFileReader readFile, QWidget* owner = nullptr);
    ~TipsOnStartup() override;

    QPixmap defaultImage() const { return tipPicture; }
    void setDefaultImage(const QPixmap& picture) { tipPicture = picture; }
    // The window's background; an invalid colour keeps the palette's window colour.
    QColor screenBackground() const { return tipBackground; }
    void setScreenBackground(const QColor& colour) { tipBackground = colour; }
    QFont screenFont() const { return tipFont; }
    void setScreenFont(const QFont& font) { tipFont = font; }
    QString defaultTitle() const { return tipTitle; }
    void setDefaultTitle(const QString& title) { tipTitle = title; }
    QString tipFile() const { return tipFilePath; }
    void setTipFile(const QString& path) { tipFilePath = path; }
    bool showTipOnStartup() const { return showsTipAtStartup; }
    void setShowTipOnStartup(bool value);

    // The tip window once made, else null.
    TipOfTheDay* tipForm() const { return tipWindow; }

    // 0, or -1 when the tips file exists but cannot be read.
    int createTipForm();
    // Makes the window when needed and shows a tip picked at random: 0, or -1 when there is
    // no tip to show.
    int showRandomTip();
    // These need the window: they make it first when it is not there yet.
    int showTip(int n);
    int showNextTip();
    void addTip(const QString& title, const QString& text, int imageIndex);
    int loadFromFile(const QString& path);

    virtual void notifyShowTipOnStartupChanged(QObject* sender);

signals:
    void showTipOnStartupChanged(QObject* sender);

private:
    void onShowTipsBoxToggled(bool checked);
    TipOfTheDay& form();

    Dialogs& dialogs;
    TipFileReader readFile;
    QPointer<QWidget> owner;
    QPointer<TipOfTheDay> tipWindow;
    QPixmap tipPicture;
    QColor tipBackground;
    QFont tipFont;
    QString tipTitle;
    QString tipFilePath;
    bool showsTipAtStartup = false;
};

} // namespace brindlecast::app
