/*
 * Turns texts that the non-Qt core hands the window into the user's language. The table is marked
 * with QT_TRANSLATE_NOOP under the context CoreTexts only so that the translation tools pick its
 * strings up, and it is never read at run time. CoreText looks a text up in that same context.
 * When no translation differs from the text, it converts the core's original bytes through
 * PathText instead of reading them as UTF-8.
 */
#include "app/window/CoreTexts.h"

#include "app/paths/PathText.h"

#include <QCoreApplication>

namespace brindlecast::app
{
namespace
{
    // The core's texts the window shows, for the translation tools: they find them here, since
    // the core is no Qt code. The captions of the image information, the packing modes, the
    // status texts of a run, the validation messages.
    [[maybe_unused]] const char* const kTranslatedTexts[] = {
        QT_TRANSLATE_NOOP("CoreTexts", "File Name: "),
        QT_TRANSLATE_NOOP("CoreTexts", "File Size: "),
        QT_TRANSLATE_NOOP("CoreTexts", "Width: "),
        QT_TRANSLATE_NOOP("CoreTexts", "Height:"),
        QT_TRANSLATE_NOOP("CoreTexts", "Frames :"),
        QT_TRANSLATE_NOOP("CoreTexts", "Loop Count :"),
        QT_TRANSLATE_NOOP("CoreTexts", "Bits per Pixel :"),
        QT_TRANSLATE_NOOP("CoreTexts", "Color Resolution :"),
        QT_TRANSLATE_NOOP("CoreTexts", "Gif Version :"),
        QT_TRANSLATE_NOOP("CoreTexts", "Reduction Bits :"),
        QT_TRANSLATE_NOOP("CoreTexts", "Transparency :"),
        QT_TRANSLATE_NOOP("CoreTexts", "Compression :"),
        QT_TRANSLATE_NOOP("CoreTexts", "Color Reduction :"),
        QT_TRANSLATE_NOOP("CoreTexts", "Background Color :"),
        QT_TRANSLATE_NOOP("CoreTexts", "Dither Mode :"),
        QT_TRANSLATE_NOOP("CoreTexts", "Comp. Quality : "),
        QT_TRANSLATE_NOOP("CoreTexts", "Gray Scale :"),
        QT_TRANSLATE_NOOP("CoreTexts", "Performance :"),
        QT_TRANSLATE_NOOP("CoreTexts", "Pixel Format :"),
        QT_TRANSLATE_NOOP("CoreTexts", "Progressive Disp. :"),
        QT_TRANSLATE_NOOP("CoreTexts", "Progressive Enc. :"),
        QT_TRANSLATE_NOOP("CoreTexts", "Scale :"),
        QT_TRANSLATE_NOOP("CoreTexts", "Smoothing :"),
        QT_TRANSLATE_NOOP("CoreTexts", "Bit Depth :"),
        QT_TRANSLATE_NOOP("CoreTexts", "Color Type :"),
        QT_TRANSLATE_NOOP("CoreTexts", "Interlace :"),
        QT_TRANSLATE_NOOP("CoreTexts", "Gamma :"),
        QT_TRANSLATE_NOOP("CoreTexts", "ICC Profile :"),
        QT_TRANSLATE_NOOP("CoreTexts", "All Gifs in 1 SWF"),
        QT_TRANSLATE_NOOP("CoreTexts", "1 SWF For each Gif"),
        QT_TRANSLATE_NOOP("CoreTexts", "SWF Image Library"),
        QT_TRANSLATE_NOOP("CoreTexts", "Idle."),
        QT_TRANSLATE_NOOP("CoreTexts", "Automation on progress."),
        QT_TRANSLATE_NOOP("CoreTexts", "Please add Images."),
        QT_TRANSLATE_NOOP("CoreTexts", "Please specify an Output name"),
        QT_TRANSLATE_NOOP("CoreTexts", "Please specify a Frame Rate"),
        QT_TRANSLATE_NOOP("CoreTexts", "Please specify an Image Delay"),
        QT_TRANSLATE_NOOP("CoreTexts", "Please specify a shorter Link and Target"),
    };
} // namespace

QString CoreText(const std::string& text)
{
    // The lookup key is the core's English text itself, so it must match a table entry exactly,
    // spacing and colons included: "Height:" has no space after the colon, while "Width: " has
    // one.
    const QString translated = QCoreApplication::translate("CoreTexts", text.c_str());
    // A result equal to the UTF-8 reading of the text counts as no translation, which is also what
    // translate returns when nothing is found; the shown text then comes from PathText, so its
    // byte handling applies.
    return translated == QString::fromUtf8(text) ? PathText(text) : translated;
}

} // namespace brindlecast::app
