#pragma once

#include "imaging/ImageInfo.h"

#include <QWidget>
#include <vector>

class QLabel;

namespace brindlecast::app
{

class PictureBox;
struct LoadedPicture;

// The contents of the "Image Info" panel: the GIF and JPEG property blocks (exactly one shown
// after an inspection) and the picture below them. The captions and value texts are the core's
// (ImageInfoTexts), shared with `brindlecast-cli info`. It only shows what it is given; the
// window shows the panel itself.
class ImageInfoPanel final : public QWidget
{
    Q_OBJECT
public:
    explicit ImageInfoPanel(QWidget* parent = nullptr);

    // Shows the information and the picture of the file at `path` in the matching block, and
    // hides the other block.
    void ShowGifInfo(
        const QString& path, const imaging::GifInfo& info, const LoadedPicture& picture);
    void ShowJpegInfo(
        const QString& path, const imaging::JpegInfo& info, const LoadedPicture& picture);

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
