#pragma once

#include "app/dialogs/Dialogs.h"

#include <string>

namespace brindlecast::app
{

// Whether the project has a file of its own: a name that is neither blank nor "untitled.imx"
// in any case, blanks around it aside.
bool HasProjectFile(const std::string& name);

// The chosen name with ".imx" appended when its file name part has no extension.
QString WithProjectExtension(const QString& path);

// The project open or save dialog: the project filter, its first entry selected, "imx" as the
// default extension.
FileDialogRequest ProjectFileDialog(const QString& caption);

} // namespace brindlecast::app
