/*
 * Paints each log item as the base delegate does, then draws its cause in parentheses after the
 * text, in the placeholder colour or in the highlighted-text colour when the item is selected. The
 * size hint widens by the same gap and cause width, so the view can scroll to the whole cause.
 */
#include "app/window/LogLineDelegate.h"

#include <QPainter>

namespace brindlecast::app
{

LogLineDelegate::LogLineDelegate(int role, QObject* parent)
    : QStyledItemDelegate(parent)
    , causeRole(role)
{
}

QString LogLineDelegate::causeText(const QModelIndex& index) const
{
    const QString cause = index.data(causeRole).toString();
    // An empty cause stays empty, so a line without one is drawn and sized exactly as by the base
    // delegate.
    return cause.isEmpty() ? cause : QStringLiteral("(") + cause + QStringLiteral(")");
}

int LogLineDelegate::gap(const QStyleOptionViewItem& option)
{
    return option.fontMetrics.height() + 4; // one em and the item's margin
}

QSize LogLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString cause = causeText(index);
    if (!cause.isEmpty())
        size.rwidth() += gap(option) + option.fontMetrics.horizontalAdvance(cause);
    return size;
}

void LogLineDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QString cause = causeText(index);
    if (cause.isEmpty())
        return;
    const int lineWidth = option.fontMetrics.horizontalAdvance(index.data().toString());
    const QRect room = option.rect.adjusted(lineWidth + gap(option), 0, 0, 0);
    // A line that fills the row leaves no room, so the cause is skipped rather than drawn over the
    // text.
    if (room.width() <= 0)
        return;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->save();
    painter->setPen(
        option.palette.color(selected ? QPalette::HighlightedText : QPalette::PlaceholderText));
    painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        option.fontMetrics.elidedText(cause, Qt::ElideRight, room.width()));
    painter->restore();
}

} // namespace brindlecast::app
