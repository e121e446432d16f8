#pragma once

#include <QDialog>

namespace brindlecast::app
{

// The About box: the program's icon, name, version and licence and the versions of the libraries
// in use, over an OK button that hides it. It is modeless and stays on top.
class AboutBox final : public QDialog
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent);

    // Shows the box centred on the screen and brings it to the front.
    void present();
};

} // namespace brindlecast::app
