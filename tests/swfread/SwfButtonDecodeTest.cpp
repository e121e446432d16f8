/*
 * Checks how DefineButton2 tags decode into buttons: the id, the menu flag, the action offset, the
 * state records and the conditions with their actions. The link button is built field by field and
 * also given as bytes. Variants of it, with an extra condition, with no conditions, and a menu
 * button with no records, must decode to matching structs. Broken bodies must fail with messages
 * naming the fault. kStateRecords and kClickOpensPage are shared by several bodies in the two
 * tests.
 */
#include "SwfTestBytes.h"
#include "swfread/SwfTagDecoders.h"

#include <gtest/gtest.h>

namespace brindlecast::swfread::test
{
namespace
{

    // The four state records of the link button: characters 1 to 4 on layer 1, each invisible.
    const char* const kStateRecords = "01 01 00 01 00 00 44 00 02 02 00 01 00 00 44 00 "
                                      "04 03 00 01 00 00 44 00 08 04 00 01 00 00 44 00 00";
    // One condition with a get-URL action, laid out for "a.html" and "_blank" as getUrl in
    // linkButton expects; it follows kStateRecords in several bodies.
    const char* const kClickOpensPage
        = "00 00 08 00 83 0E 00 61 2E 68 74 6D 6C 00 5F 62 6C 61 6E 6B 00 00";

    // The state flags follow the character id: 1 up, 2 over, 3 down, 4 hit test, as in
    // kStateRecords.
    SwfButtonRecord stateRecord(uint16_t characterId)
    {
        SwfButtonRecord record;
        record.hitTest = characterId == 4;
        record.down = characterId == 3;
        record.over = characterId == 2;
        record.up = characterId == 1;
        record.characterId = characterId;
        record.layer = 1;
        // Players read 44 00 as four multiply terms of 0 and no add terms.
        record.colorTransform.hasMult = true;
        record.colorTransform.bits = 1;
        record.colorTransform.redMult = record.colorTransform.greenMult = 0;
        record.colorTransform.blueMult = record.colorTransform.alphaMult = 0;
        return record;
    }

    // Action code 0x83 with its raw data kept next to the parsed url and target, so the decoder
    // must fill in both.
    SwfAction getUrl(const char* url, const char* target, Bytes data)
    {
        return { 0x83, std::move(data), SwfGetUrl { url, target } };
    }

    // 0x23 is 35: the 2-byte offset field plus the 33 bytes of kStateRecords (four 8-byte records
    // and an end byte). The menu button's 3 is the same sum with no records, and an offset of 4
    // lands inside the records.
    SwfButton linkButton()
    {
        SwfButton button;
        button.id = 5;
        button.actionOffset = 0x23;
        button.records = { stateRecord(1), stateRecord(2), stateRecord(3), stateRecord(4) };
        button.conditions = { { 0x0008,
            { getUrl(
                "a.html", "_blank", hexBytes("61 2E 68 74 6D 6C 00 5F 62 6C 61 6E 6B 00")) } } };
        return button;
    }

    TEST(SwfButtonDecode, DecodesButtonsFieldByField)
    {
        // The inserted condition comes first in the body, so the decoder must keep the conditions
        // in order.
        SwfButton twoConditions = linkButton();
        twoConditions.conditions.insert(twoConditions.conditions.begin(),
            { 0x0080, { getUrl("x", "", hexBytes("78 00 00")) } });
        SwfButton noConditions = linkButton();
        noConditions.actionOffset = 0;
        noConditions.conditions.clear();
        SwfButton menu;
        menu.id = 9;
        menu.trackAsMenu = true;
        menu.actionOffset = 3;
        // Code 0x07 is below 0x80, so the action has no length field and no data, and nothing is
        // parsed from it.
        menu.conditions = { { 0x0001, { { 0x07, {}, {} } } } }; // an action without data

        const struct {
            const char* name;
            SwfTag tag;
            const SwfButton& want;
        } cases[] = {
            { "link button",
                tagOf(std::string("BC 08 05 00 00 23 00 ") + kStateRecords + " " + kClickOpensPage),
                linkButton() },
            { "two conditions",
                tagWithBody(TagCode::DefineButton2,
                    concat({ hexBytes("05 00 00 23 00"), hexBytes(kStateRecords),
                        hexBytes("0B 00 80 00 83 03 00 78 00 00 00"), hexBytes(kClickOpensPage) })),
                twoConditions },
            { "no conditions",
                tagWithBody(TagCode::DefineButton2,
                    concat({ hexBytes("05 00 00 00 00"), hexBytes(kStateRecords) })),
                noConditions },
            { "menu button, no records",
                tagWithBody(
                    TagCode::DefineButton2, hexBytes("09 00 01 03 00 00 00 00 01 00 07 00")),
                menu },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const auto button = decodeButton(c.tag);
            ASSERT_TRUE(button) << button.error().detail;
            // Whole-struct equality covers the records, the colour transforms, the conditions and
            // the actions at once.
            EXPECT_EQ(button.value(), c.want);
        }
    }

    TEST(SwfButtonDecode, RejectsBrokenButtons)
    {
        // Builds a DefineButton2 tag from a hex body and returns the error detail; the body must
        // fail to decode, since error() is read without checking.
        const auto button = [](const std::string& body) {
            return decodeButton(tagWithBody(TagCode::DefineButton2, hexBytes(body))).error().detail;
        };
        const std::string records = kStateRecords;
        const struct {
            const char* name;
            std::string error;
            const char* want;
        } cases[] = {
            { "records without their end", button("05 00 00 00 00 01 01 00 01 00 00 44 00"),
                "a record runs past the end of the tag" },
            { "action offset into the records",
                button("05 00 00 04 00 " + records + " " + kClickOpensPage),
                "the action offset 4 points into the button records" },
            { "action offset past the tag", button("05 00 00 40 00 " + records),
                "an offset points past the end of the tag" },
            { "condition longer than its size",
                button("05 00 00 23 00 " + records + " 05 00 80 00 83 03 00 78 00 00 00 "
                    + kClickOpensPage),
                "a button condition is longer than its size field of 5 says" },
            { "actions without their end", button("05 00 00 03 00 00 00 00 08 00 07"),
                "a record runs past the end of the tag" },
            { "action data past the tag", button("05 00 00 03 00 00 00 00 08 00 83 10 00 61 00"),
                "a record runs past the end of the tag" },
            { "get-URL without a target", button("05 00 00 03 00 00 00 00 08 00 83 02 00 61 00 00"),
                "a string has no terminating zero byte before the end of the get-URL action" },
            { "byte after the last condition", button("05 00 00 03 00 00 00 00 08 00 00 00"),
                "1 bytes are left over" },
        };
        // Each message is matched by substring, so the case names keep a failing check readable.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_TRUE(contains(c.error, c.want));
        }
    }

} // namespace
} // namespace brindlecast::swfread::test
