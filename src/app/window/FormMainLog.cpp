// TFormMain: the output log (reports, View, View on Default Viewer, Save Log, Clear Log) and
// the player of the "Output" panel.
#include "app/components/ContextMenuKey.h"
#include "app/components/EnterNotifier.h"
#include "app/paths/PathText.h"
#include "app/player/FlashPlayerWidget.h"
#include "app/window/OutputLog.h"
#include "app/window/TFormMain.h"
#include "fileio/ReplacingFile.h"

#include <QDesktopServices>
#include <QDockWidget>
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

    FileDialogRequest SaveLogDialog()
    {
        FileDialogRequest request;
        request.caption = QStringLiteral("Save Log");
        request.filters = NameFiltersFromPairs(QStringLiteral("Log Files (*.log)|*.log"));
        request.defaultSuffix = QStringLiteral("log");
        request.confirmOverwrite = true;
        return request;
    }

} // namespace

void TFormMain::CreateLogPopup()
{
    MainCommands& c = commands;
    PopupMenuLOG = new QMenu(this);
    PopupMenuLOG->setObjectName(QStringLiteral("PopupMenuLOG"));
    c.ViewOutputInfo1 = PopupMenuLOG->addAction(QStringLiteral("&View Output / Info"));
    c.ViewOutputInfo1->setObjectName(QStringLiteral("ViewOutputInfo1"));
    PopupMenuLOG->setDefaultAction(c.ViewOutputInfo1);
    c.ViewOutputonDefaultViewer1
        = PopupMenuLOG->addAction(QStringLiteral("View Output on &Default Viewer"));
    c.ViewOutputonDefaultViewer1->setObjectName(QStringLiteral("ViewOutputonDefaultViewer1"));
    PopupMenuLOG->addSeparator()->setObjectName(QStringLiteral("N1"));
    c.ClearLog2 = PopupMenuLOG->addAction(QStringLiteral("&Clear Log"));
    c.ClearLog2->setObjectName(QStringLiteral("ClearLog2"));
    c.SaveLog2 = PopupMenuLOG->addAction(QStringLiteral("&Save Log"));
    c.SaveLog2->setObjectName(QStringLiteral("SaveLog2"));

    connect(c.ViewOutputInfo1, &QAction::triggered, this, &TFormMain::ViewOutputInfo1Click);
    connect(c.ViewOutputonDefaultViewer1, &QAction::triggered, this,
        &TFormMain::ViewOutputonDefaultViewer1Click);
    connect(c.ClearLog2, &QAction::triggered, this, &TFormMain::ClearLog1Click);
    connect(c.SaveLog2, &QAction::triggered, this, &TFormMain::SaveLog1Click);

    ListBoxLogs->setContextMenuPolicy(Qt::CustomContextMenu);
    OpenContextMenuOnShiftF10(ListBoxLogs);
    connect(ListBoxLogs, &QWidget::customContextMenuRequested, this,
        [this](QPoint at) { PopupMenuLOG->popup(ListBoxLogs->viewport()->mapToGlobal(at)); });
    connect(ListBoxLogs, &QListWidget::itemDoubleClicked, this, &TFormMain::ViewOutputInfo1Click);
    EnterNotifier::attach(ListBoxLogs, [this] { ViewOutputInfo1Click(); });
}

void TFormMain::AppendRunReport(const QString& report, const QStringList& causes)
{
    // Checked once a run, so a log may pass the limit by the lines of one run.
    if (OutputLog::NeedsClearing(ListBoxLogs->count()))
        ListBoxLogs->clear();
    const QStringList lines = OutputLog::ReportLines(report);
    const int first = ListBoxLogs->count();
    ListBoxLogs->addItems(lines);
    // A path holding a line break would shift the lines against their causes: then none is kept.
    if (causes.size() == lines.size()) {
        for (int line = 0; line < lines.size(); ++line) {
            if (!causes[line].isEmpty())
                ListBoxLogs->item(first + line)->setData(kLineCauseRole, causes[line]);
        }
    }
    ListBoxLogs->scrollToBottom();
    UpdateCommandStates();
}

std::optional<QString> TFormMain::CurrentLogMoviePath()
{
    const QListWidgetItem* line = ListBoxLogs->currentItem();
    if (line == nullptr)
        return std::nullopt;
    if (OutputLog::IsProblemLine(line->text())) {
        dialogs.showMessage(
            OutputLog::ProblemMessage(line->text(), line->data(kLineCauseRole).toString()));
        return std::nullopt;
    }
    return OutputLog::ExtractMoviePath(line->text());
}

void TFormMain::ViewOutputInfo1Click()
{
    const std::optional<QString> movie = CurrentLogMoviePath();
    if (!movie)
        return;
    dxDockPanelSWFOutput->hide();
    ReplaceFlashPlayer();
    FlashPlayer->loadMovie(*movie);
}

void TFormMain::ReplaceFlashPlayer()
{
    // A fresh player for every movie, so that none keeps playing behind the next.
    if (FlashPlayer != nullptr) {
        FlashPlayer->stop();
        delete FlashPlayer;
    }
    FlashPlayer = new FlashPlayerWidget(SwfStage);
    FlashPlayer->setObjectName(QStringLiteral("FlashPlayer"));
    FlashPlayer->setGeometry(kPlayerMargin, kPlayerMargin, 1, 1);
    FlashPlayer->show();
    connect(FlashPlayer, &FlashPlayerWidget::readyStateChanged, this,
        &TFormMain::FlashPlayerReadyStateChange);
}

void TFormMain::FlashPlayerReadyStateChange(int state)
{
    if (state != FlashPlayerWidget::kReadyStateComplete || FlashPlayer == nullptr)
        return;
    FlashPlayer->resize(FlashPlayer->contentWidth(), FlashPlayer->contentHeight());
    // The stage holds the movie with a margin all round, so a large movie scrolls. It starts at
    // this movie's size: a smaller least size alone would leave the last movie's room, and the
    // scroll area widens it to the panel again.
    SwfStage->setMinimumSize(
        FlashPlayer->width() + 2 * kPlayerMargin, FlashPlayer->height() + 2 * kPlayerMargin);
    SwfStage->resize(SwfStage->minimumSize());
    dxDockPanelSWFOutput->show();
    dxDockPanelSWFOutput->raise();
    FlashPlayer->update();
}

void TFormMain::ViewOutputonDefaultViewer1Click()
{
    const std::optional<QString> movie = CurrentLogMoviePath();
    if (!movie)
        return;
    // Many desktops have no program for Flash movies: then the panel keeps its movie, and the
    // user learns where to play it instead of seeing nothing happen.
    // Built from the name's bytes, which a local file name of QUrl's would not keep.
    const QUrl url = QUrl::fromEncoded(
        "file://" + QByteArray::fromStdString(PathBytes(*movie)).toPercentEncoding("/"));
    if (!OpenWithDefaultViewer(url)) {
        dialogs.showMessage(
            QStringLiteral("No program on this computer opens Flash movies (.swf files):\r\n")
            + *movie
            + QStringLiteral("\r\n\r\nChoose \"View Output / Info\" or double-click the line to "
                             "play it in the Output panel."));
        return;
    }
    dxDockPanelSWFOutput->hide();
    // Nobody sees the hidden panel's movie any more.
    if (FlashPlayer != nullptr)
        FlashPlayer->stop();
}

void TFormMain::SaveLog1Click()
{
    const QString chosen = dialogs.saveFile(SaveLogDialog());
    if (chosen.isEmpty())
        return;
    QStringList lines;
    lines.reserve(ListBoxLogs->count());
    for (int row = 0; row < ListBoxLogs->count(); ++row)
        lines.append(ListBoxLogs->item(row)->text());
    const QByteArray bytes = OutputLog::FileBytes(lines);
    const Result<void> written = fileio::writeFileReplacing(
        PathBytes(chosen), std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!written)
        dialogs.showMessage(PathText(written.error().detail));
}

void TFormMain::ClearLog1Click()
{
    if (ListBoxLogs->count() == 0)
        return;
    if (!dialogs.confirm(QStringLiteral("Do you really want to clear the log ?")))
        return;
    ListBoxLogs->clear();
    UpdateCommandStates();
}

} // namespace brindlecast::app
