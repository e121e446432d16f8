#pragma once

#include <string>

namespace brindlecast::app
{

// The folder, ending in "/", that a bare or relative output name of a run is taken from: the
// folder of `projectFile`, or for a project without a file (empty) the user's documents
// folder, else the home folder. Never the program's folder, which an installed program may
// not write.
std::string OutputFolderOf(const std::string& projectFile);

} // namespace brindlecast::app
