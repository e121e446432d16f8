#pragma once

#include <QDialog>

namespace brindlecast::app
{

// The "Split Animated Gif" window until the splitter itself joins the program: it says where
// the splitting is done today.
class SplitterPlaceholder final : public QDialog
{
    Q_OBJECT
public:
    explicit SplitterPlaceholder(QWidget* parent);
};

} // namespace brindlecast::app
