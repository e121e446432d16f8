/*
 * Reads a GIF one frame at a time through giflib, fed from an open file or from bytes in memory by
 * a read callback on a heap-held State. hasNext walks the records, gathering extension blocks
 * until an image descriptor; nextFrame then turns that descriptor and its extensions into a
 * GifFrame and decodes, skips or copies the image data. While copying, each byte giflib reads is
 * saved too, so the file's start, a frame's descriptor and its data form a small GIF of their own
 * that decodeRaster decodes later. A failure while reading frames is stored and returned by every
 * later call.
 */
#include "imaging/GifFrameReader.h"

#include "fileio/RegularFileReader.h"
#include "fileio/WholeFileReader.h"
#include "imaging/ImageLimits.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <gif_lib.h>
#include <utility>

namespace brindlecast::imaging
{

namespace
{

    // Real files attach a handful of extension blocks to a frame; a cap keeps a hostile file of
    // millions of tiny blocks from costing many times its size in memory.
    constexpr int kMaxExtensionPiecesPerFrame = 65536;

    // giflib's words for a file that stops short ("Failed to read from given file") do not say
    // what a user can act on: the file is incomplete.
    std::string gifReason(int code)
    {
        if (code == D_GIF_ERR_READ_FAILED || code == D_GIF_ERR_NO_SCRN_DSCR)
            return "the file ends too early (truncated)";
        const char* reason = GifErrorString(code);
        // GifErrorString may give null for a code it does not know; the text then falls back.
        return reason != nullptr ? reason : "unknown GIF error";
    }

    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    // A missing table, or one without colours, gives an empty map.
    GifColorMap toColorMap(const ColorMapObject* map)
    {
        GifColorMap colors;
        if (map == nullptr || map->Colors == nullptr)
            return colors;
        colors.reserve(static_cast<std::size_t>(map->ColorCount));
        for (int i = 0; i < map->ColorCount; ++i) {
            const GifColorType& color = map->Colors[i];
            colors.push_back(GifColor { color.Red, color.Green, color.Blue });
        }
        return colors;
    }

    std::optional<GifGraphicControl> toGraphicControl(const GifExtension& extension)
    {
        GraphicsControlBlock block {};
        // Only a first sub-block of exactly four bytes is converted; anything else yields no
        // control rather than an error.
        if (extension.blocks.empty() || extension.blocks.front().size() != 4)
            return std::nullopt;
        const std::vector<std::uint8_t>& data = extension.blocks.front();
        if (DGifExtensionToGCB(data.size(), data.data(), &block) != GIF_OK)
            return std::nullopt;
        GifGraphicControl control;
        control.transparent = block.TransparentColor != NO_TRANSPARENT_COLOR;
        // Byte 3 of the block is the index, kept whether or not the transparency flag is set;
        // transparent tells whether it applies.
        control.transparentIndex = data[3];
        control.delay = block.DelayTime;
        control.disposal = block.DisposalMode;
        return control;
    }

} // namespace

// Held behind a unique_ptr so its address stays fixed while the reader moves: giflib keeps it as
// UserData and calls back into it on every read.
struct GifFrameReader::State {
    std::string name;
    std::unique_ptr<std::FILE, FileCloser> file;
    // Not owned: bytes given to openBytes must outlive the reader.
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
    std::uintmax_t size = 0; // of the file when opened, or of the bytes
    GifFileType* gif = nullptr;
    GifScreen screen;
    std::optional<Error> error;
    // Set once a descriptor has been read but its frame not yet taken, so hasNext answers true
    // again without reading on.
    bool descriptorPending = false;
    bool finished = false;
    std::vector<GifExtension> pendingExtensions;
    int pendingPieces = 0; // extension records and sub-blocks in pendingExtensions
    int framesRead = 0;
    // The bytes of the file's start up to the frames, and of the last image descriptor with its
    // colour table, which make a frame's own file for decoding elsewhere.
    std::vector<std::uint8_t> head;
    std::vector<std::uint8_t> descriptor;
    std::vector<std::uint8_t>* copy = nullptr; // takes the bytes read while set

    // The giflib handle is closed in the body, before the members, the file among them, are
    // destroyed.
    ~State()
    {
        if (gif != nullptr)
            DGifCloseFile(gif, nullptr);
    }

    int read(GifByteType* buffer, int length)
    {
        if (length <= 0)
            return 0;
        const std::size_t count = readInto(buffer, static_cast<std::size_t>(length));
        // This is how head, descriptor and a frame's copied data fill up: every byte handed to
        // giflib is appended while copy is set.
        if (copy != nullptr)
            copy->insert(copy->end(), buffer, buffer + count);
        return static_cast<int>(count);
    }

    std::size_t readInto(GifByteType* buffer, std::size_t wanted)
    {
        if (file)
            return std::fread(buffer, 1, wanted, file.get());
        // At the end of the span fewer bytes than wanted are given, never more than remain.
        const std::size_t count = std::min(wanted, bytes.size() - position);
        if (count == 0)
            return 0; // an empty span's data may be null, which memcpy must not get
        std::memcpy(buffer, bytes.data() + position, count);
        position += count;
        return count;
    }

    // Reads with the bytes copied to `into`.
    template <typename Read> auto copying(std::vector<std::uint8_t>& into, Read read)
    {
        // Cleared as soon as the read returns, so only the bytes of this one call reach into.
        copy = &into;
        auto result = read();
        copy = nullptr;
        return result;
    }

    bool atEnd()
    {
        if (!file)
            return position == bytes.size();
        // A file is peeked at with fgetc and the byte pushed back with ungetc, so giflib still
        // reads it, and copies it, next.
        const int next = std::fgetc(file.get());
        if (next == EOF)
            return true;
        std::ungetc(next, file.get());
        return false;
    }

    Error fail(const std::string& what)
    {
        // Stored, so that hasNext, and through it every next call, returns this same error from
        // now on.
        error = Error { ErrorCode::ImageDamaged, name + ": " + what };
        return *error;
    }

    Error failFromLibrary(const std::string& what)
    {
        // Takes giflib's code from the handle, so gif must already be open.
        return fail(what + ": " + gifReason(gif->Error));
    }

    // framesRead counts finished frames, so the one in progress is the next: after two frames this
    // gives "frame 3".
    std::string frameName() const { return "frame " + std::to_string(framesRead + 1); }

    static int readCallback(GifFileType* gif, GifByteType* buffer, int length)
    {
        return static_cast<State*>(gif->UserData)->read(buffer, length);
    }

    // Reads records up to the next image descriptor (true) or the end of the file (false).
    Result<bool> advanceToDescriptor();
    Result<void> readExtension();
    Result<void> readRaster(GifFrame& frame);
    Result<void> skipRaster();
};

Result<bool> GifFrameReader::State::advanceToDescriptor()
{
    while (true) {
        // A file that simply ends after a complete record loses nothing: take it as the end.
        if (atEnd()) {
            finished = true;
            return false;
        }
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR)
            return failFromLibrary(
                "cannot read the record after " + std::to_string(framesRead) + " frames");
        switch (type) {
        case IMAGE_DESC_RECORD_TYPE:
            // DGifGetRecordType has already taken the image separator outside any copying, so it
            // is put back by hand before the descriptor and its local colour table are copied.
            descriptor.assign(1, ',');
            if (copying(descriptor, [this] { return DGifGetImageDesc(gif); }) == GIF_ERROR)
                return failFromLibrary("cannot read the descriptor of " + frameName());
            // giflib also files every descriptor in a list of its own; dropping it at once keeps
            // memory flat however many frames a file holds.
            GifFreeSavedImages(gif);
            gif->SavedImages = nullptr;
            gif->ImageCount = 0;
            descriptorPending = true;
            return true;
        case EXTENSION_RECORD_TYPE:
            // Extensions are gathered for the next frame until its descriptor comes.
            if (auto read = readExtension(); !read)
                return read.error();
            break;
        case TERMINATE_RECORD_TYPE:
            finished = true;
            return false;
        default:
            return fail("unknown record before " + frameName());
        }
    }
}

Result<void> GifFrameReader::State::readExtension()
{
    GifExtension extension;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &extension.function, &block) == GIF_ERROR)
        return failFromLibrary("cannot read an extension block of " + frameName());
    // Counts the extension record and each of its sub-blocks against one cap shared by all
    // extensions before a frame; nextFrame resets it. A graphic control with its one sub-block
    // costs 2.
    auto tooMany = [this] { return ++pendingPieces > kMaxExtensionPiecesPerFrame; };
    const std::string tooManyText = "more than " + std::to_string(kMaxExtensionPiecesPerFrame)
        + " extension blocks before " + frameName();
    if (tooMany())
        return fail(tooManyText);
    while (block != nullptr) {
        if (tooMany())
            return fail(tooManyText);
        // A sub-block starts with its length byte, so its data are block[1] to block[block[0]].
        extension.blocks.emplace_back(block + 1, block + 1 + block[0]);
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
            return failFromLibrary("cannot read an extension block of " + frameName());
    }
    pendingExtensions.push_back(std::move(extension));
    return {};
}

Result<void> GifFrameReader::State::readRaster(GifFrame& frame)
{
    const auto width = static_cast<std::size_t>(frame.width);
    // Here width and height have passed imageSizeProblem and are both positive, which bounds this
    // allocation.
    frame.raster.resize(width * static_cast<std::size_t>(frame.height));
    auto readRow = [&](int row) {
        return DGifGetLine(
                   gif, frame.raster.data() + static_cast<std::size_t>(row) * width, frame.width)
            != GIF_ERROR;
    };
    // Interlaced data arrive in four passes, each row decoded straight into its place: a frame 5
    // rows high is read as rows 0, 4, 2, then 1 and 3.
    if (frame.interlaced) {
        // The four interlace passes: rows 0, 8, 16...; 4, 12...; 2, 6...; 1, 3...
        constexpr int kFirstRow[] = { 0, 4, 2, 1 };
        constexpr int kStep[] = { 8, 8, 4, 2 };
        for (int pass = 0; pass < 4; ++pass)
            for (int row = kFirstRow[pass]; row < frame.height; row += kStep[pass])
                if (!readRow(row))
                    return failFromLibrary("cannot decode " + frameName());
    } else {
        for (int row = 0; row < frame.height; ++row)
            if (!readRow(row))
                return failFromLibrary("cannot decode " + frameName());
    }
    return {};
}

// Consumes the compressed data block by block without decoding them, so the bytes still pass
// through read and, while copying, into the copy.
Result<void> GifFrameReader::State::skipRaster()
{
    int codeSize = 0;
    GifByteType* block = nullptr;
    if (DGifGetCode(gif, &codeSize, &block) == GIF_ERROR)
        return failFromLibrary("cannot read " + frameName());
    while (block != nullptr)
        if (DGifGetCodeNext(gif, &block) == GIF_ERROR)
            return failFromLibrary("cannot read " + frameName());
    return {};
}

GifFrameReader::GifFrameReader(std::unique_ptr<State> state)
    : state_(std::move(state))
{
}

// Defaulted here, where State is complete, as the deleter of std::unique_ptr needs.
GifFrameReader::GifFrameReader(GifFrameReader&&) noexcept = default;
GifFrameReader& GifFrameReader::operator=(GifFrameReader&&) noexcept = default;
GifFrameReader::~GifFrameReader() = default;

Result<GifFrameReader> GifFrameReader::open(const std::filesystem::path& path)
{
    auto state = std::make_unique<State>();
    state->name = path.string();
    fileio::RegularFileReader reader(path);
    if (!reader.isOpen())
        return fileio::NamingFile(state->name, { ErrorCode::FileNotOpened, reader.error() });
    state->size = reader.size();
    state->file.reset(::fdopen(reader.release(), "rb"));
    if (!state->file)
        return fileio::NamingFile(state->name, { ErrorCode::FileNotOpened, std::strerror(errno) });
    return start(std::move(state));
}

Result<GifFrameReader> GifFrameReader::openBytes(
    std::span<const std::uint8_t> bytes, const std::string& name)
{
    auto state = std::make_unique<State>();
    state->name = name;
    state->bytes = bytes;
    state->size = bytes.size();
    return start(std::move(state));
}

Result<GifFrameReader> GifFrameReader::start(std::unique_ptr<State> state)
{
    int error = 0;
    // DGifOpen reads through the callback, so every byte it takes from the file's start lands in
    // head, the start of each frame's own file.
    state->gif = state->copying(
        state->head, [&] { return DGifOpen(state.get(), State::readCallback, &error); });
    // Without a handle, giflib's code arrives through error instead of gif->Error.
    if (state->gif == nullptr) {
        return Error { ErrorCode::ImageDamaged,
            state->name + ": cannot read the GIF header: " + gifReason(error) };
    }
    GifScreen& screen = state->screen;
    screen.width = state->gif->SWidth;
    screen.height = state->gif->SHeight;
    screen.colorResolution = state->gif->SColorResolution;
    screen.backgroundIndex = state->gif->SBackGroundColor;
    screen.globalColorMap = toColorMap(state->gif->SColorMap);
    return GifFrameReader(std::move(state));
}

const GifScreen& GifFrameReader::screen() const
{
    return state_->screen;
}

const std::string& GifFrameReader::name() const
{
    return state_->name;
}

int GifFrameReader::framesRead() const
{
    return state_->framesRead;
}

std::uintmax_t GifFrameReader::bytesRead() const
{
    if (!state_->file)
        return state_->position;
    const long position = std::ftell(state_->file.get());
    // A failing ftell reports 0, and a file that grew since opening reports no more than its size
    // then.
    return position < 0 ? 0 : std::min<std::uintmax_t>(std::uintmax_t(position), state_->size);
}

std::uintmax_t GifFrameReader::size() const
{
    return state_->size;
}

Result<bool> GifFrameReader::hasNext()
{
    State& state = *state_;
    // In this order a stored error wins, and a descriptor already read is not read past.
    if (state.error)
        return *state.error;
    if (state.descriptorPending)
        return true;
    if (state.finished)
        return false;
    return state.advanceToDescriptor();
}

Result<std::optional<GifFrame>> GifFrameReader::next()
{
    return nextFrame(true);
}

Result<std::optional<GifFrame>> GifFrameReader::nextWithoutRaster()
{
    return nextFrame(false);
}

Result<std::optional<GifEncodedFrame>> GifFrameReader::nextEncoded()
{
    GifEncodedFrame encoded;
    // Passing encoded.file makes nextFrame copy the frame's data into a file of its own instead of
    // decoding it.
    auto frame = nextFrame(false, &encoded.file);
    if (!frame)
        return frame.error();
    if (!frame.value())
        return std::optional<GifEncodedFrame> {};
    encoded.frame = std::move(frame.value()).value();
    // nextFrame has already counted this frame, so framesRead is its number from 1.
    encoded.number = state_->framesRead;
    return std::optional<GifEncodedFrame> { std::move(encoded) };
}

Result<std::vector<std::uint8_t>> GifFrameReader::decodeRaster(
    std::span<const std::uint8_t> file, int number, const std::string& name)
{
    auto reader = openBytes(file, name);
    if (!reader)
        return reader.error();
    // Starts the count one short, so the frame read is named by its number in the whole file, in
    // messages as well.
    reader.value().state_->framesRead = number - 1;
    auto frame = reader.value().nextFrame(true);
    if (!frame)
        return frame.error();
    if (!frame.value())
        return reader.value().state_->fail("frame " + std::to_string(number) + " is lost");
    return std::move(frame.value()->raster);
}

Result<void> GifFrameReader::copyRaster(std::vector<std::uint8_t>& file)
{
    State& state = *state_;
    // The frame's own file: the whole file's start, this frame's descriptor, its data as read,
    // then ';', the GIF trailer.
    file = state.head;
    file.insert(file.end(), state.descriptor.begin(), state.descriptor.end());
    if (state.copying(file, [&] { return state.skipRaster(); })) {
        file.push_back(';');
        return {};
    }
    // Data that stops short or breaks off: decoding it as far as it goes fails where next()
    // would, in its words.
    if (auto decoded = decodeRaster(file, state.framesRead + 1, state.name); !decoded)
        state.error = decoded.error();
    return *state.error;
}

Result<std::optional<GifFrame>> GifFrameReader::nextFrame(
    bool decode, std::vector<std::uint8_t>* imageData)
{
    auto more = hasNext();
    if (!more)
        return more.error();
    if (!more.value())
        return std::optional<GifFrame> {};

    State& state = *state_;
    // Cleared first, so a failure below never hands out this descriptor again.
    state.descriptorPending = false;
    const GifImageDesc& descriptor = state.gif->Image;
    GifFrame frame;
    frame.left = descriptor.Left;
    frame.top = descriptor.Top;
    frame.width = descriptor.Width;
    frame.height = descriptor.Height;
    frame.interlaced = descriptor.Interlace;
    frame.localColorMap = toColorMap(descriptor.ColorMap);
    // Cleared after the move, since a moved-from vector's contents are unspecified, and the cap
    // restarts for the next frame.
    frame.extensions = std::move(state.pendingExtensions);
    state.pendingExtensions.clear();
    state.pendingPieces = 0;
    // When several graphic controls come before a frame, the last valid one counts.
    for (const GifExtension& extension : frame.extensions)
        if (extension.function == kGifGraphicControlFunction)
            if (auto control = toGraphicControl(extension))
                frame.graphicControl = control;

    // Refused before any raster is allocated.
    if (auto problem = imageSizeProblem(frame.width, frame.height))
        return state.fail(state.frameName() + " is refused: " + *problem);
    if (imageData == nullptr) {
        // An empty frame still has its data consumed, so the next record is read from the right
        // place.
        auto raster = decode && frame.width > 0 && frame.height > 0 ? state.readRaster(frame)
                                                                    : state.skipRaster();
        if (!raster)
            return raster.error();
    } else if (auto copied = copyRaster(*imageData); !copied) {
        return copied.error();
    }
    // Counted only once the data are consumed, so frameName named this frame throughout.
    ++state.framesRead;
    return std::optional<GifFrame> { std::move(frame) };
}

} // namespace brindlecast::imaging
