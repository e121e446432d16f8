/*
 * Turns an area of a composited RGBA canvas into a lossless bitmap and appends it with a shape
 * that shows it. MakeCompositeBitmap first tries a colour-mapped bitmap through ColorTable and
 * falls back to 32-bit pixels once a 257th distinct colour turns up. In both forms straight
 * colours are first premultiplied by Packed. BuildCompositePicture then writes the result as a
 * lossless tag followed by a rectangle shape.
 */
#include "conversion/CompositeBitmap.h"

#include "conversion/BitmapRectangle.h"
#include "swfwrite/DefineBitsLossless.h"
#include "swfwrite/DefineUnscaledBitmapShape.h"

#include <array>
#include <cstring>
#include <optional>

namespace brindlecast
{

namespace
{

    // The most entries a format 3 colour table can hold.
    constexpr std::size_t kMostTableEntries = 256;

    // Colours by first appearance with their table index; gives up past 256 colours. Open
    // addressing over four times the entries keeps each look-up to a probe or two.
    class ColorTable
    {
    public:
        std::optional<std::uint8_t> IndexOf(std::uint32_t rgba)
        {
            // Runs of one colour skip the hash; lastIndex_ starts at -1 so the initial lastColor_
            // of 0 never matches before a colour has been stored.
            if (rgba == lastColor_ && lastIndex_ >= 0)
                return static_cast<std::uint8_t>(lastIndex_);
            // The top 10 bits of the wrapped 32-bit product pick one of the 1024 slots.
            std::size_t slot = (rgba * 2654435761u) >> 22; // top 10 bits
            // Linear probing always finds the colour or a free slot, since at most 256 of the 1024
            // slots are ever used.
            while (slots_[slot].used && slots_[slot].rgba != rgba)
                slot = (slot + 1) % slots_.size();
            if (!slots_[slot].used) {
                // A new colour when 256 are already stored fails the whole table.
                if (colors_.size() == kMostTableEntries)
                    return std::nullopt;
                slots_[slot] = { rgba, static_cast<std::uint8_t>(colors_.size()), true };
                colors_.push_back(rgba);
            }
            lastColor_ = rgba;
            lastIndex_ = slots_[slot].index;
            return slots_[slot].index;
        }

        const std::vector<std::uint32_t>& Colors() const { return colors_; }

    private:
        struct Slot {
            std::uint32_t rgba = 0;
            std::uint8_t index = 0;
            bool used = false;
        };
        std::array<Slot, 4 * kMostTableEntries> slots_ {};
        std::vector<std::uint32_t> colors_;
        std::uint32_t lastColor_ = 0;
        int lastIndex_ = -1;
    };

    const std::uint8_t* PixelAt(const imaging::RgbaImage& canvas, int x, int y)
    {
        // The canvas is row-major with 4 bytes per pixel, so pixel (x, y) starts at (y * width +
        // x) * 4.
        return &canvas.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.width)
                                  + static_cast<std::size_t>(x))
            * 4];
    }

    // The pixel's colours multiplied by its alpha (rounded) when the canvas holds them straight.
    std::uint32_t Packed(const std::uint8_t* rgba, CanvasAlpha alpha)
    {
        std::uint8_t stored[4] = { rgba[0], rgba[1], rgba[2], rgba[3] };
        // Rounded premultiply: a channel of 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
        if (alpha == CanvasAlpha::Straight && rgba[3] != 255)
            for (int channel = 0; channel < 3; ++channel)
                stored[channel] = static_cast<std::uint8_t>((rgba[channel] * rgba[3] + 127) / 255);
        std::uint32_t value = 0;
        // The key is the four bytes in memory order, and they are copied back out the same way, so
        // byte order never matters.
        std::memcpy(&value, stored, 4);
        return value;
    }

    bool MakeColorMapped(const imaging::RgbaImage& canvas, const PixelRect& area, CanvasAlpha alpha,
        CompositeBitmap& bitmap)
    {
        ColorTable colors;
        // A width of 5 is stored as 8, the three extra columns left as index 0.
        bitmap.storedWidth = (area.Width() + 3) / 4 * 4;
        const auto rowBytes = static_cast<std::size_t>(bitmap.storedWidth);
        // Grown row by row: a picture of many colours is given up after a few rows, before
        // its whole index plane is touched.
        bitmap.pixels.reserve(rowBytes * static_cast<std::size_t>(area.Height()));
        for (int y = area.top; y < area.bottom; ++y) {
            // The new row is zero-filled, so padding columns hold index 0.
            bitmap.pixels.resize(bitmap.pixels.size() + rowBytes, 0);
            const auto out = bitmap.pixels.end() - static_cast<std::ptrdiff_t>(rowBytes);
            const std::uint8_t* pixel = PixelAt(canvas, area.left, y);
            for (int x = 0; x < area.Width(); ++x, pixel += 4) {
                const auto index = colors.IndexOf(Packed(pixel, alpha));
                if (!index) {
                    // Dropping the indices frees them before MakeDirect builds its own pixels.
                    bitmap.pixels = {};
                    return false;
                }
                out[x] = *index;
            }
        }
        // Set only after every pixel has fitted, so a failed attempt leaves format to MakeDirect.
        bitmap.format = 3;
        // Four bytes per entry, matching TableEntries while withAlpha keeps its default of true.
        bitmap.table.resize(colors.Colors().size() * 4);
        for (std::size_t i = 0; i < colors.Colors().size(); ++i)
            std::memcpy(&bitmap.table[i * 4], &colors.Colors()[i], 4);
        return true;
    }

    void MakeDirect(const imaging::RgbaImage& canvas, const PixelRect& area, CanvasAlpha alpha,
        CompositeBitmap& bitmap)
    {
        // Format 5 rows need no padding, so storedWidth is the area's own width.
        bitmap.format = 5;
        bitmap.storedWidth = area.Width();
        bitmap.table.clear();
        bitmap.pixels.resize(
            static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.Height()) * 4);
        auto out = bitmap.pixels.begin();
        for (int y = area.top; y < area.bottom; ++y) {
            const std::uint8_t* pixel = PixelAt(canvas, area.left, y);
            for (int x = 0; x < area.Width(); ++x, pixel += 4, out += 4) {
                // Alpha first, then the colours multiplied by it.
                std::uint8_t stored[4];
                const std::uint32_t packed = Packed(pixel, alpha);
                std::memcpy(stored, &packed, 4);
                // A fully transparent pixel stores zero colours as well as zero alpha.
                const bool opaque = stored[3] != 0;
                out[0] = stored[3];
                out[1] = opaque ? stored[0] : 0;
                out[2] = opaque ? stored[1] : 0;
                out[3] = opaque ? stored[2] : 0;
            }
        }
    }

} // namespace

CompositeBitmap MakeCompositeBitmap(
    const imaging::RgbaImage& canvas, const PixelRect& area, CanvasAlpha alpha)
{
    CompositeBitmap bitmap;
    bitmap.width = area.Width();
    bitmap.height = area.Height();
    // MakeDirect overwrites the format, stored width and table that the failed attempt may have
    // set.
    if (!MakeColorMapped(canvas, area, alpha, bitmap))
        MakeDirect(canvas, area, alpha, bitmap);
    return bitmap;
}

S32 BuildCompositePicture(TagList& tags, const CompositeBitmap& bitmap, CompressionPool* pool)
{
    // A format 5 bitmap has no table, so it passes null instead of an empty buffer.
    auto* lossless = new DefineBitsLossless(bitmap.format, static_cast<U16>(bitmap.storedWidth),
        static_cast<U16>(bitmap.height), bitmap.TableEntries(),
        bitmap.table.empty() ? nullptr : bitmap.table.data(), bitmap.pixels.data(),
        bitmap.withAlpha ? 1 : 0, pool);
    tags.Add(lossless);
    // The shape uses the area's width, not storedWidth, so padding columns stay outside it.
    auto* shape = NewBitmapRectangle(lossless->CharacterId(), bitmap.width, bitmap.height);
    tags.Add(shape);
    return shape->CharacterId();
}

} // namespace brindlecast
