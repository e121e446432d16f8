/*
 * Gives each command a QIcon: the desktop theme's icon by its standard name when the theme has
 * one, otherwise a picture drawn in code through DrawnIconEngine. Each drawing function paints on
 * the 32 × 32 grid; the engine scales and centres it to any requested size, renders at the
 * target's pixel ratio and fades disabled icons. ProgramIcon follows the same pattern with the
 * program's id, falling back to PNG files compiled into resources, which have to be registered
 * before they can be read.
 */
#include "app/window/CommandIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

// The built-in copy of the icon lives in a static library, where nothing would pull its
// resource in; Q_INIT_RESOURCE only works outside a namespace.
static void LoadProgramIconResource()
{
    Q_INIT_RESOURCE(ProgramIcon);
}

namespace brindlecast::app
{
namespace
{

    // Every picture is drawn on a 32 × 32 grid and scaled to the size asked for, so it stays
    // sharp at any scale.
    using Drawing = void (*)(QPainter&);

    // The shared outline colour of the page, the picture frame, the sheet in the open folder and
    // the door.
    const QColor kOutline(0x3c, 0x3f, 0x45);

    // A sheet with its top-right corner cut, plus a fold triangle over the cut. The .5 coordinates
    // put 1-unit strokes on pixel centres at 32 pixels, so the lines stay crisp there.
    void page(QPainter& p)
    {
        QPainterPath sheet;
        sheet.moveTo(7.5, 3.5);
        sheet.lineTo(19.5, 3.5);
        sheet.lineTo(25.5, 9.5);
        sheet.lineTo(25.5, 28.5);
        sheet.lineTo(7.5, 28.5);
        sheet.closeSubpath();
        // The gradient runs diagonally from the top-left corner to the bottom-right.
        QLinearGradient paper(7, 3, 25, 28);
        paper.setColorAt(0, Qt::white);
        paper.setColorAt(1, QColor(0xe4, 0xe8, 0xee));
        p.setPen(QPen(kOutline, 1));
        p.setBrush(paper);
        p.drawPath(sheet);
        QPainterPath fold;
        fold.moveTo(19.5, 3.5);
        fold.lineTo(19.5, 9.5);
        fold.lineTo(25.5, 9.5);
        p.setBrush(QColor(0xcf, 0xd5, 0xdd));
        p.drawPath(fold);
    }

    // A 12-unit disc in the bottom-right corner with a white bar. `plus` adds the upright bar, so
    // Add and Remove Images differ only in this flag and the colour.
    void badge(QPainter& p, const QColor& colour, bool plus)
    {
        // The outline is derived from the fill, so any colour passed in gets a matching edge.
        p.setPen(QPen(colour.darker(140), 1));
        p.setBrush(colour);
        p.drawEllipse(QRectF(18.5, 18.5, 12, 12));
        p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(21.5, 24.5), QPointF(27.5, 24.5));
        if (plus)
            p.drawLine(QPointF(24.5, 21.5), QPointF(24.5, 27.5));
    }

    // A framed picture with sky, sun and hills, shared by the Add and Remove Images icons, which
    // draw their badge over its corner.
    void picture(QPainter& p)
    {
        p.setPen(QPen(kOutline, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(2.5, 5.5, 24, 20), 2, 2);
        QLinearGradient sky(0, 7, 0, 24);
        sky.setColorAt(0, QColor(0x7c, 0xb9, 0xe8));
        sky.setColorAt(1, QColor(0xd4, 0xea, 0xfa));
        // No pen from here on, so the sky, sun and hills have no outlines.
        p.setPen(Qt::NoPen);
        p.setBrush(sky);
        p.drawRect(QRectF(4.5, 7.5, 20, 16));
        p.setBrush(QColor(0xf5, 0xc2, 0x11));
        p.drawEllipse(QRectF(17, 9.5, 5, 5));
        QPainterPath hills;
        hills.moveTo(4.5, 23.5);
        hills.lineTo(4.5, 19);
        hills.lineTo(10, 13);
        hills.lineTo(15, 18.5);
        hills.lineTo(18, 16);
        hills.lineTo(24.5, 22);
        hills.lineTo(24.5, 23.5);
        hills.closeSubpath();
        p.setBrush(QColor(0x4e, 0x9a, 0x06));
        p.drawPath(hills);
    }

    void drawNew(QPainter& p)
    {
        page(p);
        // Three grey lines across the page stand for text.
        p.setPen(QPen(QColor(0xb0, 0xb8, 0xc4), 1.2));
        for (double y : { 14.5, 18.5, 22.5 })
            p.drawLine(QPointF(11, y), QPointF(22, y));
        // A spark in the corner: the page is new.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf5, 0xb8, 0x00));
        QPainterPath spark;
        spark.moveTo(7, 1);
        spark.lineTo(8.6, 5.4);
        spark.lineTo(13, 7);
        spark.lineTo(8.6, 8.6);
        spark.lineTo(7, 13);
        spark.lineTo(5.4, 8.6);
        spark.lineTo(1, 7);
        spark.lineTo(5.4, 5.4);
        spark.closeSubpath();
        p.drawPath(spark);
    }

    void drawOpen(QPainter& p)
    {
        // The back of the folder goes first, then the white sheet over it, then the front flap
        // last so that it covers the sheet's lower half: drawing order is the stacking order.
        const QColor back(0xc1, 0x8f, 0x2c);
        const QColor front(0xf2, 0xc4, 0x5a);
        QPainterPath body;
        body.moveTo(2.5, 8.5);
        body.lineTo(11.5, 8.5);
        body.lineTo(14, 11);
        body.lineTo(26.5, 11);
        body.lineTo(26.5, 26.5);
        body.lineTo(2.5, 26.5);
        body.closeSubpath();
        p.setPen(QPen(back.darker(150), 1));
        p.setBrush(back);
        p.drawPath(body);
        p.setBrush(Qt::white);
        p.setPen(QPen(kOutline, 0.8));
        p.drawRect(QRectF(6.5, 6.5, 16, 12));
        QPainterPath flap;
        flap.moveTo(2.5, 26.5);
        flap.lineTo(7, 15.5);
        // The flap's top edge reaches 30.5, wider than its bottom, so it leans out like an open
        // lid.
        flap.lineTo(30.5, 15.5);
        flap.lineTo(26.5, 26.5);
        flap.closeSubpath();
        QLinearGradient shade(0, 15, 0, 27);
        shade.setColorAt(0, front.lighter(112));
        shade.setColorAt(1, front);
        p.setPen(QPen(back.darker(150), 1));
        p.setBrush(shade);
        p.drawPath(flap);
    }

    void floppy(QPainter& p)
    {
        // A disk body with its top-right corner cut, a grey shutter with a slot in it, and a white
        // label carrying two lines.
        QPainterPath body;
        body.moveTo(3.5, 3.5);
        body.lineTo(24.5, 3.5);
        body.lineTo(28.5, 7.5);
        body.lineTo(28.5, 28.5);
        body.lineTo(3.5, 28.5);
        body.closeSubpath();
        p.setPen(QPen(QColor(0x1d, 0x3f, 0x72), 1));
        p.setBrush(QColor(0x34, 0x65, 0xa4));
        p.drawPath(body);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd3, 0xd7, 0xcf));
        p.drawRect(QRectF(9, 4, 13, 8));
        p.setBrush(QColor(0x34, 0x65, 0xa4));
        // A small rectangle in the body colour, drawn over the shutter, forms its slot.
        p.drawRect(QRectF(17, 5.5, 3, 5));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(7, 16, 18, 12), 1, 1);
        p.setPen(QPen(QColor(0xa0, 0xa8, 0xb4), 1));
        p.drawLine(QPointF(9.5, 20.5), QPointF(22.5, 20.5));
        p.drawLine(QPointF(9.5, 24.5), QPointF(22.5, 24.5));
    }

    void drawSave(QPainter& p)
    {
        // Plain Save is the disk alone; Save As adds the pencil.
        floppy(p);
    }

    void drawSaveAs(QPainter& p)
    {
        floppy(p);
        // A pencil across the label: the file gets a new name.
        p.save();
        // Translate then rotate turns the axes by 45° about (23, 22), so the pencil is drawn along
        // the x axis. The save and restore around it keep the turn from reaching anything drawn
        // later.
        p.translate(23, 22);
        p.rotate(-45);
        p.setPen(QPen(QColor(0x5c, 0x35, 0x66), 0.8));
        p.setBrush(QColor(0xfc, 0xaf, 0x3e));
        p.drawRect(QRectF(-9, -2.2, 13, 4.4));
        QPainterPath tip;
        tip.moveTo(4, -2.2);
        tip.lineTo(8.5, 0);
        tip.lineTo(4, 2.2);
        tip.closeSubpath();
        p.setBrush(QColor(0xe9, 0xd6, 0xb0));
        p.drawPath(tip);
        p.restore();
    }

    void drawAddImages(QPainter& p)
    {
        picture(p);
        badge(p, QColor(0x4e, 0x9a, 0x06), true);
    }

    void drawRemoveImages(QPainter& p)
    {
        picture(p);
        badge(p, QColor(0xcc, 0x00, 0x00), false);
    }

    void drawRun(QPainter& p)
    {
        // The gradient's centre sits up and to the left of the disc's centre, so the disc looks
        // lit from that side.
        QRadialGradient disc(13, 11, 16);
        disc.setColorAt(0, QColor(0x8a, 0xe2, 0x34));
        disc.setColorAt(1, QColor(0x3e, 0x8e, 0x0a));
        p.setPen(QPen(QColor(0x2b, 0x65, 0x06), 1));
        p.setBrush(disc);
        p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
        QPainterPath triangle;
        triangle.moveTo(12.5, 9);
        triangle.lineTo(23.5, 16);
        triangle.lineTo(12.5, 23);
        triangle.closeSubpath();
        // A white pen around the white fill, with round joins, rounds off the triangle's corners.
        p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPath(triangle);
    }

    void drawHelp(QPainter& p)
    {
        QRadialGradient disc(13, 11, 16);
        disc.setColorAt(0, QColor(0x72, 0x9f, 0xcf));
        disc.setColorAt(1, QColor(0x20, 0x4a, 0x87));
        p.setPen(QPen(QColor(0x1a, 0x3a, 0x6c), 1));
        p.setBrush(disc);
        p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
        QPainterPath hook;
        hook.moveTo(11.5, 12.5);
        // Two cubic curves form the hook of a question mark, stroked thick with round caps; the
        // dot goes below it.
        hook.cubicTo(11.5, 7.5, 20.5, 7.5, 20.5, 12.5);
        hook.cubicTo(20.5, 16, 16, 16, 16, 19.5);
        p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 24), 2, 2);
    }

    void drawExit(QPainter& p)
    {
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(0xe9, 0xb9, 0x6e));
        p.drawRect(QRectF(4.5, 3.5, 14, 25));
        p.setBrush(QColor(0x8f, 0x59, 0x02));
        p.drawEllipse(QPointF(15.5, 16.5), 1.3, 1.3);
        // A thick arrow pointing right, out from the door.
        p.setPen(QPen(QColor(0xcc, 0x00, 0x00), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(16, 16), QPointF(28, 16));
        p.drawLine(QPointF(23.5, 11.5), QPointF(28, 16));
        p.drawLine(QPointF(23.5, 20.5), QPointF(28, 16));
    }

    void drawAbout(QPainter& p)
    {
        p.setPen(QPen(QColor(0x1a, 0x3a, 0x6c), 1));
        p.setBrush(QColor(0x34, 0x65, 0xa4));
        p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 9.5), 2.2, 2.2);
        // A dot above a rounded bar make a white "i" on the disc.
        p.drawRoundedRect(QRectF(14, 13.5, 4, 11), 1.2, 1.2);
    }

    class DrawnIconEngine final : public QIconEngine
    {
    public:
        explicit DrawnIconEngine(Drawing drawingToUse)
            : drawing(drawingToUse)
        {
        }

        void paint(
            QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
        {
            // Renders through `pixmap` at the device's pixel ratio: a 16 × 16 rect on a 2× screen
            // gets a 32 × 32 pixmap marked with ratio 2, which fills 16 logical pixels sharply.
            // Without a device the ratio is 1.
            const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1;
            QPixmap drawn = pixmap(rect.size() * scale, mode, state);
            drawn.setDevicePixelRatio(scale);
            painter->drawPixmap(rect, drawn);
        }

        QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
        {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            // Premultiplied ARGB filled with transparent, so only the drawn shapes show.
            image.fill(Qt::transparent);
            {
                // The painter lives in its own block so that it has finished before `fade` reads
                // and rewrites the pixels.
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                // A non-square size gets the drawing at its smaller side, centred: 48 × 32 gives
                // side 32 and a shift of 8 in x.
                const qreal side = std::min(size.width(), size.height());
                painter.translate((size.width() - side) / 2, (size.height() - side) / 2);
                // Maps the 32-unit grid onto the chosen side: at side 16 each unit is half a
                // pixel.
                painter.scale(side / 32.0, side / 32.0);
                drawing(painter);
            }
            if (mode == QIcon::Disabled)
                fade(image);
            return QPixmap::fromImage(image);
        }

        // The copy shares the same drawing function; nothing else is held.
        QIconEngine* clone() const override { return new DrawnIconEngine(drawing); }

    private:
        // Grey at half strength, as disabled commands look.
        static void fade(QImage& image)
        {
            for (int y = 0; y < image.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    // Alpha and grey are both halved, and grey never exceeds alpha in a
                    // premultiplied pixel, so the result stays validly premultiplied: opaque white
                    // (255 throughout) becomes grey 127 at alpha 127.
                    const int alpha = qAlpha(line[x]) / 2;
                    const int grey = qGray(line[x]) / 2;
                    line[x] = qRgba(grey, grey, grey, alpha);
                }
            }
        }

        Drawing drawing;
    };

    struct ThemedPicture {
        const char* themeName;
        Drawing drawing;
    };

    ThemedPicture themed(CommandPicture picture)
    {
        // Each picture pairs a standard theme icon name with its drawn fallback.
        switch (picture) {
        case CommandPicture::New:
            return { "document-new", drawNew };
        case CommandPicture::Open:
            return { "document-open", drawOpen };
        case CommandPicture::Save:
            return { "document-save", drawSave };
        case CommandPicture::SaveAs:
            return { "document-save-as", drawSaveAs };
        case CommandPicture::AddImages:
            return { "insert-image", drawAddImages };
        case CommandPicture::RemoveImages:
            return { "list-remove", drawRemoveImages };
        case CommandPicture::Run:
            return { "media-playback-start", drawRun };
        case CommandPicture::Help:
            return { "help-contents", drawHelp };
        case CommandPicture::Exit:
            return { "application-exit", drawExit };
        case CommandPicture::About:
            return { "help-about", drawAbout };
        }
        // A value outside the listed cases gets the New drawing.
        return { "", drawNew };
    }

} // namespace

QIcon CommandIcon(CommandPicture picture)
{
    const ThemedPicture chosen = themed(picture);
    // fromTheme returns the drawn icon when the theme lacks the name; the QIcon takes ownership of
    // the engine.
    return QIcon::fromTheme(
        QLatin1String(chosen.themeName), QIcon(new DrawnIconEngine(chosen.drawing)));
}

QIcon ProgramIcon()
{
    // Registers the compiled-in resource before the paths below are read.
    LoadProgramIconResource();
    QIcon shipped;
    // Eight sizes from 16 to 256 go into one icon, and Qt picks the best fit for each size
    // requested.
    for (int size : { 16, 22, 24, 32, 48, 64, 128, 256 })
        shipped.addFile(QStringLiteral(":/icons/%1x%1/brindlecast.png").arg(size));
    // A theme icon under the program's id takes precedence; the shipped PNGs are used only when
    // the theme has none.
    return QIcon::fromTheme(QStringLiteral(BRINDLECAST_APP_ID), shipped);
}

} // namespace brindlecast::app
