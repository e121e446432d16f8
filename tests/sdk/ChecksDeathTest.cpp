/*
 * Checks that each broken precondition in the SDK ends the process with a message naming the
 * broken condition. Each Violation pairs a condition's source text with a lambda that breaks it.
 * The test runs every lambda under EXPECT_DEATH and matches the output against a pattern that
 * CheckMessage builds from that text. Some lambdas first build the state a check guards against,
 * such as a shape with its style arrays finished, or 65536 calls against a 65535 bound.
 */
#include "ByteVectors.h"
#include "sdk/FActionCondition.h"
#include "sdk/FActions.h"
#include "sdk/FButtonRecord2.h"
#include "sdk/FCTExportAssets.h"
#include "sdk/FColor.h"
#include "sdk/FDT.h"
#include "sdk/FDTDefineButton2.h"
#include "sdk/FDTDefineShape.h"
#include "sdk/FDTDefineShapeZell.h"
#include "sdk/FFillStyles.h"
#include "sdk/FLosslessData.h"
#include "sdk/FMatrix.h"
#include "sdk/FRect.h"
#include "sdk/FSWFStream.h"
#include "sdk/FShapeRecords.h"
#include "sdk/FString.h"
#include "sdk/FStyleArrays.h"

#include <functional>
#include <string>

using namespace brindlecast;
using namespace sdktest;

namespace
{

// The message a violated check prints: its condition text, then the source position.
std::string CheckMessage(const std::string& conditionText)
{
    // Regex metacharacters are escaped so the condition matches literally: "sign + i <= 32"
    // becomes "check failed: sign \+ i <= 32 \(.*:[0-9]+\)", and the tail accepts any file name
    // and line number.
    std::string pattern = "check failed: ";
    for (char c : conditionText) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern + " \\(.*:[0-9]+\\)";
}

// One row of the table: the exact condition text the check prints, and code that must end the
// process on it.
struct Violation {
    const char* conditionText;
    std::function<void()> run;
};

// A definition tag that never sets an id, so asking it for its character id reaches the check
// whose text is "0".
class DefinitionWithoutId : public FDT
{
};

// A shape whose style arrays are already finished, so adding a fill style afterwards breaks
// "!styleArraysFinished".
FDTDefineShape* FinishedShape()
{
    auto* shape = new FDTDefineShape(new FRect(0, 0, 20, 20));
    shape->FinishStyleArrays();
    return shape;
}

} // namespace

TEST(ChecksDeathTest, ViolatedConditionEndsTheProcessNamingIt)
{
    // The threadsafe style re-executes the test binary for each death check instead of forking the
    // current process as it stands.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Violation violations[] = {
        { "( data <= (0x01<<size) - 1 ) || ( -(S32)(data) <= (0x01<<size) - 1 )",
            [] { FSWFStream().PutBits(16, 4); } },
        { "currentDataSize > 0",
            [] {
                // A one-element array gives a valid pointer, and the size of 0 passed with it is
                // what breaks "currentDataSize > 0".
                static const U8 none[1] = {};
                FSWFStream stream;
                stream.AddLargeData(none, 0);
                (void)Contents(stream);
            } },
        { "sign + i <= 32", [] { FSWFStream::BitsNeeded(0x80000000, 0); } },
        { "0", [] { DefinitionWithoutId().CharacterId(); } },
        { "!styleArraysFinished", [] { FinishedShape()->AddSolidFillStyle(new FColor(0, 0, 0)); } },
        { "styleArraysFinished",
            [] { FDTDefineShapeZell(new FRect(0, 0, 1, 1)).AddShapeRecord(new FShapeRecEnd()); } },
        { "fillStyle", [] { FFillStyleArray().Add(nullptr); } },
        { "lineStyle", [] { FLineStyleArray().Add(nullptr); } },
        { "deltaX != 0 || deltaY != 0", [] { FShapeRecEdgeStraight(0, 0); } },
        { "newStyles == 0 && !newFillStyles && !newLineStyles",
            [] { FShapeRecChange(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr); } },
        { "format <= 5", [] { FCompressLosslessData(6, 1, 1, 0, nullptr, "", 1); } },
        { "tableBytes == 0 || colorTable",
            [] { FCompressLosslessData(3, 4, 1, 2, nullptr, "abcd", 1); } },
        { "name", [] { FCTAssetItem(1, nullptr); } },
        { "matrix && cxform", [] { FButtonRecord2(0, 0, 0, 1, 1, 1, new FMatrix(), nullptr); } },
        { "url && target", [] { FActionGetURL(new FString("a"), nullptr); } },
        // The record's 16-bit length: 65534 + 1 and 0 + 1 bytes would be 65536.
        { "Holds(url, target)",
            [] {
                const std::string link(65534, 'h');
                FActionGetURL(new FString(link.c_str()), new FString(""));
            } },
        { "characterIdCounter < 65535",
            [] {
                // The counter is reset first, so the 65536 calls in a row pass the 65535 bound
                // whatever ids earlier tests used.
                ResetCharacterIds();
                for (int i = 0; i < 65536; ++i)
                    NextCharacterId();
            } },
        { "assetCount < 65535",
            [] {
                // The asset count is kept per tag, so a fresh tag and 65536 additions cross the
                // 65535 bound.
                FCTExportAssets exports;
                for (int i = 0; i < 65536; ++i)
                    exports.AddAsset(new FCTAssetItem(1, new FString("a")));
            } },
        { "!conditions.empty()",
            [] {
                FSWFStream stream;
                // A button given no conditions breaks "!conditions.empty()" when written, not when
                // built.
                FDTDefineButton2(0).Write(stream);
            } },
    };
    for (const Violation& v : violations) {
        SCOPED_TRACE(v.conditionText);
        // SCOPED_TRACE names the row in any failure, since all rows run in the same test.
        EXPECT_DEATH(v.run(), CheckMessage(v.conditionText));
    }
}
