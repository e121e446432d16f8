/*
 * Helpers the movie tests share. TempFolder methods write fixture images and return their full
 * paths. readMovie parses a written SWF and records a test failure instead of stopping. tagSummary
 * renders each tag as a short phrase, so a whole movie can be compared as a vector of strings.
 */
#include "MovieTestSupport.h"

#include "swfread/SwfTagDecoders.h"

#include <gtest/gtest.h>

using namespace brindlecast;

void TempFolder::moveMoviesInto(const std::string& into) const
{
    // create_directory does nothing if the folder already exists. Only .swf files directly in the
    // folder are moved, by rename.
    std::filesystem::create_directory(path() / into);
    for (const auto& entry : std::filesystem::directory_iterator(path()))
        if (entry.path().extension() == ".swf")
            std::filesystem::rename(entry.path(), path() / into / entry.path().filename());
}

std::string TempFolder::writeGif(const std::string& name, const fixtures::GifFixture& gif) const
{
    fixtures::writeGif(*this / name, gif);
    return file(name);
}

std::string TempFolder::writeJpeg(
    const std::string& name, const std::vector<std::uint8_t>& jpeg) const
{
    const auto error = fixtures::writeJpegFile(*this / name, jpeg);
    // The writer returns an empty string on success and its error text otherwise.
    EXPECT_EQ(error, "");
    return file(name);
}

swfread::SwfMovie readMovie(const std::string& path)
{
    auto movie = swfread::readSwfFile(path);
    EXPECT_TRUE(movie.ok()) << movie.error().detail;
    // On a read error the failure is recorded and an empty movie is returned, so the caller's
    // comparisons fail instead of crashing.
    return movie.ok() ? std::move(movie).value() : swfread::SwfMovie {};
}

namespace
{

template <typename Result> auto decoded(Result result)
{
    EXPECT_TRUE(result.ok()) << result.error().detail;
    return std::move(result).value();
}

std::string describe(const swfread::SwfTag& tag)
{
    using namespace swfread;
    const auto id = [&] {
        // The character id is the first two body bytes, little-endian: 0x02 0x00 shows as 2. A
        // body shorter than two bytes shows -1.
        return std::to_string(tag.body.size() >= 2 ? tag.body[0] | tag.body[1] << 8 : -1);
    };
    switch (tag.code) {
    case TagCode::End:
        return "end";
    case TagCode::ShowFrame:
        return "show";
    case TagCode::SetBackgroundColor:
        return "background";
    case TagCode::DefineBitsJPEG2:
        return "jpeg " + id();
    case TagCode::DefineBitsLossless2:
        return "lossless " + id();
    case TagCode::DefineShape:
        return "shape " + id();
    case TagCode::DefineButton2:
        return "button " + id();
    case TagCode::PlaceObject2: {
        const auto place = decoded(decodePlaceObject(tag));
        // A placement without a character id shows as 0.
        return "place " + std::to_string(place.characterId.value_or(0)) + " at "
            + std::to_string(place.depth);
    }
    case TagCode::RemoveObject: {
        const auto remove = decoded(decodeRemoveObject(tag));
        return "remove " + std::to_string(remove.characterId) + " at "
            + std::to_string(remove.depth);
    }
    case TagCode::ExportAssets: {
        std::string text = "export";
        for (const auto& asset : decoded(decodeExportAssets(tag)))
            text += " " + std::to_string(asset.characterId) + ":" + asset.name;
        return text;
    }
    default:
        // Any other tag shows as "tag" followed by its code's text from CodeText.
        return "tag " + CodeText(tag.code);
    }
}

} // namespace

std::vector<std::string> tagSummary(const swfread::SwfMovie& movie)
{
    std::vector<std::string> summary;
    for (const auto& tag : movie.tags)
        summary.push_back(describe(tag));
    return summary;
}

// n "show" entries, for building expected summaries with operator+.
std::vector<std::string> shows(int n)
{
    return std::vector<std::string>(static_cast<std::size_t>(n), "show");
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
