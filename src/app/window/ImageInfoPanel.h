#pragma once

#include "base/Result.h"

#include <QWidget>
#include <vector>

class QLabel;

namespace brindlecast::app
{

class PictureBox;

// The contents of the "Image Info" panel: the GIF and JPEG property blocks (exactly one shown
// after an inspection) and the picture below them. The captions and value texts are the core's
// (ImageInfoTexts), shared with `brindlecast-cli info`. It only shows what it is given; the
// window shows the panel itself.
class ImageInfoPanel final : public QWidget
{
    Q_OBJECT
public:
    explicit ImageInfoPanel(QWidget* parent = nullptr);

    // Reads the file's information and picture; only when both succeed are the labels, the
    // picture and the blocks' visibility changed. The error names the file.
    Result<void> ShowGifInfo(const QString& path);
    Result<void> ShowJpegInfo(const QString& path);

    QWidget* PanelGIFDetails = nullptr;
    QWidget* PanelJPGDetails = nullptr;
    PictureBox* ImageDET = nullptr;
    // The colour bar of the GIF's background colour.
    QLabel* LabelBACKGROUNDCOLOR = nullptr;

private:
    // One property block: caption and value labels in two columns.
    struct Block {
        QWidget* panel = nullptr;
        std::vector<QLabel*> values;
    };

    Block makeBlock(const char* name, const std::vector<const char*>& valueNames,
        const std::vector<std::string>& captions, int leftRows, int colourRow);
    static void fill(Block& block, const std::vector<std::pair<std::string, std::string>>& lines);
    void showBlock(const Block& block);

    Block gifBlock;
    Block jpegBlock;
};

} // namespace brindlecast::app
