#pragma once

#include <string_view>

namespace brindlecast
{

// Every failure the core reports, each with its text: the words for the kind of failure, as
// strerror gives them for a system error. The validation texts are the messages shown as they
// stand.
#define BRINDLECAST_ERROR_CODES(X)                                                                 \
    X(FileNotOpened, "cannot open the file")                                                       \
    X(FileTooLarge, "the file is too large")                                                       \
    X(FileNotRead, "cannot read the file")                                                         \
    X(FileNotWritten, "cannot write the file")                                                     \
    X(FileIsAnInput, "a run never writes over what it reads")                                      \
    X(TooFewDescriptors, "too few file descriptors")                                               \
    X(OutOfMemory, "out of memory")                                                                \
    X(ImageDamaged, "the image cannot be decoded")                                                 \
    X(ImageRefused, "the image exceeds the limits")                                                \
    X(ImageUnsupported, "the kind of image is not supported")                                      \
    X(ImageNotWritten, "the image cannot be encoded")                                              \
    X(MovieDamaged, "the movie cannot be read")                                                    \
    X(ProjectRefused, "the file is not a project file")                                            \
    X(NoImages, "Please add Images.")                                                              \
    X(NoOutputName, "Please specify an Output name")                                               \
    X(NoFrameRate, "Please specify a Frame Rate")                                                  \
    X(NoImageDelay, "Please specify an Image Delay")                                               \
    X(LinkTooLong, "Please specify a shorter Link and Target")

enum class ErrorCode {
#define BRINDLECAST_ERROR_ENUM(name, text) name,
    BRINDLECAST_ERROR_CODES(BRINDLECAST_ERROR_ENUM)
#undef BRINDLECAST_ERROR_ENUM
};

// The code's text from the table above.
std::string_view ErrorText(ErrorCode code);

} // namespace brindlecast
