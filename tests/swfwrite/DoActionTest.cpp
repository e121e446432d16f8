// Frame actions: the stop that ends a movie on its last frame.
#include "swfwrite/DoAction.h"

#include "ByteVectors.h"

using namespace brindlecast;
using namespace swfwritetest;

TEST(DoAction, WireForms)
{
    CheckVectors({
        // Code 12 and length 2 in the short header: 12 << 6 | 2 = 0x0302.
        { "stop", [](auto& s) { DoAction({ kActionStop }).Write(s); }, hexBytes("02 03 07 00") },
        { "no action, only the end flag", [](auto& s) { DoAction({}).Write(s); },
            hexBytes("01 03 00") },
        { "stop, then play (0x06)",
            [](auto& s) {
                DoAction({ kActionStop, 0x06 }).Write(s);
            },
            hexBytes("03 03 07 06 00") },
    });
}
