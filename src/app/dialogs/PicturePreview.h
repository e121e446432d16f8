#pragma once

#include <QLabel>

class QFileDialog;

namespace brindlecast::app
{

// The picture pane of a picture open dialog: the current file, shrunk to fit, beside the list.
class PicturePreview final : public QLabel
{
    Q_OBJECT
public:
    static void attachTo(QFileDialog& dialog);

private:
    explicit PicturePreview(QWidget* parent);
    void showFile(const QString& path);
};

} // namespace brindlecast::app
