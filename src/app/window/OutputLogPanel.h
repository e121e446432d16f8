#pragma once

#include <QObject>
#include <functional>
#include <optional>

class QAction;
class QListWidget;
class QMenu;
class QScrollArea;
class QUrl;

namespace brindlecast::app
{

class Dialogs;
class FlashPlayerWidget;
class PlayInBrowser;

// The output log with its popup menu, and the player of the "Output" panel: the log's movies
// are played there or handed to the desktop's viewer. The window docks the two widgets it
// makes and shows or hides the "Output" panel when told.
class OutputLogPanel final : public QObject
{
    Q_OBJECT
public:
    explicit OutputLogPanel(Dialogs& dialogs, QObject* parent = nullptr);

    QListWidget* log() const { return logList; }
    QScrollArea* stage() const { return stageBox; }
    bool hasLines() const;
    // Hands a movie to the desktop's program for it; false when none took it.
    void setDefaultViewer(std::function<bool(const QUrl&)> viewer);

public slots:
    // Appends the report's lines, first emptying a log of more than 10000 lines. `causes`, one
    // per line where given, are what the message of a problem line names.
    void appendReport(const QString& report, const QStringList& causes = {});
    // Plays the movie of the current line in the "Output" panel.
    void playMovie();
    void openMovieInDefaultViewer();
    // Serves the movie of the current line, else of the last line that names one, to the
    // desktop's browser (PlayInBrowser).
    void playInBrowser();
    void saveLog();
    void clearLog();

signals:
    // Lines were added or cleared.
    void linesChanged();
    // The player has loaded a movie: the "Output" panel comes to the front.
    void movieShown();
    // The "Output" panel has nothing to show any more.
    void movieHidden();

private:
    // The movie path of the current line; a problem line is shown in a message instead.
    std::optional<QString> currentMoviePath();
    void replacePlayer();
    void showLoadedMovie(int readyState);
    void updatePopupCommands();

    Dialogs& dialogs;
    std::function<bool(const QUrl&)> defaultViewer;
    QListWidget* const logList;
    QScrollArea* const stageBox;
    // The area of the stage box the player sits in, as large as the movie needs.
    QWidget* const stageArea;
    FlashPlayerWidget* player = nullptr;
    PlayInBrowser* const browserPlay;
    QMenu* const popup;
    QAction* clearItem = nullptr;
    QAction* saveItem = nullptr;
};

} // namespace brindlecast::app
