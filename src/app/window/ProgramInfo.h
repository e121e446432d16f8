#pragma once

#include <QString>

namespace brindlecast::app
{

// What the program says about itself: in the About box and for --version and --help.

// The version of this build, as "1.0.0".
QString ProgramVersion();
// The licence the program is distributed under, in one sentence.
QString ProgramLicence();
// The libraries in use with their versions, one "name version" a line: Qt as loaded at run
// time, zlib as loaded, giflib and libjpeg-turbo as built with.
QStringList LibraryVersions();
// What --version prints: "brindlecast VERSION", the copyright and the licence, one per line.
QString VersionText();
// What --help prints: the command line's grammar.
QString UsageText();

} // namespace brindlecast::app
