#pragma once

namespace brindlecast
{

class SwfStream;

// A tag of a movie. Construction computes everything the tag needs; Write only serialises the
// complete tag, header included, so saving never changes the object.
class Tag
{
public:
    virtual ~Tag() = default;
    virtual void Write(SwfStream& stream) = 0;
    virtual bool IsShowFrame() { return false; }
    // False while data the tag writes is still being made elsewhere (a bitmap compressed on
    // another thread): Write would wait for it.
    virtual bool IsReady() { return true; }
};

} // namespace brindlecast
