#pragma once

#include <QAction>
#include <QMenu>
#include <QString>

namespace brindlecast::app
{

// An item of a panel's popup menu, named so that tests and saved layouts can find it.
inline QAction* addPopupItem(QMenu* popup, const char* name, const QString& caption)
{
    QAction* item = popup->addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

} // namespace brindlecast::app
