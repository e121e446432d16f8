#pragma once

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace brindlecast
{
class Project;
}

namespace brindlecast::app
{

// The project options of the web page beside each movie: whether it is written, and the
// address of the player it loads (empty: the "ruffle" folder beside the page). When the web
// player is not installed, a line under them says how to get it.
class WebPageOptions final : public QGroupBox
{
    Q_OBJECT
public:
    explicit WebPageOptions(QWidget* parent = nullptr);

    void showOptions(const Project& project);
    void readOptions(Project& project) const;

signals:
    void changed();

private:
    QCheckBox* const writePageCheck;
    QLineEdit* const playerEdit;
    QLabel* const playerHint;
};

} // namespace brindlecast::app
