/*
 * Splits the input of one zlib stream into pieces, compresses each one separately and writes them
 * to the file in input order. Take gathers bytes into `pending` and keeps the Adler-32 and length.
 * SubmitPending gives each full piece, with the window before it, to the pool or compresses it at
 * once, and queues a future. WriteFinished writes from the front of that queue. Finish waits for
 * every piece, writes the trailer and then the head over its placeholder.
 */
#include "swfwrite/DeflateSink.h"

#include "swfwrite/CompressionPool.h"
#include "swfwrite/DeflateChunk.h"
#include "swfwrite/OutputFile.h"
#include "swfwrite/WriterCheck.h"

#include <algorithm>
#include <array>
#include <libdeflate.h>
#include <zlib.h>

namespace brindlecast
{
namespace
{

    // Deflate with a 32 KB window at the fastest level (the header's level field is informational).
    constexpr std::array<U8, 2> kZlibHeader { 0x78, 0x01 };

    // A stored block that is not the last: its 3 header bits padded to a byte, then the length and
    // its complement.
    std::array<U8, 5> StoredBlockHeader(std::size_t length)
    {
        // Keeps the low 16 bits, which the constructor's check makes exact; 12 bytes give 00, 0C
        // 00, F3 FF, each field low byte first.
        const auto stored = static_cast<std::uint16_t>(length);
        const auto complement = static_cast<std::uint16_t>(~stored);
        return { 0x00, static_cast<U8>(stored), static_cast<U8>(stored >> 8),
            static_cast<U8>(complement), static_cast<U8>(complement >> 8) };
    }

} // namespace

// chunkBytes is at least 1, or Take would take nothing and loop forever; with an empty file and an
// 8-byte head, headOffset is 2 + 5 = 7.
DeflateSink::DeflateSink(
    OutputFile& file_, std::size_t headLength, CompressionPool* pool_, std::size_t chunkBytes_)
    : file(file_)
    , pool(pool_)
    , chunkBytes(std::max<std::size_t>(chunkBytes_, 1))
    , headOffset(file_.Size() + kZlibHeader.size() + (headLength > 0 ? 5 : 0))
{
    WRITER_CHECK(headLength <= 0xFFFF, "headLength fits one stored block");
    bool ok = file.Write(kZlibHeader.data(), kZlibHeader.size());
    if (headLength > 0) {
        const auto blockHeader = StoredBlockHeader(headLength);
        const std::vector<U8> placeholder(headLength, 0);
        ok = ok && file.Write(blockHeader.data(), blockHeader.size())
            && file.Write(placeholder.data(), placeholder.size());
    }
    failed = !ok;
}

DeflateSink::~DeflateSink() = default;

bool DeflateSink::Write(const U8* data, std::size_t length)
{
    return Take(data, length, false);
}

bool DeflateSink::WriteDeflated(const U8* data, std::size_t length)
{
    return Take(data, length, length >= kMovieStreamSetting.huffmanOnlyFrom);
}

bool DeflateSink::Take(const U8* data, std::size_t length, bool huffmanOnly)
{
    if (failed)
        return false;
    // The checksum and length cover all input after the head, taken before any split, so they are
    // the same for every chunkBytes.
    state.adler = libdeflate_adler32(state.adler, data, length);
    state.length += length;
    while (length > 0) {
        // Each pass fills at most the current piece: with 1 MiB pieces, 0.9 MiB pending and 0.3
        // MiB written, 0.1 MiB ends this piece and 0.2 MiB starts the next.
        const std::size_t taken = std::min(length, chunkBytes - pending.size());
        if (huffmanOnly)
            pendingHuffmanOnly.push_back({ pending.size(), taken });
        pending.insert(pending.end(), data, data + taken);
        data += taken;
        length -= taken;
        if (pending.size() == chunkBytes)
            SubmitPending(false);
    }
    return WriteFinished(false);
}

void DeflateSink::SubmitPending(bool last)
{
    // The piece's input is its window and its own bytes; the next piece's window follows.
    std::vector<U8> input;
    input.reserve(state.window.size() + pending.size());
    input.insert(input.end(), state.window.begin(), state.window.end());
    input.insert(input.end(), pending.begin(), pending.end());
    const std::size_t dictionaryLength = state.window.size();
    // The next window is the last 32 KB of window plus pending, so a piece shorter than 32 KB
    // still passes on older bytes.
    const std::size_t kept = std::min(input.size(), kDeflateWindow);
    state.window.assign(input.end() - static_cast<std::ptrdiff_t>(kept), input.end());
    pending.clear();
    ++piecesSubmitted;

    auto compress = [dictionaryLength, last, stretches = std::move(pendingHuffmanOnly)](
                        const std::vector<U8>& bytes) {
        const std::span<const U8> all(bytes);
        return DeflateChunk(
            all.first(dictionaryLength), all.subspan(dictionaryLength), stretches, last);
    };
    pendingHuffmanOnly.clear();
    // Without threads the piece is compressed now and put in a ready future, so WriteFinished
    // treats both paths alike.
    if (pool == nullptr || pool->Threads() == 0) {
        std::promise<std::vector<U8>> done;
        done.set_value(compress(input));
        compressing.push_back(done.get_future());
        return;
    }
    const std::size_t inputBytes = input.size();
    compressing.push_back(pool->Submit(inputBytes, [&]() -> CompressionPool::Job {
        return [input = std::move(input), compress] { return compress(input); };
    }));
}

bool DeflateSink::WriteFinished(bool wait)
{
    using namespace std::chrono_literals;
    // Futures are only taken from the front, so pieces reach the file in input order even when
    // later ones finish first.
    while (!failed && !compressing.empty()
        && (wait || compressing.front().wait_for(0s) == std::future_status::ready)) {
        const std::vector<U8> bytes = compressing.front().get();
        compressing.pop_front();
        failed = !WritePiece(bytes);
    }
    return !failed;
}

bool DeflateSink::WritePiece(const std::vector<U8>& bytes)
{
    if (!file.Write(bytes.data(), bytes.size()))
        return false;
    ++piecesWritten;
    NoteRewindFileSize();
    return true;
}

void DeflateSink::NoteRewindFileSize()
{
    // The size is recorded when exactly piecesBefore pieces are in the file, which is where Rewind
    // cuts; that can come after later writes.
    if (rewindPoint && !rewindPoint->fileSize && piecesWritten == rewindPoint->piecesBefore)
        rewindPoint->fileSize = file.Size();
}

void DeflateSink::SetRewindPoint()
{
    // Ending the piece here puts the point on a piece boundary, so the saved window is the one the
    // next piece needs.
    if (!pending.empty())
        SubmitPending(false);
    rewindPoint = RewindPoint { state, piecesSubmitted, std::nullopt };
    NoteRewindFileSize();
}

bool DeflateSink::Rewind()
{
    WRITER_CHECK(rewindPoint.has_value(), "SetRewindPoint before Rewind");
    // The pieces after the point still compressing are written first, then cut off with the rest.
    if (!WriteFinished(true) || !file.CutTo(*rewindPoint->fileSize))
        return !(failed = true);
    // Restoring the saved State brings back the checksum, length and window from the point.
    state = rewindPoint->state;
    pending.clear();
    pendingHuffmanOnly.clear();
    piecesSubmitted = piecesWritten = rewindPoint->piecesBefore;
    return true;
}

bool DeflateSink::Finish(std::span<const U8> head)
{
    if (failed)
        return false;
    SubmitPending(true);
    if (!WriteFinished(true))
        return false;
    const uLong headAdler = adler32(1, head.data(), static_cast<uInt>(head.size()));
    // The head is only known now, so its checksum is combined with the rest's, then written most
    // significant byte first.
    const uLong adler = adler32_combine(headAdler, state.adler, static_cast<z_off_t>(state.length));
    const std::array<U8, 4> trailer { static_cast<U8>(adler >> 24), static_cast<U8>(adler >> 16),
        static_cast<U8>(adler >> 8), static_cast<U8>(adler) };
    failed = !file.Write(trailer.data(), trailer.size())
        || (!head.empty() && !file.WriteAt(headOffset, head.data(), head.size()));
    return !failed;
}

} // namespace brindlecast
