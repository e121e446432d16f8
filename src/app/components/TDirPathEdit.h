#pragma once

#include "app/components/TEditWithButton.h"

namespace brindlecast::app
{

class Dialogs;

// A folder edit: "..." opens the folder browser and puts the chosen folder, ending in "/",
// into the box. Its value is the box's text; it raises no events of its own.
class TDirPathEdit final : public TEditWithButton
{
    Q_OBJECT
public:
    explicit TDirPathEdit(Dialogs& dialogs, QWidget* parent = nullptr);

protected:
    void ButtonOnClick() override;

private:
    Dialogs& dialogs;
};

} // namespace brindlecast::app
