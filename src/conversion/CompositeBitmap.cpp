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

    constexpr std::size_t kMostTableEntries = 256;

    // Colours by first appearance with their table index; gives up past 256 colours. Open
    // addressing over four times the entries keeps each look-up to a probe or two.
    class ColorTable
    {
    public:
        std::optional<std::uint8_t> IndexOf(std::uint32_t rgba)
        {
            if (rgba == lastColor_ && lastIndex_ >= 0)
                return static_cast<std::uint8_t>(lastIndex_);
            std::size_t slot = (rgba * 2654435761u) >> 22; // top 10 bits
            while (slots_[slot].used && slots_[slot].rgba != rgba)
                slot = (slot + 1) % slots_.size();
            if (!slots_[slot].used) {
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
        return &canvas.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.width)
                                  + static_cast<std::size_t>(x))
            * 4];
    }

    std::uint32_t Packed(const std::uint8_t* rgba)
    {
        std::uint32_t value = 0;
        std::memcpy(&value, rgba, 4);
        return value;
    }

    bool MakeColorMapped(
        const imaging::RgbaImage& canvas, const PixelRect& area, CompositeBitmap& bitmap)
    {
        ColorTable colors;
        bitmap.storedWidth = (area.Width() + 3) / 4 * 4;
        bitmap.pixels.assign(
            static_cast<std::size_t>(bitmap.storedWidth) * static_cast<std::size_t>(area.Height()),
            0);
        auto out = bitmap.pixels.begin();
        for (int y = area.top; y < area.bottom; ++y) {
            const std::uint8_t* pixel = PixelAt(canvas, area.left, y);
            for (int x = 0; x < area.Width(); ++x, pixel += 4) {
                const auto index = colors.IndexOf(Packed(pixel));
                if (!index)
                    return false;
                out[x] = *index;
            }
            out += bitmap.storedWidth;
        }
        bitmap.format = 3;
        bitmap.table.resize(colors.Colors().size() * 4);
        for (std::size_t i = 0; i < colors.Colors().size(); ++i)
            std::memcpy(&bitmap.table[i * 4], &colors.Colors()[i], 4);
        return true;
    }

    void MakeDirect(
        const imaging::RgbaImage& canvas, const PixelRect& area, CompositeBitmap& bitmap)
    {
        bitmap.format = 5;
        bitmap.storedWidth = area.Width();
        bitmap.table.clear();
        bitmap.pixels.resize(
            static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.Height()) * 4);
        auto out = bitmap.pixels.begin();
        for (int y = area.top; y < area.bottom; ++y) {
            const std::uint8_t* pixel = PixelAt(canvas, area.left, y);
            for (int x = 0; x < area.Width(); ++x, pixel += 4, out += 4) {
                // Alpha first; colours are stored multiplied by alpha, so only 0 or themselves.
                const bool opaque = pixel[3] != 0;
                out[0] = pixel[3];
                out[1] = opaque ? pixel[0] : 0;
                out[2] = opaque ? pixel[1] : 0;
                out[3] = opaque ? pixel[2] : 0;
            }
        }
    }

} // namespace

CompositeBitmap MakeCompositeBitmap(const imaging::RgbaImage& canvas, const PixelRect& area)
{
    CompositeBitmap bitmap;
    bitmap.width = area.Width();
    bitmap.height = area.Height();
    if (!MakeColorMapped(canvas, area, bitmap))
        MakeDirect(canvas, area, bitmap);
    return bitmap;
}

S32 BuildCompositePicture(TagList& tags, const CompositeBitmap& bitmap, CompressionPool* pool)
{
    auto* lossless = new DefineBitsLossless(tags.NewCharacterId(), bitmap.format,
        static_cast<U16>(bitmap.storedWidth), static_cast<U16>(bitmap.height),
        bitmap.TableEntries(), bitmap.table.empty() ? nullptr : bitmap.table.data(),
        bitmap.pixels.data(), bitmap.withAlpha ? 1 : 0, pool);
    tags.Add(lossless);
    auto* shape = NewBitmapRectangle(
        tags.NewCharacterId(), lossless->CharacterId(), bitmap.width, bitmap.height);
    tags.Add(shape);
    return shape->CharacterId();
}

} // namespace brindlecast
