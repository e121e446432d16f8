#pragma once

#include <QMenu>

namespace brindlecast::app
{

// File > Open Recent: the last projects opened or saved, newest first, as the user's history
// holds them; disabled while there are none.
class RecentProjectsMenu final : public QMenu
{
    Q_OBJECT
public:
    explicit RecentProjectsMenu(QWidget* parent = nullptr);

public slots:
    // Lists the history afresh: another instance may have opened or saved a project meanwhile.
    void refresh();

signals:
    void projectChosen(const QString& path);
};

} // namespace brindlecast::app
