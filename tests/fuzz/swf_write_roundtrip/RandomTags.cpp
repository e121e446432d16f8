/*
 * Builds one random tag of the SWF writer from fuzz bytes, together with a check that the tag read
 * back has the planned code, header form and decoded contents. Each plan function draws its
 * fields, allocates the writer objects (basic records from RandomRecords included) and fills a
 * reader-side expectation with the same values. expecting wraps that expectation with a decoder
 * and a normaliser that clears writer-chosen widths and offsets before comparing. Character ids
 * come from the shared CharacterIds, and JPEG data goes into KeptBytes.
 */
#include "RandomTags.h"

#include "RandomRecords.h"
#include "swfread/SwfTagDecoders.h"
#include "swfwrite/ActionGetURL.h"
#include "swfwrite/BackgroundColor.h"
#include "swfwrite/BitmapFill.h"
#include "swfwrite/ButtonCondition.h"
#include "swfwrite/ButtonRecord2.h"
#include "swfwrite/ColorTransformWithAlpha.h"
#include "swfwrite/DefineBitsJPEG2.h"
#include "swfwrite/DefineBitsLossless.h"
#include "swfwrite/DefineButton2.h"
#include "swfwrite/DefineShape.h"
#include "swfwrite/DefineUnscaledBitmapShape.h"
#include "swfwrite/EndShapeRecord.h"
#include "swfwrite/ExportAssets.h"
#include "swfwrite/ExportedAsset.h"
#include "swfwrite/Matrix.h"
#include "swfwrite/PlaceObject2.h"
#include "swfwrite/RemoveObject.h"
#include "swfwrite/SetBackgroundColor.h"
#include "swfwrite/ShowFrame.h"
#include "swfwrite/StraightEdgeRecord.h"
#include "swfwrite/StyleChangeRecord.h"
#include "swfwrite/SwfString.h"
#include "swfwrite/UnscaledBitmapFill.h"

namespace brindlecast::fuzz
{

using namespace swfread;

namespace
{

    // The check of one tag: its code, its header form (long past 62 bytes, or always when
    // `alwaysLong`), and the decoded value, widths cleared by `normalise`, against `expected`.
    template <typename T, typename Decode, typename Normalise>
    std::function<std::string(const SwfTag&)> expecting(std::string what, TagCode code, T expected,
        Decode decode, Normalise normalise, bool alwaysLong = false)
    {
        // [=] copies what, code, expected and both functors into the closure, so the check
        // outlives this call.
        return [=](const SwfTag& tag) -> std::string {
            if (tag.code != code)
                return what + " was stored with code " + CodeText(tag.code);
            // A short SWF tag header holds a length of at most 62, so 63 bytes or more must take
            // the long form; alwaysLong demands the long form whatever the length.
            if (tag.longHeader != (alwaysLong || tag.length > 62))
                return what + " has the wrong header form for " + std::to_string(tag.length)
                    + " bytes";
            auto decoded = decode(tag);
            if (!decoded)
                return what + " does not decode: " + decoded.error().detail;
            T actual = std::move(decoded).value();
            // Widths and offsets the writer picks are cleared here, since the expectations leave
            // them 0.
            normalise(actual);
            return actual == expected ? std::string() : what + " reads back differently";
        };
    }

    // Normaliser for values with no writer-chosen widths: the decoded value is compared as it is.
    template <typename T> void asStored(T&) { }

    PlannedTag planShowFrame()
    {
        return { new ShowFrame(), [](const SwfTag& tag) {
                    // A show-frame has no body, so it must read back with length 0 and a short
                    // header.
                    return tag.code == TagCode::ShowFrame && tag.length == 0 && !tag.longHeader
                        ? std::string()
                        : std::string("show-frame reads back differently");
                } };
    }

    PlannedTag planBackground(FuzzBytes& bytes)
    {
        // The braced list draws red, green and blue in that order.
        const SwfColor color { bytes.byte(), bytes.byte(), bytes.byte() };
        return { new SetBackgroundColor(new BackgroundColor(color.red, color.green, color.blue)),
            expecting("background colour", TagCode::SetBackgroundColor, color,
                decodeBackgroundColor, asStored<SwfColor>) };
    }

    PlannedTag planRemove(FuzzBytes& bytes)
    {
        // The braced list draws the character id before the depth.
        const SwfRemoveObject removed { bytes.u16(), bytes.u16() };
        return { new RemoveObject(removed.characterId, removed.depth),
            expecting("remove", TagCode::RemoveObject, removed, decodeRemoveObject,
                asStored<SwfRemoveObject>) };
    }

    PlannedTag planPlace(FuzzBytes& bytes)
    {
        SwfPlaceObject expected;
        // Character, ratio and clip depth are switched on by flags, but their values are drawn
        // anyway; the expectation takes them only under a set flag.
        const bool hasClipDepth = bytes.flag();
        const bool hasRatio = bytes.flag();
        const bool hasCharacter = bytes.flag();
        expected.move = bytes.flag();
        expected.depth = bytes.u16();
        const std::uint16_t characterId = bytes.u16();
        Matrix* matrix = nullptr;
        if (bytes.flag()) {
            const RandomMatrix random = randomMatrix(bytes);
            matrix = random.record;
            expected.matrix = random.expected;
        }
        ColorTransformWithAlpha* transform = nullptr;
        if (bytes.flag()) {
            const RandomColorTransform random = randomColorTransform(bytes);
            transform = random.record;
            expected.colorTransform = random.expected;
        }
        const std::uint16_t ratio = bytes.u16();
        SwfString* name = nullptr;
        if (bytes.flag()) {
            expected.name = bytes.text(20);
            name = new SwfString(expected.name->c_str());
        }
        const std::uint16_t clipDepth = bytes.u16();
        if (hasCharacter)
            expected.characterId = characterId;
        if (hasRatio)
            expected.ratio = ratio;
        if (hasClipDepth)
            expected.clipDepth = clipDepth;
        // Expected flag byte: bit 6 clip depth, 5 name, 4 ratio, 3 colour transform, 2 matrix, 1
        // character, 0 move. For example, clip depth, matrix and move give 0x40 | 0x04 | 0x01 =
        // 0x45.
        expected.flags = static_cast<std::uint8_t>(hasClipDepth << 6 | (name != nullptr) << 5
            | hasRatio << 4 | (transform != nullptr) << 3 | (matrix != nullptr) << 2
            | hasCharacter << 1 | expected.move);

        auto* place = new PlaceObject2(hasClipDepth, hasRatio, hasCharacter, expected.move,
            expected.depth, characterId, matrix, transform, ratio, name, clipDepth);
        return { place,
            expecting("placement", TagCode::PlaceObject2, expected, decodePlaceObject,
                [](SwfPlaceObject& read) {
                    // Only the optional records carry widths, and the ones that are missing are
                    // left alone.
                    if (read.matrix)
                        clearWidths(*read.matrix);
                    if (read.colorTransform)
                        clearWidths(*read.colorTransform);
                }) };
    }

    SwfShapeRecord styleChange(FuzzBytes& bytes, std::uint32_t fills, std::uint32_t lines)
    {
        SwfShapeRecord record;
        record.kind = SwfShapeRecord::Kind::StyleChange;
        record.hasLineStyle = bytes.flag();
        record.hasFillStyle1 = bytes.flag();
        record.hasFillStyle0 = bytes.flag();
        // Without any flag the record would read as the end record; callers never make one.
        record.hasMoveTo = bytes.flag()
            || !(record.hasLineStyle || record.hasFillStyle1 || record.hasFillStyle0);
        if (record.hasMoveTo) {
            record.moveX = bytes.signedValue(30);
            record.moveY = bytes.signedValue(30);
        }
        // Indexes run from 0 to the style count, and in SWF 0 selects no style, so each index
        // names an existing style or none.
        if (record.hasFillStyle0)
            record.fillStyle0 = bytes.below(fills + 1);
        if (record.hasFillStyle1)
            record.fillStyle1 = bytes.below(fills + 1);
        if (record.hasLineStyle)
            record.lineStyle = bytes.below(lines + 1);
        return record;
    }

    SwfShapeRecord straightEdge(FuzzBytes& bytes)
    {
        // Edge widths are given in 4 bits plus 2: at most 17 bits, sign included.
        const auto delta = [&bytes] {
            const std::int32_t value = bytes.signedValue(16);
            // delta never yields 0, so case 0 makes an edge with both components and cases 1 and 2
            // make a purely horizontal or vertical one.
            return value == 0 ? 1 : value;
        };
        SwfShapeRecord record;
        record.kind = SwfShapeRecord::Kind::StraightEdge;
        switch (bytes.below(3)) {
        case 0:
            record.dx = delta();
            record.dy = delta();
            break;
        case 1:
            record.dx = delta();
            break;
        default:
            record.dy = delta();
        }
        return record;
    }

    // A few style changes and straight edges in any order, then the end record.
    std::vector<SwfShapeRecord> addRandomRecords(
        FuzzBytes& bytes, ShapeTag& shape, std::uint32_t fills, std::uint32_t lines)
    {
        std::vector<SwfShapeRecord> records;
        // Zero to seven records. Each is handed to the writer and kept in the expectation in the
        // same order.
        for (std::uint32_t n = bytes.below(8); n > 0; --n) {
            const SwfShapeRecord record
                = bytes.flag() ? styleChange(bytes, fills, lines) : straightEdge(bytes);
            if (record.kind == SwfShapeRecord::Kind::StraightEdge)
                shape.AddShapeRecord(new StraightEdgeRecord(record.dx, record.dy));
            else
                shape.AddShapeRecord(
                    new StyleChangeRecord(0, record.hasLineStyle, record.hasFillStyle1,
                        record.hasFillStyle0, record.hasMoveTo, record.moveX, record.moveY,
                        static_cast<S32>(record.fillStyle0), static_cast<S32>(record.fillStyle1),
                        static_cast<S32>(record.lineStyle), nullptr, nullptr));
            records.push_back(record);
        }
        shape.AddShapeRecord(new EndShapeRecord());
        // The default-constructed record stands in the expectation for the end record added just
        // above.
        records.emplace_back();
        return records;
    }

    // Clears every width the writer chooses for a shape: the bounds, each fill matrix and both
    // style index widths.
    void clearShapeWidths(SwfShape& shape)
    {
        clearWidths(shape.bounds);
        for (SwfFillStyle& fill : shape.fillStyles)
            clearWidths(fill.matrix);
        shape.fillIndexBits = 0;
        shape.lineIndexBits = 0;
    }

    SwfFillStyle bitmapFill(bool tiled, std::uint16_t bitmapId, const SwfMatrix& matrix)
    {
        SwfFillStyle fill;
        fill.kind = SwfFillStyle::Kind::Bitmap;
        // 0x40 is the SWF repeating bitmap fill, and 0x41 is the clipped one.
        fill.type = tiled ? 0x40 : 0x41;
        fill.bitmapId = bitmapId;
        fill.matrix = matrix;
        return fill;
    }

    PlannedTag planShape(FuzzBytes& bytes, CharacterIds& ids)
    {
        const RandomRect bounds = randomRect(bytes);
        auto* shape = new DefineShape(ids.Take(), bounds.record);
        SwfShape expected { TagCode::DefineShape, shape->CharacterId(), bounds.expected, {}, {}, 0,
            0, {} };
        // Now and then more fills than a one-byte count holds.
        const std::uint32_t fills = bytes.byte() == 0xFF ? 255 + bytes.below(4) : bytes.below(5);
        // A first byte of 0xFF gives 255 to 258 fills, for example 257 when below(4) returns 2;
        // any other byte gives 0 to 4 fills. The byte is used up either way.
        for (std::uint32_t i = 0; i < fills; ++i) {
            if (bytes.flag()) {
                const RandomColor color = randomColor(bytes);
                shape->AddSolidFillStyle(color.record);
                expected.fillStyles.push_back(
                    { SwfFillStyle::Kind::Solid, 0, color.expected, 0, {} });
            } else {
                const bool tiled = bytes.flag();
                const std::uint16_t bitmapId = bytes.u16();
                const RandomMatrix matrix = randomMatrix(bytes);
                shape->AddFillStyle(new BitmapFill(tiled, bitmapId, matrix.record));
                expected.fillStyles.push_back(bitmapFill(tiled, bitmapId, matrix.expected));
            }
        }
        // Zero to three line styles, each a width and a colour.
        for (std::uint32_t i = bytes.below(4); i > 0; --i) {
            const std::uint16_t width = bytes.u16();
            const RandomColor color = randomColor(bytes);
            shape->AddLineStyle(width, color.record);
            expected.lineStyles.push_back({ width, color.expected });
        }
        // All styles are added before FinishStyleArrays and before any shape record, and their
        // final counts bound the indexes the records may name.
        shape->FinishStyleArrays();
        expected.records = addRandomRecords(bytes, *shape,
            static_cast<std::uint32_t>(expected.fillStyles.size()),
            static_cast<std::uint32_t>(expected.lineStyles.size()));
        return { shape,
            expecting("shape " + std::to_string(expected.id), TagCode::DefineShape, expected,
                decodeShape, clearShapeWidths) };
    }

    PlannedTag planPixelShape(FuzzBytes& bytes, CharacterIds& ids)
    {
        const RandomRect bounds = randomRect(bytes);
        auto* shape = new DefineUnscaledBitmapShape(ids.Take(), bounds.record);
        SwfShape expected { TagCode::DefineShape, shape->CharacterId(), bounds.expected, {}, {}, 0,
            0, {} };
        // The fixed matrix of a pixel-for-pixel fill: scale 20.0.
        SwfMatrix scale20;
        scale20.hasScale = true;
        // 16.16 fixed point: 0x140000 / 0x10000 = 20.
        scale20.scaleX = scale20.scaleY = 0x140000;
        // Zero to two fills and no line styles, so the records below are given 0 lines.
        for (std::uint32_t i = bytes.below(3); i > 0; --i) {
            const bool tiled = bytes.flag();
            const std::uint16_t bitmapId = bytes.u16();
            shape->AddFillStyle(new UnscaledBitmapFill(tiled, bitmapId));
            expected.fillStyles.push_back(bitmapFill(tiled, bitmapId, scale20));
        }
        shape->FinishStyleArrays();
        expected.records = addRandomRecords(
            bytes, *shape, static_cast<std::uint32_t>(expected.fillStyles.size()), 0);
        // The true passed as alwaysLong makes the check demand a long header whatever the body
        // length.
        return { shape,
            expecting("pixel shape " + std::to_string(expected.id), TagCode::DefineShape, expected,
                decodeShape, clearShapeWidths, true) };
    }

    PlannedTag planLosslessBitmap(FuzzBytes& bytes, CharacterIds& ids)
    {
        const bool withAlpha = bytes.flag();
        // Formats 3, 4 and 5 take 1, 2 and 4 bytes a pixel.
        const auto format = static_cast<std::uint8_t>(3 + bytes.below(3));
        const std::uint32_t pixelBytes = format == 3 ? 1 : format == 4 ? 2 : 4;
        // Callers pass rows already padded to 4 bytes.
        const auto width = static_cast<std::uint16_t>(bytes.below(6) * (4 / pixelBytes));
        // Width is a multiple of 4 / pixelBytes, so each row of width * pixelBytes is a multiple
        // of 4 bytes. For example, format 4 with a draw of 3 gives width 6 and 12-byte rows.
        const auto height = static_cast<std::uint16_t>(bytes.below(6));
        // Only format 3 has a colour table, of 1 to 256 entries, at 4 bytes an entry with alpha
        // and 3 without.
        const std::uint32_t tableSize = format == 3 ? 1 + bytes.below(256) : 0;
        const auto table = bytes.bytes(tableSize * (withAlpha ? 4 : 3));
        const auto pixels = bytes.bytes(std::size_t { width } * height * pixelBytes);
        auto* bitmap = new DefineBitsLossless(
            ids.Take(), format, width, height, tableSize, table.data(), pixels.data(), withAlpha);
        // The expected row stride is width * pixelBytes, which the width choice already keeps a
        // multiple of 4.
        const SwfLosslessBitmap expected { withAlpha ? TagCode::DefineBitsLossless2
                                                     : TagCode::DefineBitsLossless,
            bitmap->CharacterId(), format, width, height, tableSize, table, width * pixelBytes,
            pixels };
        return { bitmap,
            expecting("lossless bitmap " + std::to_string(expected.id), expected.code, expected,
                decodeLosslessBitmap, asStored<SwfLosslessBitmap>) };
    }

    PlannedTag planJpegBitmap(FuzzBytes& bytes, KeptBytes& kept, CharacterIds& ids)
    {
        // The writer does not look inside the JPEG data; any bytes will do.
        kept.push_back(bytes.bytes(1 + bytes.below(64)));
        // A deque keeps its earlier elements in place on push_back, so the pointers handed to
        // earlier JPEG tags stay valid.
        const auto& jpeg = kept.back();
        auto* bitmap = new DefineBitsJPEG2(ids.Take(), jpeg.data(), static_cast<U32>(jpeg.size()));
        const SwfJpegBitmap expected { bitmap->CharacterId(), true, jpeg };
        return { bitmap,
            expecting("JPEG bitmap " + std::to_string(expected.id), TagCode::DefineBitsJPEG2,
                expected, decodeJpegBitmap, asStored<SwfJpegBitmap>) };
    }

    SwfButtonRecord addButtonRecord(FuzzBytes& bytes, DefineButton2& button)
    {
        SwfButtonRecord record;
        record.hitTest = bytes.flag();
        record.down = bytes.flag();
        record.over = bytes.flag();
        // A record in no state would read as the end of the records; callers never make one.
        record.up = bytes.flag() || !(record.hitTest || record.down || record.over);
        record.characterId = bytes.u16();
        record.layer = bytes.u16();
        // Every button record carries both a matrix and a colour transform.
        const RandomMatrix matrix = randomMatrix(bytes);
        const RandomColorTransform transform = randomColorTransform(bytes);
        record.matrix = matrix.expected;
        record.colorTransform = transform.expected;
        button.AddButtonRecord(new ButtonRecord2(record.hitTest, record.down, record.over,
            record.up, record.characterId, record.layer, matrix.record, transform.record));
        return record;
    }

    SwfButtonCondition addCondition(FuzzBytes& bytes, DefineButton2& button)
    {
        auto* condition = new ButtonCondition();
        SwfButtonCondition expected;
        for (std::uint32_t i = bytes.below(4); i > 0; --i) {
            // Codes outside 1 to 9 add no event.
            const auto code = static_cast<std::uint16_t>(bytes.below(11));
            condition->AddCondition(code);
            // Events 1 to 9 map to bits 8 down to 0: code 1 sets 0x100 and code 9 sets 0x001. A
            // repeated code sets the same bit again.
            if (code >= 1 && code <= 9)
                expected.flags = static_cast<std::uint16_t>(expected.flags | 1u << (9 - code));
        }
        for (std::uint32_t i = bytes.below(3); i > 0; --i) {
            const std::string url = bytes.text(40);
            const std::string target = bytes.text(12);
            condition->AddActionRecord(
                new ActionGetURL(new SwfString(url.c_str()), new SwfString(target.c_str())));
            SwfAction action;
            // 0x83 is the SWF GetURL action; its body is the URL and then the target, each
            // followed by a zero byte.
            action.code = 0x83;
            action.data.assign(url.begin(), url.end());
            action.data.push_back(0);
            action.data.insert(action.data.end(), target.begin(), target.end());
            action.data.push_back(0);
            action.getUrl = SwfGetUrl { url, target };
            expected.actions.push_back(action);
        }
        button.AddActionCondition(condition);
        return expected;
    }

    PlannedTag planButton(FuzzBytes& bytes, CharacterIds& ids)
    {
        const bool trackAsMenu = bytes.flag();
        auto* button = new DefineButton2(ids.Take(), trackAsMenu);
        SwfButton expected;
        expected.id = button->CharacterId();
        expected.trackAsMenu = trackAsMenu;
        // Zero to four button records.
        for (std::uint32_t i = bytes.below(5); i > 0; --i)
            expected.records.push_back(addButtonRecord(bytes, *button));
        // A button needs at least one condition.
        for (std::uint32_t i = 1 + bytes.below(3); i > 0; --i)
            expected.conditions.push_back(addCondition(bytes, *button));
        return { button,
            expecting("button " + std::to_string(expected.id), TagCode::DefineButton2, expected,
                decodeButton, [](SwfButton& read) {
                    // The writer places the action offset, so it is cleared before comparing.
                    read.actionOffset = 0;
                    for (SwfButtonRecord& record : read.records) {
                        clearWidths(record.matrix);
                        clearWidths(record.colorTransform);
                    }
                }) };
    }

    PlannedTag planExports(FuzzBytes& bytes)
    {
        auto* exports = new ExportAssets();
        std::vector<SwfAsset> expected;
        // Zero to four exported assets; the braced SwfAsset draws the id before the name.
        for (std::uint32_t i = bytes.below(5); i > 0; --i) {
            const SwfAsset asset { bytes.u16(), bytes.text(24) };
            exports->AddAsset(
                new ExportedAsset(asset.characterId, new SwfString(asset.name.c_str())));
            expected.push_back(asset);
        }
        return { exports,
            expecting("export", TagCode::ExportAssets, expected, decodeExportAssets,
                asStored<std::vector<SwfAsset>>) };
    }

} // namespace

PlannedTag planRandomTag(FuzzBytes& bytes, KeptBytes& kept, CharacterIds& ids)
{
    // Draws of 0 to 8 pick the tag kinds below; any other draw gives a show-frame.
    switch (bytes.below(10)) {
    case 0:
        return planBackground(bytes);
    case 1:
        return planRemove(bytes);
    case 2:
        return planPlace(bytes);
    case 3:
        return planShape(bytes, ids);
    case 4:
        return planPixelShape(bytes, ids);
    case 5:
        return planLosslessBitmap(bytes, ids);
    case 6:
        return planJpegBitmap(bytes, kept, ids);
    case 7:
        return planButton(bytes, ids);
    case 8:
        return planExports(bytes);
    default:
        return planShowFrame();
    }
}

} // namespace brindlecast::fuzz
