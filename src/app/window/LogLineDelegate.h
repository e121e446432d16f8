#pragma once

#include <QStyledItemDelegate>

namespace brindlecast::app
{

// Draws a log line as it stands, then the cause kept with it (in the item's `causeRole`),
// dimmed, after it: the user sees why a line failed where they look, while the line's text
// stays exactly what scripts and Save Log read.
class LogLineDelegate final : public QStyledItemDelegate
{
public:
    LogLineDelegate(int causeRole, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;

    // Room for the cause too, so that the log scrolls to it.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The cause as drawn, empty when the line has none.
    QString causeText(const QModelIndex& index) const;
    // Between the line's text and its cause.
    static int gap(const QStyleOptionViewItem& option);

    const int causeRole;
};

} // namespace brindlecast::app
