#include "app/window/OutputLogPanel.h"

#include "app/components/ContextMenuKey.h"
#include "app/components/EnterNotifier.h"
#include "app/components/FocusOutline.h"
#include "app/dialogs/Dialogs.h"
#include "app/paths/PathText.h"
#include "app/player/FlashPlayerWidget.h"
#include "app/web/PlayInBrowser.h"
#include "app/window/LogLineDelegate.h"
#include "app/window/OutputLog.h"
#include "app/window/PopupMenuItem.h"
#include "fileio/ReplacingFile.h"

#include <QDesktopServices>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QUrl>

namespace brindlecast::app
{
namespace
{

    // The player's place in the "Output" panel, from its left and top edges.
    constexpr int kPlayerMargin = 16;

    // Where a log line keeps the cause behind it: the line's text stays as scripts read it.
    constexpr int kLineCauseRole = Qt::UserRole;

    FileDialogRequest saveLogDialog()
    {
        FileDialogRequest request;
        request.caption = OutputLogPanel::tr("Save Log");
        request.filters = NameFiltersFromPairs(OutputLogPanel::tr("Log Files (*.log)|*.log"));
        request.defaultSuffix = QStringLiteral("log");
        request.confirmOverwrite = true;
        return request;
    }

} // namespace

OutputLogPanel::OutputLogPanel(Dialogs& dialogsToUse, QObject* parent)
    : QObject(parent)
    , dialogs(dialogsToUse)
    , defaultViewer([](const QUrl& movie) { return QDesktopServices::openUrl(movie); })
    , logList(new QListWidget)
    , stageBox(new QScrollArea)
    , stageArea(new QWidget)
    , popup(new QMenu(logList))
    , browserPlay(new PlayInBrowser(
          dialogsToUse, [this](const QUrl& page) { return defaultViewer(page); }, this))
{
    setObjectName(QStringLiteral("OutputLogPanel"));
    logList->setObjectName(QStringLiteral("ListBoxLogs"));
    // One line of text a row: long logs are laid out without measuring every line.
    logList->setUniformItemSizes(true);
    logList->setItemDelegate(new LogLineDelegate(kLineCauseRole, logList));
    stageBox->setObjectName(QStringLiteral("ScrollBoxSWF"));
    stageBox->setWidgetResizable(true);
    stageBox->setFrameShape(QFrame::NoFrame);
    stageArea->setObjectName(QStringLiteral("SwfStage"));
    stageBox->setWidget(stageArea);

    popup->setObjectName(QStringLiteral("PopupMenuLOG"));
    QAction* view = addPopupItem(popup, "ViewOutputInfo1", tr("&View Output / Info"));
    popup->setDefaultAction(view);
    QAction* viewElsewhere
        = addPopupItem(popup, "ViewOutputonDefaultViewer1", tr("View Output on &Default Viewer"));
    QAction* inBrowser = addPopupItem(popup, "PlayinBrowser1", tr("Play in &Browser"));
    connect(inBrowser, &QAction::triggered, this, &OutputLogPanel::playInBrowser);
    popup->addSeparator()->setObjectName(QStringLiteral("N1"));
    clearItem = addPopupItem(popup, "ClearLog2", tr("&Clear Log"));
    saveItem = addPopupItem(popup, "SaveLog2", tr("&Save Log"));
    connect(view, &QAction::triggered, this, &OutputLogPanel::playMovie);
    connect(viewElsewhere, &QAction::triggered, this, &OutputLogPanel::openMovieInDefaultViewer);
    connect(clearItem, &QAction::triggered, this, &OutputLogPanel::clearLog);
    connect(saveItem, &QAction::triggered, this, &OutputLogPanel::saveLog);
    connect(this, &OutputLogPanel::linesChanged, this, &OutputLogPanel::updatePopupCommands);
    updatePopupCommands();

    logList->setContextMenuPolicy(Qt::CustomContextMenu);
    OpenContextMenuOnShiftF10(logList);
    FocusOutline::attachTo(logList);
    connect(logList, &QWidget::customContextMenuRequested, this,
        [this](QPoint at) { popup->popup(logList->viewport()->mapToGlobal(at)); });
    connect(logList, &QListWidget::itemDoubleClicked, this, &OutputLogPanel::playMovie);
    EnterNotifier::attach(logList, [this] { playMovie(); });
}

bool OutputLogPanel::hasLines() const
{
    return logList->count() > 0;
}

void OutputLogPanel::setDefaultViewer(std::function<bool(const QUrl&)> viewer)
{
    defaultViewer = std::move(viewer);
}

void OutputLogPanel::updatePopupCommands()
{
    clearItem->setEnabled(hasLines());
    saveItem->setEnabled(hasLines());
}

void OutputLogPanel::appendReport(const QString& report, const QStringList& causes)
{
    // Checked once a run, so a log may pass the limit by the lines of one run.
    if (OutputLog::needsClearing(logList->count()))
        logList->clear();
    const QStringList lines = OutputLog::reportLines(report);
    const int first = logList->count();
    logList->addItems(lines);
    // A path holding a line break would shift the lines against their causes: then none is kept.
    if (causes.size() == lines.size()) {
        for (int line = 0; line < lines.size(); ++line) {
            if (!causes[line].isEmpty()) {
                logList->item(first + line)->setData(kLineCauseRole, causes[line]);
                logList->item(first + line)->setToolTip(causes[line]);
            }
        }
    }
    logList->scrollToBottom();
    emit linesChanged();
}

std::optional<QString> OutputLogPanel::currentMoviePath()
{
    const QListWidgetItem* line = logList->currentItem();
    if (line == nullptr)
        return std::nullopt;
    if (OutputLog::isProblemLine(line->text())) {
        dialogs.showMessage(
            OutputLog::problemMessage(line->text(), line->data(kLineCauseRole).toString()));
        return std::nullopt;
    }
    return OutputLog::extractMoviePath(line->text());
}

void OutputLogPanel::playMovie()
{
    const std::optional<QString> movie = currentMoviePath();
    if (!movie)
        return;
    emit movieHidden();
    replacePlayer();
    player->loadMovie(*movie);
}

void OutputLogPanel::replacePlayer()
{
    // A fresh player for every movie, so that none keeps playing behind the next.
    if (player != nullptr) {
        player->stop();
        delete player;
    }
    player = new FlashPlayerWidget(stageArea);
    player->setObjectName(QStringLiteral("FlashPlayer"));
    player->setGeometry(kPlayerMargin, kPlayerMargin, 1, 1);
    player->show();
    connect(player, &FlashPlayerWidget::readyStateChanged, this, &OutputLogPanel::showLoadedMovie);
}

void OutputLogPanel::showLoadedMovie(int readyState)
{
    if (readyState != FlashPlayerWidget::kReadyStateComplete || player == nullptr)
        return;
    // The whole stage: the first frame's content may be a small first picture in a larger
    // movie.
    player->resize(player->stageSize());
    // The stage holds the movie with a margin all round, so a large movie scrolls. It starts at
    // this movie's size: a smaller least size alone would leave the last movie's room, and the
    // scroll area widens it to the panel again.
    stageArea->setMinimumSize(
        player->width() + 2 * kPlayerMargin, player->height() + 2 * kPlayerMargin);
    stageArea->resize(stageArea->minimumSize());
    emit movieShown();
    player->update();
}

void OutputLogPanel::openMovieInDefaultViewer()
{
    const std::optional<QString> movie = currentMoviePath();
    if (!movie)
        return;
    // Many desktops have no program for Flash movies: then the panel keeps its movie, and the
    // user learns where to play it instead of seeing nothing happen.
    // Built from the name's bytes, which a local file name of QUrl's would not keep.
    const QUrl url = QUrl::fromEncoded(
        "file://" + QByteArray::fromStdString(PathBytes(*movie)).toPercentEncoding("/"));
    if (!defaultViewer(url)) {
        dialogs.showMessage(tr("No program on this computer opens Flash movies (.swf files):\r\n")
            + *movie
            + tr("\r\n\r\nChoose \"View Output / Info\" or double-click the line to "
                 "play it in the Output panel."));
        return;
    }
    emit movieHidden();
    // Nobody sees the hidden panel's movie any more.
    if (player != nullptr)
        player->stop();
}

void OutputLogPanel::playInBrowser()
{
    if (logList->currentItem() == nullptr) {
        for (int line = logList->count() - 1; line >= 0; --line) {
            if (!OutputLog::isProblemLine(logList->item(line)->text())) {
                logList->setCurrentRow(line);
                break;
            }
        }
    }
    if (const std::optional<QString> movie = currentMoviePath())
        browserPlay->play(*movie);
}

void OutputLogPanel::saveLog()
{
    const QString chosen = dialogs.saveFile(saveLogDialog());
    if (chosen.isEmpty())
        return;
    QStringList lines;
    lines.reserve(logList->count());
    for (int row = 0; row < logList->count(); ++row)
        lines.append(logList->item(row)->text());
    const QByteArray bytes = OutputLog::fileBytes(lines);
    const Result<void> written = fileio::writeFileReplacing(
        PathBytes(chosen), std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!written)
        dialogs.showMessage(PathText(written.error().detail));
}

void OutputLogPanel::clearLog()
{
    if (!hasLines())
        return;
    if (!dialogs.confirm(tr("Do you really want to clear the log ?")))
        return;
    logList->clear();
    emit linesChanged();
}

} // namespace brindlecast::app
