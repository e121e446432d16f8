/*
 * Builds the web-page option group and moves its two values between the widgets and a Project.
 * `showOptions` fills the check box and the player address from the project, `readOptions` writes
 * them back, and every edit emits `changed`. The hint under them is shown or hidden once, at
 * construction, depending on whether an installed player is found.
 */
#include "app/web/WebPageOptions.h"

#include "app/components/ClickNotifier.h"
#include "app/paths/PathText.h"
#include "project/Project.h"
#include "webpage/WebPlayerFiles.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace brindlecast::app
{

WebPageOptions::WebPageOptions(QWidget* parent)
    : QGroupBox(tr("Web Page :"), parent)
    , writePageCheck(new QCheckBox)
    , playerEdit(new QLineEdit)
    , playerHint(new QLabel)
{
    setObjectName(QStringLiteral("GroupBoxWebPage"));
    writePageCheck->setObjectName(QStringLiteral("CheckBoxWebPage"));
    writePageCheck->setToolTip(
        tr("Beside each movie NAME.swf, NAME.html plays it in a web browser with Ruffle, at the "
           "movie's own size"));
    playerEdit->setObjectName(QStringLiteral("EditWebPlayer"));
    playerEdit->setPlaceholderText(tr("ruffle/ beside the page"));
    playerEdit->setToolTip(
        tr("Where the page loads Ruffle from: empty for a \"ruffle\" folder beside the page "
           "(filled from the installed player), or the address of a site's own or a public copy"));
    playerEdit->setMinimumWidth(60);
    playerHint->setObjectName(QStringLiteral("LabelWebPlayerHint"));
    playerHint->setWordWrap(true);
    playerHint->setText(tr("The web player is not installed: install the package %1, or give "
                           "the address of a copy of Ruffle.")
                            .arg(QLatin1String(webpage::kWebPlayerPackage)));
    playerHint->setVisible(!webpage::installedWebPlayer());

    // A caption that wraps, so that the option never widens a narrow panel.
    auto* caption = new QLabel(tr("Write a web page that plays the movie"));
    caption->setWordWrap(true);
    caption->setBuddy(writePageCheck);
    // ClickNotifier makes a click on the caption toggle the box, as a click on a check box's own
    // text would.
    ClickNotifier::attach(caption, [this] { writePageCheck->toggle(); });
    auto* row = new QHBoxLayout;
    // AlignTop keeps the box level with the first line when the caption wraps onto several lines.
    row->addWidget(writePageCheck, 0, Qt::AlignTop);
    row->addWidget(caption, 1);
    // Laid out as the other option groups: captions above their controls in the narrow panel.
    auto* form = new QFormLayout(this);
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setVerticalSpacing(4);
    form->addRow(row);
    form->addRow(tr("Player :"), playerEdit);
    form->addRow(playerHint);
    // Both signals also fire when `showOptions` sets a value that differs from the current one, so
    // `changed` comes on loading a project as well as on user edits.
    connect(writePageCheck, &QCheckBox::toggled, this, &WebPageOptions::changed);
    connect(playerEdit, &QLineEdit::textChanged, this, &WebPageOptions::changed);
}

void WebPageOptions::showOptions(const Project& project)
{
    writePageCheck->setChecked(project.webPage);
    // The project keeps the address as bytes: PathText turns them into the edit's text here, and
    // PathBytes turns the text back in `readOptions`.
    playerEdit->setText(PathText(project.webPlayerUrl));
}

void WebPageOptions::readOptions(Project& project) const
{
    project.webPage = writePageCheck->isChecked();
    // An empty edit stores an empty address, which the placeholder describes as the folder beside
    // the page.
    project.webPlayerUrl = PathBytes(playerEdit->text());
}

} // namespace brindlecast::app
