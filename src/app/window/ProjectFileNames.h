#pragma once

#include "app/dialogs/Dialogs.h"

#include <string>

namespace brindlecast::app
{

// The chosen name with ".imx" appended when its file name part has no extension.
QString WithProjectExtension(const QString& path);

// The project open or save dialog: the project filter, its first entry selected, "imx" as the
// default extension.
FileDialogRequest ProjectFileDialog(const QString& caption);

} // namespace brindlecast::app
