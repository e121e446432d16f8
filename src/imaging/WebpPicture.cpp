/*
 * Reads WebP pictures held in memory with libwebp: the demuxer for the canvas and frame structure,
 * the simple decoder for stills and the animation decoder for animations. VisitWebpFrames and
 * WebpFrameDelays call ReadWebpLayout first and stop on its error, so the decoders only see files
 * whose structure and canvas size passed. An animation is shown as the decoder's composed canvas,
 * with the changed area taken from each frame's rectangle and the previous frame's disposal.
 */
#include "imaging/WebpPicture.h"

#include "imaging/ImageLimits.h"

#include <climits>
#include <memory>
#include <webp/decode.h>
#include <webp/demux.h>

namespace brindlecast::imaging
{
namespace
{

    // Let unique_ptr free the demuxer and the animation decoder on every return path.
    struct DemuxDelete {
        void operator()(WebPDemuxer* demux) const { WebPDemuxDelete(demux); }
    };
    struct AnimDecoderDelete {
        void operator()(WebPAnimDecoder* decoder) const { WebPAnimDecoderDelete(decoder); }
    };

    Error Damaged(const std::string& name, const std::string& what)
    {
        return Error { ErrorCode::ImageDamaged, name + ": " + what };
    }

    Error OutOfMemory(const std::string& name)
    {
        return Error { ErrorCode::OutOfMemory,
            name + ": " + std::string(ErrorText(ErrorCode::OutOfMemory)) };
    }

    WebPData DataOf(std::span<const std::uint8_t> bytes)
    {
        return WebPData { bytes.data(), bytes.size() };
    }

    int ClampedToInt(std::uint32_t value)
    {
        return value > INT_MAX ? INT_MAX : static_cast<int>(value);
    }

    // Why the demuxer refused the file as a whole.
    std::string StructureProblem(std::span<const std::uint8_t> bytes)
    {
        // The RIFF header gives the size of the rest.
        const std::uint64_t riffSize = bytes.size() < 8
            ? 0
            : (std::uint64_t { bytes[4] } | std::uint64_t { bytes[5] } << 8
                | std::uint64_t { bytes[6] } << 16 | std::uint64_t { bytes[7] } << 24);
        // The little-endian size in bytes 4 to 7 counts what follows the 8-byte header: a 100-byte
        // file claiming 92 is whole, claiming 120 it is truncated.
        if (bytes.size() < 8 || riffSize + 8 > bytes.size())
            return "the file is truncated";
        return "the WebP chunks are damaged or disagree (a frame off the canvas, say)";
    }

    // Whether each frame is lossy or lossless, from its own bitstream header.
    Result<WebpCompression> CompressionOf(const WebPDemuxer* demux, const std::string& name)
    {
        bool lossy = false;
        bool lossless = false;
        WebPIterator frame {};
        // Frame numbers start at 1.
        if (!WebPDemuxGetFrame(demux, 1, &frame))
            return Damaged(name, "the file holds no frame");
        do {
            WebPBitstreamFeatures features {};
            // In libwebp's features format 2 is lossless; 1 (lossy) and 0 (undefined) both count
            // as lossy here.
            if (WebPGetFeatures(frame.fragment.bytes, frame.fragment.size, &features)
                != VP8_STATUS_OK)
                return Damaged(name,
                    "frame " + std::to_string(frame.frame_num)
                        + " has no readable bitstream header");
            (features.format == 2 ? lossless : lossy) = true;
        } while (WebPDemuxNextFrame(&frame));
        WebPDemuxReleaseIterator(&frame);
        if (lossy && lossless)
            return WebpCompression::Mixed;
        return lossy ? WebpCompression::Lossy : WebpCompression::Lossless;
    }

    // Whether any pixel of the composed picture may be transparent: a frame with alpha, one
    // that leaves part of the canvas bare, or one disposed to the (transparent) background.
    bool MayShowTransparency(const WebPDemuxer* demux, int width, int height)
    {
        // The extended header's alpha flag settles it at once; otherwise each frame's alpha,
        // rectangle and disposal are checked.
        if (WebPDemuxGetI(demux, WEBP_FF_FORMAT_FLAGS) & ALPHA_FLAG)
            return true;
        WebPIterator frame {};
        bool transparent = false;
        if (WebPDemuxGetFrame(demux, 1, &frame)) {
            do {
                transparent = transparent || frame.has_alpha || frame.width != width
                    || frame.height != height
                    || frame.dispose_method == WEBP_MUX_DISPOSE_BACKGROUND;
            } while (WebPDemuxNextFrame(&frame));
            WebPDemuxReleaseIterator(&frame);
        }
        return transparent;
    }

    Result<void> VisitStill(std::span<const std::uint8_t> bytes, const WebpLayout& layout,
        const std::string& name, const FrameChangeVisitor& visit)
    {
        // Decoded straight into this buffer as external memory, width * 4 bytes per row of RGBA.
        RgbaImage image { layout.width, layout.height, {} };
        image.pixels.resize(
            static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.height) * 4);
        WebPDecoderConfig config;
        if (!WebPInitDecoderConfig(&config))
            return Damaged(name, "the WebP library does not match its headers");
        config.output.colorspace = MODE_RGBA;
        config.output.is_external_memory = 1;
        config.output.u.RGBA.rgba = image.pixels.data();
        config.output.u.RGBA.stride = layout.width * 4;
        config.output.u.RGBA.size = image.pixels.size();
        const VP8StatusCode status = WebPDecode(bytes.data(), bytes.size(), &config);
        if (status == VP8_STATUS_OUT_OF_MEMORY)
            return OutOfMemory(name);
        if (status != VP8_STATUS_OK)
            return Damaged(name, "cannot decode the WebP picture");
        // One frame with no delay covering the canvas; the visitor's answer is not needed, as no
        // frame follows.
        visit(image, 0, CanvasArea { 0, 0, layout.width, layout.height });
        return {};
    }

    Result<void> VisitAnimation(std::span<const std::uint8_t> bytes, const WebpLayout& layout,
        const std::string& name, const FrameChangeVisitor& visit)
    {
        WebPAnimDecoderOptions options;
        if (!WebPAnimDecoderOptionsInit(&options))
            return Damaged(name, "the WebP library does not match its headers");
        options.color_mode = MODE_RGBA;
        // Decoding stays on the calling thread.
        options.use_threads = 0;
        const WebPData data = DataOf(bytes);
        const std::unique_ptr<WebPAnimDecoder, AnimDecoderDelete> decoder(
            WebPAnimDecoderNew(&data, &options));
        // The file's structure was read already: what the decoder lacks is room for its two
        // canvases.
        if (!decoder)
            return OutOfMemory(name);
        RgbaImage canvas { layout.width, layout.height, {} };
        const std::size_t canvasBytes
            = static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.height) * 4;
        // Each frame's own duration: the decoder's timestamps add them up in an int, which long
        // animations overflow.
        const WebPDemuxer* demux = WebPAnimDecoderGetDemuxer(decoder.get());
        // The rectangle the last frame disposes to background, reported as changed with the next
        // frame's own rectangle.
        CanvasArea disposed; // what the frame before clears when the next one is drawn
        // The demuxer's frame n is read in step with the decoder's n-th output for that frame's
        // offset, size, duration and disposal.
        for (int frame = 1; WebPAnimDecoderHasMoreFrames(decoder.get()); ++frame) {
            std::uint8_t* pixels = nullptr;
            int timestamp = 0;
            WebPIterator control {};
            if (!WebPDemuxGetFrame(demux, frame, &control)
                || !WebPAnimDecoderGetNext(decoder.get(), &pixels, &timestamp))
                return Damaged(name, "cannot decode frame " + std::to_string(frame));
            WebPDemuxReleaseIterator(&control);
            // The decoder hands out its whole composed canvas and reuses that buffer on the next
            // call, so it is copied before the visitor sees it.
            canvas.pixels.assign(pixels, pixels + canvasBytes);
            // Right and bottom edges: a 30 x 40 frame at (10, 20) gives {10, 20, 40, 60}.
            const CanvasArea drawn { control.x_offset, control.y_offset,
                control.x_offset + control.width, control.y_offset + control.height };
            // A visitor returning false ends the animation without error.
            if (!visit(canvas, control.duration, disposed.united(drawn)))
                break;
            disposed
                = control.dispose_method == WEBP_MUX_DISPOSE_BACKGROUND ? drawn : CanvasArea {};
        }
        return {};
    }

} // namespace

Result<WebpLayout> ReadWebpLayout(std::span<const std::uint8_t> bytes, const std::string& name)
{
    const WebPData data = DataOf(bytes);
    const std::unique_ptr<WebPDemuxer, DemuxDelete> demux(WebPDemux(&data));
    // A demuxer refusal gets StructureProblem's guess: truncation or inconsistent chunks.
    if (!demux)
        return Damaged(name, StructureProblem(bytes));
    WebpLayout layout;
    const std::uint32_t width = WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_WIDTH);
    const std::uint32_t height = WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_HEIGHT);
    if (auto problem = imageSizeProblem(width, height))
        return Error { ErrorCode::ImageRefused, name + ": " + *problem };
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);
    layout.animated = (WebPDemuxGetI(demux.get(), WEBP_FF_FORMAT_FLAGS) & ANIMATION_FLAG) != 0;
    layout.frameCount = ClampedToInt(WebPDemuxGetI(demux.get(), WEBP_FF_FRAME_COUNT));
    if (layout.frameCount < 1)
        return Damaged(name, "the file holds no frame");
    // Stills get 0; animations take the file's count, 0 meaning for ever, clamped to INT_MAX.
    layout.loopCount
        = layout.animated ? ClampedToInt(WebPDemuxGetI(demux.get(), WEBP_FF_LOOP_COUNT)) : 0;
    layout.alpha = MayShowTransparency(demux.get(), layout.width, layout.height);
    // Each frame's bitstream header must be readable, or the whole file is refused as damaged.
    auto compression = CompressionOf(demux.get(), name);
    if (!compression)
        return compression.error();
    layout.compression = compression.value();
    return layout;
}

Result<void> VisitWebpFrames(
    std::span<const std::uint8_t> bytes, const std::string& name, const FrameChangeVisitor& visit)
{
    const auto layout = ReadWebpLayout(bytes, name);
    if (!layout)
        return layout.error();
    return layout.value().animated ? VisitAnimation(bytes, layout.value(), name, visit)
                                   : VisitStill(bytes, layout.value(), name, visit);
}

// A still picture gives one delay of 0; an animation is demuxed again for each frame's own
// duration in file order.
std::vector<int> WebpFrameDelays(std::span<const std::uint8_t> bytes, const std::string& name)
{
    const auto layout = ReadWebpLayout(bytes, name);
    if (!layout)
        return {};
    if (!layout.value().animated)
        return { 0 };
    const WebPData data = DataOf(bytes);
    const std::unique_ptr<WebPDemuxer, DemuxDelete> demux(WebPDemux(&data));
    std::vector<int> delays;
    WebPIterator frame {};
    if (demux && WebPDemuxGetFrame(demux.get(), 1, &frame)) {
        // The animation decoder's timestamps add up these durations.
        do
            delays.push_back(frame.duration);
        while (WebPDemuxNextFrame(&frame));
        WebPDemuxReleaseIterator(&frame);
    }
    return delays;
}

} // namespace brindlecast::imaging
