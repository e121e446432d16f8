#pragma once

#include "swfwrite/ActionRecord.h"

#include <cstddef>
#include <memory>

namespace brindlecast
{

class SwfStream;
class SwfString;

// Opens a web address in a browser window (action 0x83). Both strings are required and owned;
// an empty target is written as a single zero byte.
class ActionGetURL : public ActionRecord
{
public:
    // Whether the record's 16-bit length holds both strings with their terminating zeros;
    // building a record that does not is a programming error.
    static bool Holds(std::size_t urlBytes, std::size_t targetBytes);

    ActionGetURL(SwfString* url, SwfString* target);
    ~ActionGetURL() override;
    void Write(SwfStream& stream) const override;

private:
    std::unique_ptr<SwfString> url;
    std::unique_ptr<SwfString> target;
};

} // namespace brindlecast
