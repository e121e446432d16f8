/*
 * Parses a DefineShape or DefineShape2 body into a SwfShape. The body holds the id, the bounds,
 * the initial fill and line style arrays, the index bit widths, and then the bit-packed shape
 * records up to the end record. ShapeRecordReader tracks the style counts and index widths in
 * force and replaces them whenever a style-change record brings new arrays, so each index is
 * checked against the arrays it refers to. All reads go through one SwfBitReader, and the records
 * must use up the body exactly.
 */
#include "swfread/SwfBitReader.h"
#include "swfread/SwfFormatError.h"
#include "swfread/SwfRecordReader.h"
#include "swfread/SwfTagParsers.h"

namespace brindlecast::swfread
{
namespace
{

    // Style arrays give their count in one byte, or 0xFF followed by a 16-bit count.
    uint32_t readStyleCount(SwfBitReader& reader)
    {
        const uint32_t count = reader.readU8();
        // For example, a leading 5 gives 5 styles, while a leading 0xFF followed by a 16-bit 300
        // gives 300. A count of 255 can therefore only be written in the long form.
        return count == 0xFF ? reader.readU16() : count;
    }

    SwfFillStyle readFillStyle(SwfBitReader& reader)
    {
        SwfFillStyle style;
        style.type = reader.readU8();
        // Type 0x00 reads an RGB colour, and types 0x40 to 0x43 read a bitmap id and a matrix. Any
        // other type makes the reader fail, which ends the parse of the whole shape.
        if (style.type == 0x00) {
            style.kind = SwfFillStyle::Kind::Solid;
            style.color = readRgb(reader);
        } else if (style.type >= 0x40 && style.type <= 0x43) {
            style.kind = SwfFillStyle::Kind::Bitmap;
            style.bitmapId = reader.readU16();
            style.matrix = readMatrix(reader);
        } else {
            reader.fail("fill style type " + std::to_string(style.type) + " is not supported");
        }
        return style;
    }

    std::vector<SwfFillStyle> readFillStyles(SwfBitReader& reader)
    {
        std::vector<SwfFillStyle> styles;
        for (uint32_t i = readStyleCount(reader); i > 0; --i)
            styles.push_back(readFillStyle(reader));
        return styles;
    }

    std::vector<SwfLineStyle> readLineStyles(SwfBitReader& reader)
    {
        std::vector<SwfLineStyle> styles;
        // A line style here is a 16-bit width in twips and an RGB colour, with no alpha.
        for (uint32_t i = readStyleCount(reader); i > 0; --i) {
            SwfLineStyle style;
            style.width = reader.readU16();
            style.color = readRgb(reader);
            styles.push_back(style);
        }
        return styles;
    }

    // Reads the shape records up to and including the end record. Style indexes are checked
    // against the arrays in force, so users of the shape can index them without further checks.
    class ShapeRecordReader
    {
    public:
        // Starts from copies of the shape's initial style counts and index widths. Later
        // new-styles records replace these copies, not the shape's own fields.
        ShapeRecordReader(SwfBitReader& reader, SwfShape& shape)
            : reader_(reader)
            , fillBits_(shape.fillIndexBits)
            , lineBits_(shape.lineIndexBits)
            , fillCount_(shape.fillStyles.size())
            , lineCount_(shape.lineStyles.size())
        {
        }

        // Reads records until one comes back as End. A shape holds at most kMaxShapeRecords
        // records, the end record included, because the check runs before each push.
        std::vector<SwfShapeRecord> readAll()
        {
            std::vector<SwfShapeRecord> records;
            do {
                if (records.size() == kMaxShapeRecords)
                    reader_.fail("the shape holds more than " + std::to_string(kMaxShapeRecords)
                        + " records");
                // A leading 1 bit marks an edge record; a 0 marks a style-change or end record.
                records.push_back(reader_.readFlag() ? readEdge() : readNonEdge());
            } while (records.back().kind != SwfShapeRecord::Kind::End);
            // The record stream ends on a byte boundary, so the leftover bits of the last byte are
            // skipped before expectEnd checks that the body is used up.
            reader_.alignToByte();
            return records;
        }

    private:
        SwfShapeRecord readEdge()
        {
            SwfShapeRecord record;
            const bool straight = reader_.readFlag();
            // The 4-bit field stores the coordinate width minus 2, so widths run from 2 to 17
            // bits. For example, a field of 10 gives 12-bit deltas.
            const uint32_t bits = reader_.readBits(4) + 2;
            if (straight) {
                record.kind = SwfShapeRecord::Kind::StraightEdge;
                // A general-line flag of 1 stores both deltas. Otherwise a vertical flag picks dy
                // alone (1) or dx alone (0), and the other delta stays 0.
                if (reader_.readFlag()) {
                    record.dx = reader_.readSignedBits(bits);
                    record.dy = reader_.readSignedBits(bits);
                } else if (reader_.readFlag()) {
                    record.dy = reader_.readSignedBits(bits);
                } else {
                    record.dx = reader_.readSignedBits(bits);
                }
            } else {
                record.kind = SwfShapeRecord::Kind::CurvedEdge;
                // All four curve deltas share the same width: first the control point, then the
                // anchor.
                record.dx = reader_.readSignedBits(bits);
                record.dy = reader_.readSignedBits(bits);
                record.dx2 = reader_.readSignedBits(bits);
                record.dy2 = reader_.readSignedBits(bits);
            }
            return record;
        }

        SwfShapeRecord readNonEdge()
        {
            SwfShapeRecord record;
            const uint32_t flags = reader_.readBits(5);
            // Five zero flag bits mark the end record, and the default-constructed record already
            // has kind End with nothing else set.
            if (flags == 0)
                return record; // the end record
            record.kind = SwfShapeRecord::Kind::StyleChange;
            // The flag bits, from high to low, are new styles, line style, fill style 1, fill
            // style 0 and move-to. For example, flags 0x05 set fill style 1 and move-to.
            record.hasNewStyles = (flags & 0x10) != 0;
            record.hasLineStyle = (flags & 0x08) != 0;
            record.hasFillStyle1 = (flags & 0x04) != 0;
            record.hasFillStyle0 = (flags & 0x02) != 0;
            record.hasMoveTo = (flags & 0x01) != 0;
            if (record.hasMoveTo) {
                // The move coordinates have their own 5-bit width, with no +2 offset, unlike edge
                // deltas.
                const uint32_t bits = reader_.readBits(5);
                record.moveX = reader_.readSignedBits(bits);
                record.moveY = reader_.readSignedBits(bits);
            }
            // These indexes are read with the widths in force before this record's own new styles
            // and checked against the old counts, because the new styles come after them in the
            // record.
            if (record.hasFillStyle0)
                record.fillStyle0 = readIndex(fillBits_, fillCount_, "fill");
            if (record.hasFillStyle1)
                record.fillStyle1 = readIndex(fillBits_, fillCount_, "fill");
            if (record.hasLineStyle)
                record.lineStyle = readIndex(lineBits_, lineCount_, "line");
            if (record.hasNewStyles) {
                record.newFillStyles = readFillStyles(reader_);
                record.newLineStyles = readLineStyles(reader_);
                // From here on, later records index the new arrays with the new widths. The widths
                // follow the style arrays in the bit stream, so this order of reads is fixed.
                fillCount_ = record.newFillStyles.size();
                lineCount_ = record.newLineStyles.size();
                fillBits_ = reader_.readBits(4);
                lineBits_ = reader_.readBits(4);
            }
            return record;
        }

        uint32_t readIndex(uint32_t bits, size_t count, const char* kind)
        {
            // Index 0 means no style, so the valid range is 0 to count inclusive. For example,
            // with 3 fill styles an index of 3 passes and 4 fails.
            const uint32_t index = reader_.readBits(bits);
            if (index > count)
                reader_.fail(std::string(kind) + " style index " + std::to_string(index)
                    + " refers past the " + std::to_string(count) + " " + kind + " styles");
            return index;
        }

        SwfBitReader& reader_;
        uint32_t fillBits_;
        uint32_t lineBits_;
        size_t fillCount_;
        size_t lineCount_;
    };

} // namespace

SwfShape parseShape(const SwfTag& tag)
{
    // Tags of other codes are rejected before any byte of the body is read.
    expectTagCode(tag, { TagCode::DefineShape, TagCode::DefineShape2 }, "shape");
    SwfBitReader reader(tag.body, "tag");
    SwfShape shape;
    shape.code = tag.code;
    shape.id = reader.readU16();
    shape.bounds = readRect(reader);
    shape.fillStyles = readFillStyles(reader);
    shape.lineStyles = readLineStyles(reader);
    shape.fillIndexBits = reader.readBits(4);
    shape.lineIndexBits = reader.readBits(4);
    // The records are read last, and expectEnd then requires that no bytes follow them.
    shape.records = ShapeRecordReader(reader, shape).readAll();
    reader.expectEnd();
    return shape;
}

} // namespace brindlecast::swfread
