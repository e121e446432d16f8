#pragma once

#include "app/dialogs/Dialogs.h"

#include <QList>
#include <QVariant>
#include <functional>

namespace brindlecast::testsupport
{

// The dialogs of a test: each call is recorded, and the answer comes from the script the test
// queued beforehand. A call with nothing queued fails the test and gets the cancelling answer,
// so a forgotten question never blocks a run.
class ScriptedDialogs final : public app::Dialogs
{
public:
    enum class Kind { Message, Confirm, YesNoCancel, OpenFiles, SaveFile, Colour, Folder };

    struct Call {
        Kind kind;
        QString caption;
        // The message or question; for the colour dialog the colour it opens with (#rrggbb).
        QString text;
        app::FileDialogRequest request;
    };

    // Answers, taken in order by the questions and dialogs (never by showMessage).
    void answerConfirm(bool ok) { answers.append(Answer { Kind::Confirm, ok, {} }); }
    // The question stays open while `decide` runs (it may serve events) and gets its answer.
    void answerConfirmBy(std::function<bool()> decide)
    {
        answers.append(Answer { Kind::Confirm, {}, std::move(decide) });
    }
    void answerYesNoCancel(app::SaveAnswer answer)
    {
        answers.append(Answer { Kind::YesNoCancel, QVariant::fromValue(int(answer)), {} });
    }
    void answerOpenFiles(const QStringList& files)
    {
        answers.append(Answer { Kind::OpenFiles, files, {} });
    }
    void answerSaveFile(const QString& file)
    {
        answers.append(Answer { Kind::SaveFile, file, {} });
    }
    void answerColour(const std::optional<QColor>& colour)
    {
        answers.append(Answer { Kind::Colour, colour ? QVariant(*colour) : QVariant(), {} });
    }
    void answerFolder(const QString& folder)
    {
        answers.append(Answer { Kind::Folder, folder, {} });
    }

    const QList<Call>& calls() const { return recorded; }
    // The texts of the message boxes shown, in order.
    QStringList messages() const;
    bool allAnswersUsed() const { return answers.isEmpty(); }
    void clear();

    void showMessage(const QString& text) override;
    bool confirm(const QString& text) override;
    app::SaveAnswer askYesNoCancel(const QString& text) override;
    QStringList openFiles(const app::FileDialogRequest& request, bool multiple) override;
    QString saveFile(const app::FileDialogRequest& request) override;
    std::optional<QColor> chooseColour(const QColor& initial) override;
    QString chooseFolder(const QString& caption, const QString& start) override;

private:
    struct Answer {
        Kind kind;
        QVariant value;
        std::function<bool()> decide;
    };

    // The next queued answer, which must be of `kind`; an invalid value when there is none.
    QVariant take(Kind kind);

    QList<Answer> answers;
    QList<Call> recorded;
};

} // namespace brindlecast::testsupport
