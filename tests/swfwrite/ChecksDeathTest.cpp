/*
 * Checks that breaking a precondition of the writing library ends the process with a message
 * naming the broken condition. Each Violation pairs the condition's exact text with a lambda that
 * breaks it. The test turns that text into a regular expression and expects the lambda to die
 * while printing it.
 */
#include "ByteVectors.h"
#include "swfwrite/ActionGetURL.h"
#include "swfwrite/ButtonCondition.h"
#include "swfwrite/ButtonRecord2.h"
#include "swfwrite/CharacterIds.h"
#include "swfwrite/Color.h"
#include "swfwrite/DefineButton2.h"
#include "swfwrite/DefineShape.h"
#include "swfwrite/DefineUnscaledBitmapShape.h"
#include "swfwrite/EndShapeRecord.h"
#include "swfwrite/ExportAssets.h"
#include "swfwrite/ExportedAsset.h"
#include "swfwrite/FillStyleArray.h"
#include "swfwrite/LineStyleArray.h"
#include "swfwrite/LosslessData.h"
#include "swfwrite/Matrix.h"
#include "swfwrite/Rect.h"
#include "swfwrite/StraightEdgeRecord.h"
#include "swfwrite/StyleChangeRecord.h"
#include "swfwrite/SwfStream.h"
#include "swfwrite/SwfString.h"

#include <functional>
#include <string>

using namespace brindlecast;
using namespace swfwritetest;

namespace
{

// The message a violated check prints: its condition text, then the source position.
std::string CheckMessage(const std::string& conditionText)
{
    // Escapes every regex metacharacter so that the condition text matches literally; for example
    // "(a)" becomes "\(a\)", and "0x01<<size" keeps its "<" unescaped.
    std::string pattern = "check failed: ";
    for (char c : conditionText) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos)
            pattern += '\\';
        pattern += c;
    }
    // After the condition the message gives a source position in parentheses: any text, a colon,
    // then a line number.
    return pattern + " \\(.*:[0-9]+\\)";
}

struct Violation {
    const char* conditionText;
    std::function<void()> run;
};

// Returns a shape whose style arrays are already finished, so that adding a style to it afterwards
// breaks the check "!styleArraysFinished".
DefineShape* FinishedShape()
{
    auto* shape = new DefineShape(1, new Rect(0, 0, 20, 20));
    shape->FinishStyleArrays();
    return shape;
}

} // namespace

TEST(ChecksDeathTest, ViolatedConditionEndsTheProcessNamingIt)
{
    // The threadsafe style re-runs the test binary for each death, so the dying child does not
    // start as a fork of a process that may hold threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Violation violations[] = {
        { "( data <= (0x01<<size) - 1 ) || ( -(S32)(data) <= (0x01<<size) - 1 )",
            [] { SwfStream().PutBits(16, 4); } },
        { "currentDataSize > 0",
            [] {
                // A one-byte array gives a valid pointer, while the length passed is 0.
                static const U8 none[1] = {};
                SwfStream stream;
                stream.AddLargeData(none, 0);
                (void)Contents(stream);
            } },
        { "sign + i <= 32", [] { SwfStream::BitsNeeded(0x80000000, 0); } },
        { "!styleArraysFinished", [] { FinishedShape()->AddSolidFillStyle(new Color(0, 0, 0)); } },
        { "styleArraysFinished",
            [] {
                // No FinishStyleArrays call comes before the shape record, and the check requires
                // one.
                DefineUnscaledBitmapShape(1, new Rect(0, 0, 1, 1))
                    .AddShapeRecord(new EndShapeRecord());
            } },
        { "fillStyle", [] { FillStyleArray().Add(nullptr); } },
        { "lineStyle", [] { LineStyleArray().Add(nullptr); } },
        { "deltaX != 0 || deltaY != 0", [] { StraightEdgeRecord(0, 0); } },
        { "newStyles == 0 && !newFillStyles && !newLineStyles",
            [] { StyleChangeRecord(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr); } },
        { "format <= 5", [] { CompressLosslessData(6, 1, 1, 0, nullptr, "", 1); } },
        { "tableBytes == 0 || colorTable",
            [] { CompressLosslessData(3, 4, 1, 2, nullptr, "abcd", 1); } },
        { "name", [] { ExportedAsset(1, nullptr); } },
        { "matrix && cxform", [] { ButtonRecord2(0, 0, 0, 1, 1, 1, new Matrix(), nullptr); } },
        { "url && target", [] { ActionGetURL(new SwfString("a"), nullptr); } },
        // The record's 16-bit length: 65534 + 1 and 0 + 1 bytes would be 65536.
        { "Holds(url, target)",
            [] {
                const std::string link(65534, 'h');
                ActionGetURL(new SwfString(link.c_str()), new SwfString(""));
            } },
        { "characterIdCounter < 65535",
            [] {
                CharacterIds ids;
                // 65536 takes are one more than the 65535 ids a counter holds (1 to 65535), so the
                // check fires before the loop ends.
                for (int i = 0; i < 65536; ++i)
                    (void)ids.Take();
            } },
        { "assetCount < 65535",
            [] {
                ExportAssets exports;
                // 65536 assets pass the 65535 limit on the asset count.
                for (int i = 0; i < 65536; ++i)
                    exports.AddAsset(new ExportedAsset(1, new SwfString("a")));
            } },
        { "!conditions.empty()",
            [] {
                SwfStream stream;
                // A button with no conditions added is refused when it is written.
                DefineButton2(1, 0).Write(stream);
            } },
    };
    for (const Violation& v : violations) {
        // Every violation runs in this one test, so the trace names which condition a failure
        // belongs to.
        SCOPED_TRACE(v.conditionText);
        EXPECT_DEATH(v.run(), CheckMessage(v.conditionText));
    }
}
