/*
 * Tests the button writers: DefineButton2 with its ButtonRecord2 state records and ButtonCondition
 * action lists, and the ActionGetURL action those lists carry. The helpers allocate records,
 * conditions and actions with new and pass them to AddButtonRecord, AddActionCondition and
 * AddActionRecord, while a record written on its own is wrapped in unique_ptr. WireForms compares
 * written bytes with fixed vectors through CheckVectors, and the other tests pin the condition
 * flag bits and the size limit of GetURL strings.
 */
#include "ByteVectors.h"
#include "swfwrite/ActionGetURL.h"
#include "swfwrite/ButtonCondition.h"
#include "swfwrite/ButtonRecord2.h"
#include "swfwrite/ColorTransformWithAlpha.h"
#include "swfwrite/DefineButton2.h"
#include "swfwrite/Matrix.h"
#include "swfwrite/SwfStream.h"
#include "swfwrite/SwfString.h"

#include <memory>

using namespace brindlecast;
using namespace swfwritetest;

namespace
{

// One state of the link button: identity matrix, the invisible colour transform, layer 1.
ButtonRecord2* StateRecord(U8 hit, U8 down, U8 over, U8 up, U16 characterId)
{
    return new ButtonRecord2(hit, down, over, up, characterId, 1, new Matrix(),
        new ColorTransformWithAlpha(1, 0, 0, 0, 0, 0, 0, 0, 0, 0));
}

ButtonCondition* Condition(U16 code, const char* url, const char* target)
{
    // Each condition gets one event code and one GetURL action for url and target.
    auto* condition = new ButtonCondition();
    condition->AddCondition(code);
    condition->AddActionRecord(new ActionGetURL(new SwfString(url), new SwfString(target)));
    return condition;
}

// Id 5, push button, characters 1 to 4 for up, over, down and hit test, then the conditions.
void WriteLinkButton(SwfStream& stream, std::initializer_list<ButtonCondition*> conditions)
{
    DefineButton2 button(5, 0);
    button.AddButtonRecord(StateRecord(0, 0, 0, 1, 1));
    button.AddButtonRecord(StateRecord(0, 0, 1, 0, 2));
    button.AddButtonRecord(StateRecord(0, 1, 0, 0, 3));
    button.AddButtonRecord(StateRecord(1, 0, 0, 0, 4));
    // Conditions are added in the given order, which matters because the two-condition vector
    // expects the first to be size-prefixed.
    for (ButtonCondition* condition : conditions)
        button.AddActionCondition(condition);
    button.Write(stream);
}

// Expected bytes of the four state records written by WriteLinkButton, shared by both button
// vectors.
const Bytes kLinkButtonRecords = hexBytes("01 01 00 01 00 00 44 00 02 02 00 01 00 00 44 00"
                                          "04 03 00 01 00 00 44 00 08 04 00 01 00 00 44 00 00");
// Expected bytes for Condition(6, "a.html", "_blank") when it is the last condition.
const Bytes kReleaseOpensPage
    = hexBytes("00 00 08 00 83 0E 00 61 2E 68 74 6D 6C 00 5F 62 6C 61 6E 6B 00 00");

Bytes FlagsOf(std::initializer_list<U16> codes)
{
    // A condition with codes but no actions, so the flag bytes depend only on the codes.
    ButtonCondition condition;
    for (U16 code : codes)
        condition.AddCondition(code);
    SwfStream stream;
    // Written with the second argument true; bytes 2 and 3, the flag bytes, are kept and the
    // leading two dropped.
    condition.Write(stream, true);
    const Bytes bytes = Contents(stream);
    return Bytes(bytes.begin() + 2, bytes.begin() + 4);
}

} // namespace

TEST(Buttons, WireForms)
{
    CheckVectors({
        { "up-state record",
            [](auto& s) { std::unique_ptr<ButtonRecord2>(StateRecord(0, 0, 0, 1, 1))->Write(s); },
            hexBytes("01 01 00 01 00 00 44 00") },
        { "get URL",
            [](auto& s) {
                ActionGetURL(new SwfString("a.html"), new SwfString("_blank")).Write(s);
            },
            hexBytes("83 0E 00 61 2E 68 74 6D 6C 00 5F 62 6C 61 6E 6B 00") },
        { "get URL with an empty target",
            [](auto& s) { ActionGetURL(new SwfString("x"), new SwfString("")).Write(s); },
            hexBytes("83 03 00 78 00 00") },
        { "link button with one condition",
            [](auto& s) { WriteLinkButton(s, { Condition(6, "a.html", "_blank") }); },
            concat({ hexBytes("BC 08 05 00 00 23 00"), kLinkButtonRecords, kReleaseOpensPage }) },
        // 71-byte body: the long header.
        { "two conditions, the first size-prefixed",
            [](auto& s) {
                WriteLinkButton(s, { Condition(2, "x", ""), Condition(6, "a.html", "_blank") });
            },
            concat({ hexBytes("BF 08 47 00 00 00 05 00 00 23 00"), kLinkButtonRecords,
                hexBytes("0B 00 80 00 83 03 00 78 00 00 00"), kReleaseOpensPage }) },
    });
}

TEST(Buttons, ConditionCodesSetTheirFlagOnce)
{
    struct Case {
        const char* name;
        std::initializer_list<U16> codes;
        Bytes flags;
    };
    const Case cases[] = {
        { "code 0 and 10 change nothing", { 0, 10 }, hexBytes("00 00") },
        { "release over the button, twice", { 6, 6 }, hexBytes("08 00") },
        { "highest and lowest events", { 1, 9 }, hexBytes("01 01") },
        { "pressed outside and back", { 3, 4, 5 }, hexBytes("70 00") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(sameBytes(FlagsOf(c.codes), c.flags));
    }
}

TEST(Buttons, GetUrlHoldsLinkAndTargetUpTo65535BytesWithTheirZeros)
{
    // The limit is on the sum: link plus target plus their two terminating zeros must be at most
    // 65535, so 30000 + 35533 + 2 = 65535 passes and one more byte fails.
    EXPECT_TRUE(ActionGetURL::Holds(65533, 0));
    EXPECT_TRUE(ActionGetURL::Holds(0, 65533));
    EXPECT_TRUE(ActionGetURL::Holds(30000, 35533));
    EXPECT_FALSE(ActionGetURL::Holds(65534, 0));
    EXPECT_FALSE(ActionGetURL::Holds(30000, 35534));
    // A size near 2 to the 40th must be refused too.
    EXPECT_FALSE(ActionGetURL::Holds(std::size_t { 1 } << 40, 0));

    const std::string link(65533, 'h');
    SwfStream stream;
    ActionGetURL(new SwfString(link.c_str()), new SwfString("")).Write(stream);
    const Bytes bytes = Contents(stream);
    // 3 header bytes, then 65533 link bytes, the link's zero and the empty target's zero, 65535 in
    // all.
    ASSERT_EQ(bytes.size(), 3u + 65535u);
    // The two length bytes after the action code carry the 65535 maximum.
    EXPECT_TRUE(sameBytes(Bytes(bytes.begin(), bytes.begin() + 3), hexBytes("83 FF FF")));
}
