#pragma once

#include <cstddef>
#include <memory>

namespace brindlecast
{

class FString;
class FSWFStream;

// Abstract action record.
class FActionRecord
{
public:
    virtual ~FActionRecord() = default;
    virtual void Write(FSWFStream& stream) const = 0;
};

// Opens a web address in a browser window (action 0x83). Both strings are required and owned;
// an empty target is written as a single zero byte.
class FActionGetURL : public FActionRecord
{
public:
    // Whether the record's 16-bit length holds both strings with their terminating zeros;
    // building a record that does not is a programming error.
    static bool Holds(std::size_t urlBytes, std::size_t targetBytes);

    FActionGetURL(FString* url, FString* target);
    ~FActionGetURL() override;
    void Write(FSWFStream& stream) const override;

private:
    std::unique_ptr<FString> url;
    std::unique_ptr<FString> target;
};

} // namespace brindlecast
