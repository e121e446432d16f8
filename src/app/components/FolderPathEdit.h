#pragma once

#include "app/components/EditWithBrowseButton.h"

namespace brindlecast::app
{

class Dialogs;

// A folder edit: "..." opens the folder browser and puts the chosen folder, ending in "/",
// into the box. Its value is the box's text; it raises no events of its own.
class FolderPathEdit final : public EditWithBrowseButton
{
    Q_OBJECT
public:
    explicit FolderPathEdit(Dialogs& dialogs, QWidget* parent = nullptr);

protected:
    void browse() override;

private:
    Dialogs& dialogs;
};

} // namespace brindlecast::app
