/*
 * Implements app::Dialogs for tests. Every call appends a Call record, and every call except
 * showMessage also takes the next queued Answer through take. A test queues answers first, then
 * drives the code, then checks calls(), messages() and allAnswersUsed(); clear() empties both
 * lists between cases.
 */
#include "ScriptedDialogs.h"

#include <QTest>

namespace brindlecast::testsupport
{

QStringList ScriptedDialogs::messages() const
{
    QStringList texts;
    for (const Call& call : recorded) {
        if (call.kind == Kind::Message)
            texts << call.text;
    }
    return texts;
}

void ScriptedDialogs::clear()
{
    answers.clear();
    recorded.clear();
}

QVariant ScriptedDialogs::take(Kind kind)
{
    // An invalid QVariant here becomes each caller's cancelling result: false, Cancel, an empty
    // list or string, or no colour.
    if (answers.isEmpty()) {
        QTest::qFail("A dialog was shown that the test did not answer", __FILE__, __LINE__);
        return {};
    }
    const Answer answer = answers.takeFirst();
    // takeFirst has already removed the mismatched answer, so the next dialog is checked against
    // the answer after it.
    if (answer.kind != kind) {
        QTest::qFail(
            "A dialog was shown other than the one the test answered next", __FILE__, __LINE__);
        return {};
    }
    // A decide callback runs only now, while the dialog is being asked, so it sees the state at
    // that moment.
    return answer.decide ? QVariant(answer.decide()) : answer.value;
}

void ScriptedDialogs::showMessage(const QString& text)
{
    recorded.append(Call { Kind::Message, app::kApplicationTitle, text, {} });
}

bool ScriptedDialogs::confirm(const QString& text)
{
    recorded.append(Call { Kind::Confirm, QStringLiteral("Warning"), text, {} });
    return take(Kind::Confirm).toBool();
}

app::SaveAnswer ScriptedDialogs::askYesNoCancel(const QString& text)
{
    recorded.append(Call { Kind::YesNoCancel, QStringLiteral("Warning"), text, {} });
    const QVariant answer = take(Kind::YesNoCancel);
    // The int is cast back to the enum, matching how answerYesNoCancel stored it.
    return answer.isValid() ? app::SaveAnswer(answer.toInt()) : app::SaveAnswer::Cancel;
}

QStringList ScriptedDialogs::openFiles(const app::FileDialogRequest& request, bool)
{
    recorded.append(Call { Kind::OpenFiles, request.caption, {}, request });
    return take(Kind::OpenFiles).toStringList();
}

QString ScriptedDialogs::saveFile(const app::FileDialogRequest& request)
{
    recorded.append(Call { Kind::SaveFile, request.caption, {}, request });
    return take(Kind::SaveFile).toString();
}

std::optional<QColor> ScriptedDialogs::chooseColour(const QColor& initial)
{
    recorded.append(Call { Kind::Colour, {}, initial.name(), {} });
    const QVariant answer = take(Kind::Colour);
    if (!answer.isValid())
        return std::nullopt;
    return answer.value<QColor>();
}

QString ScriptedDialogs::chooseFolder(const QString& caption, const QString&)
{
    recorded.append(Call { Kind::Folder, caption, {}, {} });
    return take(Kind::Folder).toString();
}

} // namespace brindlecast::testsupport
