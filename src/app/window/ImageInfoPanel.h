#pragma once

#include "imaging/ImageInfo.h"

#include <QWidget>
#include <array>
#include <vector>

class QLabel;

namespace brindlecast::app
{

class PictureBox;
struct LoadedPicture;

// The contents of the "Image Info" panel: the GIF, JPEG, PNG and WebP property blocks (exactly
// one shown after an inspection) and the picture below them. The captions and value texts are the
// core's (ImageInfoTexts), shared with `brindlecast-cli info`. It only shows what it is given; the
// window shows the panel itself.
class ImageInfoPanel final : public QWidget
{
    Q_OBJECT
public:
    explicit ImageInfoPanel(QWidget* parent = nullptr);

    // Shows the information and the picture of the file at `path` in the matching block, and
    // hides the other block.
    void showGifInfo(
        const QString& path, const imaging::GifInfo& info, const LoadedPicture& picture);
    void showJpegInfo(
        const QString& path, const imaging::JpegInfo& info, const LoadedPicture& picture);
    // Neither block nor picture: what the panel shows before any inspection.
    void showNothing();
    void showPngInfo(
        const QString& path, const imaging::PngInfo& info, const LoadedPicture& picture);
    void showWebpInfo(
        const QString& path, const imaging::WebpInfo& info, const LoadedPicture& picture);

    QWidget* gifDetails = nullptr;
    QWidget* jpegDetails = nullptr;
    QWidget* pngDetails = nullptr;
    QWidget* webpDetails = nullptr;
    PictureBox* pictureBox = nullptr;
    // The colour bar of the GIF's background colour.
    QLabel* gifBackgroundBar = nullptr;

    // The blocks take at most `width` (at least what their captions and values need), however
    // wide the picture below makes the panel.
    void fitBlocksTo(int width);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One property block: caption and value labels in two columns, or in one where the panel
    // is too narrow for two. `cells` are what stands beside each caption: the value, or the
    // colour bar with its value.
    struct Block {
        QWidget* panel = nullptr;
        int leftRows = 0;
        bool stacked = false;
        std::vector<QLabel*> captions;
        std::vector<QLabel*> values;
        std::vector<QWidget*> cells;
    };

    Block makeBlock(const char* name, const std::vector<const char*>& valueNames,
        const std::vector<std::string>& captions, int leftRows, int colourRow);
    static int twoColumnWidth(const Block& block);
    static void arrange(Block& block, bool stacked);
    static void fill(Block& block, const std::vector<std::pair<std::string, std::string>>& lines);
    void showBlock(const Block& block);
    void showFilled(Block& block, const QString& path, const LoadedPicture& picture,
        const std::vector<std::pair<std::string, std::string>>& lines);
    std::array<Block*, 4> blocks() { return { &gifBlock, &jpegBlock, &pngBlock, &webpBlock }; }

    Block gifBlock;
    Block jpegBlock;
    Block pngBlock;
    Block webpBlock;
    // The visible width; unbounded outside a scroll area.
    int availableWidth = QWIDGETSIZE_MAX;
};

} // namespace brindlecast::app
