#include "app/window/ImageInfoPanel.h"

#include "app/paths/PathText.h"
#include "app/window/PictureBox.h"
#include "conversion/ImageInfoTexts.h"
#include "imaging/GifInfoReader.h"
#include "imaging/JpegInfoReader.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace brindlecast::app
{
namespace
{

    constexpr int kBlockHeight = 121;
    constexpr int kRowHeight = 16;
    constexpr int kLeftRows = 7;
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
    PanelGIFDetails = gifBlock.panel;
    PanelJPGDetails = jpegBlock.panel;

    ImageDET = new PictureBox(this);
    ImageDET->setObjectName(QStringLiteral("ImageDET"));
    ImageDET->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(8);
    layout->addWidget(PanelJPGDetails);
    layout->addWidget(PanelGIFDetails);
    layout->addWidget(ImageDET, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    PanelGIFDetails->hide();
    PanelJPGDetails->hide();
}

ImageInfoPanel::Block ImageInfoPanel::makeBlock(const char* name,
    const std::vector<const char*>& valueNames, const std::vector<std::string>& captions,
    int leftRows, int colourRow)
{
    Block block;
    block.panel = new QWidget(this);
    block.panel->setObjectName(QLatin1String(name));
    block.panel->setMinimumHeight(kBlockHeight);
    block.panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* grid = new QGridLayout(block.panel);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(6);
    grid->setColumnMinimumWidth(2, 16);
    // The file name takes the room there is; the other values keep their whole texts.
    grid->setColumnStretch(1, 1);
    for (int row = 0; row < leftRows; ++row)
        grid->setRowMinimumHeight(row, kRowHeight);
    for (std::size_t i = 0; i < valueNames.size(); ++i) {
        const int index = int(i);
        const int row = index < leftRows ? index : index - leftRows;
        const int column = index < leftRows ? 0 : 3;
        grid->addWidget(new QLabel(QString::fromStdString(captions[i]), block.panel), row, column);
        QLabel* value = index == 0 ? new ElidingLabel(block.panel) : new QLabel(block.panel);
        value->setObjectName(QLatin1String(valueNames[i]));
        if (index != 0)
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        block.values.push_back(value);
        if (index != colourRow) {
            grid->addWidget(value, row, column + 1);
            continue;
        }
        LabelBACKGROUNDCOLOR = new QLabel(kColourBarText, block.panel);
        LabelBACKGROUNDCOLOR->setObjectName(QStringLiteral("LabelBACKGROUNDCOLOR"));
        LabelBACKGROUNDCOLOR->setAutoFillBackground(true);
        LabelBACKGROUNDCOLOR->setFrameShape(QFrame::Box);
        auto* pair = new QHBoxLayout;
        pair->setSpacing(6);
        pair->addWidget(LabelBACKGROUNDCOLOR);
        pair->addWidget(value);
        pair->addStretch(1);
        grid->addLayout(pair, row, column + 1);
    }
    return block;
}

void ImageInfoPanel::fill(Block& block, const InfoLines& lines)
{
    for (std::size_t i = 0; i < lines.size() && i < block.values.size(); ++i) {
        // A value outside its table has no text: the label keeps what it showed.
        if (!lines[i].second.empty())
            block.values[i]->setText(QString::fromStdString(lines[i].second));
    }
}

void ImageInfoPanel::showBlock(const Block& block)
{
    for (const Block* each : { &gifBlock, &jpegBlock })
        each->panel->setVisible(each == &block);
}

imaging::Result<void> ImageInfoPanel::ShowGifInfo(const QString& path)
{
    const auto info = imaging::readGifInfo(PathBytes(path));
    if (!info)
        return imaging::ImagingError { info.error() };
    const auto picture = LoadPicture(path, PictureKind::Gif);
    if (!picture)
        return imaging::ImagingError { picture.error() };
    ImageDET->ShowPicture(picture.value());
    fill(gifBlock, GifInfoLines(PathBytes(path), info.value()));
    gifBlock.values.front()->setToolTip(path);
    QPalette bar = LabelBACKGROUNDCOLOR->palette();
    bar.setColor(QPalette::Window, colourOf(info.value().backgroundColor));
    LabelBACKGROUNDCOLOR->setPalette(bar);
    LabelBACKGROUNDCOLOR->setText(kColourBarText);
    showBlock(gifBlock);
    return {};
}

imaging::Result<void> ImageInfoPanel::ShowJpegInfo(const QString& path)
{
    const auto info = imaging::readJpegInfo(PathBytes(path));
    if (!info)
        return imaging::ImagingError { info.error() };
    const auto picture = LoadPicture(path, PictureKind::Jpeg);
    if (!picture)
        return imaging::ImagingError { picture.error() };
    ImageDET->ShowPicture(picture.value());
    fill(jpegBlock, JpegInfoLines(PathBytes(path), info.value()));
    jpegBlock.values.front()->setToolTip(path);
    showBlock(jpegBlock);
    return {};
}

} // namespace brindlecast::app
