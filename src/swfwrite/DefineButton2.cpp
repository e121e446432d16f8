/*
 * Writes a button tag: the id and menu flag, the button records with an end byte, an offset to the
 * actions, then each condition, with only the last one marked as such.
 */
#include "swfwrite/DefineButton2.h"

#include "swfwrite/ButtonCondition.h"
#include "swfwrite/ButtonRecord2.h"
#include "swfwrite/SwfStream.h"
#include "swfwrite/WriterCheck.h"

namespace brindlecast
{

DefineButton2::DefineButton2(U16 characterId, U8 trackAsMenu_)
    : DefinitionTag(characterId)
    , trackAsMenu(trackAsMenu_)
{
}

DefineButton2::~DefineButton2() = default;

void DefineButton2::AddButtonRecord(ButtonRecord2* record)
{
    buttonRecords.emplace_back(record);
}

void DefineButton2::AddActionCondition(ButtonCondition* condition)
{
    conditions.emplace_back(condition);
}

void DefineButton2::Write(SwfStream& stream)
{
    WRITER_CHECK(!conditions.empty(), "!conditions.empty()");
    SwfStream body;
    body.PutU16(CharacterId());
    body.PutU8(trackAsMenu);

    SwfStream records;
    for (const auto& record : buttonRecords)
        record->Write(records);
    records.PutU8(0); // end of records
    // The offset counts its own two bytes: a 21-byte records stream gives 23.
    body.PutU16(records.ByteSize() + 2); // action offset, from this field to the first condition
    body.AppendStream(records);

    for (std::size_t i = 0; i < conditions.size(); ++i)
        conditions[i]->Write(body, i + 1 == conditions.size());
    stream.PutTag(TagCode::DefineButton2, body.ByteSize(), &body);
}

} // namespace brindlecast
