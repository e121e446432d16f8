#pragma once

class QCoreApplication;

namespace brindlecast::app
{

// Loads the program's translation for the user's languages ("translations/brindlecast_de.qm"
// beside the executable, else in the installed data folder) and Qt's own for the buttons and
// dialogs Qt draws. Without one, the program speaks English.
void InstallTranslations(QCoreApplication& application);

} // namespace brindlecast::app
