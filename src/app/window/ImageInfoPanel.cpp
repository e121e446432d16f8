#include "app/window/ImageInfoPanel.h"

#include "app/paths/PathText.h"
#include "app/window/CoreTexts.h"
#include "app/window/PictureBox.h"
#include "conversion/ImageInfoTexts.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace brindlecast::app
{
namespace
{

    constexpr int kBlockHeight = 121;
    constexpr int kRowHeight = 16;
    constexpr int kBlockMargin = 8;
    constexpr int kColumnSpacing = 6;
    constexpr int kLeftRows = 7;
    // The WebP block has fewer rows; its right column starts at the transparency.
    constexpr int kWebpLeftRows = 5;
    // The row of "Background Color :" in the GIF block, where the colour bar stands.
    constexpr int kGifColourRow = 11;
    const QString kColourBarText = QString(26, QLatin1Char(' '));

    std::vector<std::string> captionsOf(const InfoLines& lines)
    {
        std::vector<std::string> captions;
        for (const auto& line : lines)
            captions.push_back(line.first);
        return captions;
    }

    // A value label that gives way when the panel is narrow: its text, a long path, is cut in
    // the middle where it does not fit, and shown whole as its tip.
    class ElidingLabel final : public QLabel
    {
    public:
        using QLabel::QLabel;
        QSize minimumSizeHint() const override
        {
            return { fontMetrics().averageCharWidth() * 12, QLabel::minimumSizeHint().height() };
        }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            painter.drawText(contentsRect(), int(alignment()),
                fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width()));
        }
    };

    QColor colourOf(std::uint32_t bgr)
    {
        return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
    }

} // namespace

ImageInfoPanel::ImageInfoPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ImageInfoPanel"));
    gifBlock = makeBlock("PanelGIFDetails",
        { "LabelFILENAME", "LabelFILESIZE", "LabelWIDTH", "LabelHEIGHT", "LabelBITSPERPIXEL",
            "LabelCOLORRESOLUTION", "LabelGIFVERSION", "LabelREDUCTIONBITS", "LabelTRANSPARENCY",
            "LabelCOMPRESSION", "LabelCOLORREDUCTION", "LabelBACKGROUNDCOLOR2", "LabelDITHERMODE" },
        captionsOf(GifInfoLines({}, {})), kLeftRows, kGifColourRow);
    jpegBlock = makeBlock("PanelJPGDetails",
        { "LabelJPGFILENAME", "LabelJPGFILESIZE", "LabelJPGWIDTH", "LabelJPGHEIGHT",
            "LabelJPGCOMPRESSIONQUALITY", "LabelJPGGRAYSCALE", "LabelJPGPERFORMANCE",
            "LabelJPGPIXELFORMAT", "LabelJPGPROGRESSIVEDISPLAY", "LabelJPGPROGRESSIVEENCODING",
            "LabelJPGSCALE", "LabelJPGSMOOTHING" },
        captionsOf(JpegInfoLines({}, {})), kLeftRows, -1);
    // Built with the animation rows, which a still picture's values leave hidden.
    imaging::PngInfo animatedPng;
    animatedPng.animated = true;
    pngBlock = makeBlock("PanelPNGDetails",
        { "LabelPNGFILENAME", "LabelPNGFILESIZE", "LabelPNGWIDTH", "LabelPNGHEIGHT",
            "LabelPNGBITDEPTH", "LabelPNGCOLORTYPE", "LabelPNGINTERLACE", "LabelPNGTRANSPARENCY",
            "LabelPNGGAMMA", "LabelPNGICCPROFILE", "LabelPNGFRAMES", "LabelPNGLOOPCOUNT" },
        captionsOf(PngInfoLines({}, animatedPng)), kLeftRows, -1);
    imaging::WebpInfo animatedWebp;
    animatedWebp.animated = true;
    webpBlock = makeBlock("PanelWEBPDetails",
        { "LabelWEBPFILENAME", "LabelWEBPFILESIZE", "LabelWEBPWIDTH", "LabelWEBPHEIGHT",
            "LabelWEBPCOMPRESSION", "LabelWEBPTRANSPARENCY", "LabelWEBPFRAMES",
            "LabelWEBPLOOPCOUNT" },
        captionsOf(WebpInfoLines({}, animatedWebp)), kWebpLeftRows, -1);
    gifDetails = gifBlock.panel;
    jpegDetails = jpegBlock.panel;
    pngDetails = pngBlock.panel;
    webpDetails = webpBlock.panel;

    pictureBox = new PictureBox(this);
    pictureBox->setObjectName(QStringLiteral("ImageDET"));
    pictureBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(8);
    // The blocks keep to the visible width (FitBlocksTo), not to the picture's.
    layout->addWidget(jpegDetails, 0, Qt::AlignLeft);
    layout->addWidget(gifDetails, 0, Qt::AlignLeft);
    layout->addWidget(pngDetails, 0, Qt::AlignLeft);
    layout->addWidget(webpDetails, 0, Qt::AlignLeft);
    layout->addWidget(pictureBox, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    for (Block* block : blocks())
        block->panel->hide();
}

bool ImageInfoPanel::event(QEvent* event)
{
    // Inside a scroll area the parent is its viewport, whose width is what the user sees.
    if (event->type() == QEvent::ParentAboutToChange && parentWidget() != nullptr)
        parentWidget()->removeEventFilter(this);
    if (event->type() == QEvent::ParentChange && parentWidget() != nullptr) {
        parentWidget()->installEventFilter(this);
        fitBlocksTo(parentWidget()->width());
    }
    return QWidget::event(event);
}

bool ImageInfoPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitBlocksTo(parentWidget()->width());
    return QWidget::eventFilter(watched, event);
}

void ImageInfoPanel::fitBlocksTo(int width)
{
    availableWidth = width;
    for (Block* block : blocks()) {
        arrange(*block, width < twoColumnWidth(*block));
        block->panel->setMaximumWidth(std::max(width, block->panel->minimumSizeHint().width()));
    }
}

int ImageInfoPanel::twoColumnWidth(const Block& block)
{
    // Margins, the gap between the columns, and the widest caption and value of each column;
    // the file name, on a row of its own, may be cut.
    int captions[2] = { 0, 0 };
    int values[2] = { 0, 0 };
    for (std::size_t i = 1; i < block.cells.size(); ++i) {
        const int column = int(i) < block.leftRows ? 0 : 1;
        captions[column] = std::max(captions[column], block.captions[i]->sizeHint().width());
        values[column] = std::max(values[column], block.cells[i]->sizeHint().width());
    }
    return 2 * kBlockMargin + 16 + 4 * kColumnSpacing + captions[0] + values[0] + captions[1]
        + values[1];
}

void ImageInfoPanel::arrange(Block& block, bool stacked)
{
    if (block.stacked == stacked && block.panel->layout() != nullptr)
        return;
    block.stacked = stacked;
    // A fixed least height would squeeze the rows of one column.
    block.panel->setMinimumHeight(stacked ? 0 : kBlockHeight);
    delete block.panel->layout();
    auto* grid = new QGridLayout(block.panel);
    grid->setContentsMargins(kBlockMargin, 4, kBlockMargin, 4);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(kColumnSpacing);
    grid->setColumnMinimumWidth(2, stacked ? 0 : 16);
    grid->setColumnStretch(4, 1);
    for (std::size_t i = 0; i < block.cells.size(); ++i) {
        const int index = int(i);
        // The file name has the first row to itself, so it is cut only when the panel is
        // narrower than the name; the right column starts below it, or, where the panel is
        // too narrow for two columns, after the left one.
        const bool left = index < block.leftRows || stacked;
        const int row = index < block.leftRows
            ? index
            : index - block.leftRows + (stacked ? block.leftRows : 1);
        grid->setRowMinimumHeight(row, kRowHeight);
        grid->addWidget(block.captions[i], row, left ? 0 : 3);
        grid->addWidget(block.cells[i], row, left ? 1 : 4, 1, index == 0 || stacked ? 4 : 1);
    }
}

ImageInfoPanel::Block ImageInfoPanel::makeBlock(const char* name,
    const std::vector<const char*>& valueNames, const std::vector<std::string>& captions,
    int leftRows, int colourRow)
{
    Block block;
    block.leftRows = leftRows;
    block.panel = new QWidget(this);
    block.panel->setObjectName(QLatin1String(name));
    block.panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    for (std::size_t i = 0; i < valueNames.size(); ++i) {
        const int index = int(i);
        auto* caption = new QLabel(CoreText(captions[i]), block.panel);
        QLabel* value = index == 0 ? new ElidingLabel(block.panel) : new QLabel(block.panel);
        value->setObjectName(QLatin1String(valueNames[i]));
        if (index != 0)
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Read out as "File Size: 4000 Bytes." rather than a bare number.
        value->setAccessibleName(caption->text().trimmed());
        block.captions.push_back(caption);
        block.values.push_back(value);
        block.cells.push_back(value);
        if (index != colourRow)
            continue;
        auto* pair = new QWidget(block.panel);
        gifBackgroundBar = new QLabel(kColourBarText, pair);
        gifBackgroundBar->setObjectName(QStringLiteral("LabelBACKGROUNDCOLOR"));
        gifBackgroundBar->setAutoFillBackground(true);
        gifBackgroundBar->setFrameShape(QFrame::Box);
        value->setParent(pair);
        auto* pairLayout = new QHBoxLayout(pair);
        pairLayout->setContentsMargins(0, 0, 0, 0);
        pairLayout->setSpacing(6);
        pairLayout->addWidget(gifBackgroundBar);
        pairLayout->addWidget(value);
        pairLayout->addStretch(1);
        block.cells.back() = pair;
    }
    arrange(block, false);
    return block;
}

void ImageInfoPanel::fill(Block& block, const InfoLines& lines)
{
    for (std::size_t i = 0; i < lines.size() && i < block.values.size(); ++i) {
        // A value outside its table has no text: the label keeps what it showed.
        if (!lines[i].second.empty())
            block.values[i]->setText(QString::fromStdString(lines[i].second));
    }
    // Rows the picture has no value for (a still picture's frames) are not shown.
    for (std::size_t i = 0; i < block.values.size(); ++i) {
        block.captions[i]->setVisible(i < lines.size());
        block.cells[i]->setVisible(i < lines.size());
    }
}

void ImageInfoPanel::showBlock(const Block& block)
{
    for (const Block* each : blocks())
        each->panel->setVisible(each == &block);
}

void ImageInfoPanel::showNothing()
{
    pictureBox->showBlank();
    for (Block* block : blocks()) {
        block->panel->hide();
        for (QLabel* value : block->values)
            value->clear();
        block->values.front()->setToolTip(QString());
    }
}

void ImageInfoPanel::showFilled(
    Block& block, const QString& path, const LoadedPicture& picture, const InfoLines& lines)
{
    pictureBox->showPicture(picture);
    fill(block, lines);
    fitBlocksTo(availableWidth);
    block.values.front()->setToolTip(path);
    showBlock(block);
}

void ImageInfoPanel::showGifInfo(
    const QString& path, const imaging::GifInfo& info, const LoadedPicture& picture)
{
    QPalette bar = gifBackgroundBar->palette();
    bar.setColor(QPalette::Window, colourOf(info.backgroundColor));
    gifBackgroundBar->setPalette(bar);
    gifBackgroundBar->setText(kColourBarText);
    showFilled(gifBlock, path, picture, GifInfoLines(PathBytes(path), info));
}

void ImageInfoPanel::showJpegInfo(
    const QString& path, const imaging::JpegInfo& info, const LoadedPicture& picture)
{
    showFilled(jpegBlock, path, picture, JpegInfoLines(PathBytes(path), info));
}

void ImageInfoPanel::showPngInfo(
    const QString& path, const imaging::PngInfo& info, const LoadedPicture& picture)
{
    showFilled(pngBlock, path, picture, PngInfoLines(PathBytes(path), info));
}

void ImageInfoPanel::showWebpInfo(
    const QString& path, const imaging::WebpInfo& info, const LoadedPicture& picture)
{
    showFilled(webpBlock, path, picture, WebpInfoLines(PathBytes(path), info));
}

} // namespace brindlecast::app
