/*
 * Checks two things about the main window. Its texts must follow the default locale once
 * InstallTranslations has run, and seven commands must carry the desktop's standard key sequences.
 * Each language row sets the locale, installs translations and only then builds a fresh window.
 * cleanup then removes every translator parented to the application and restores the C locale, so
 * no row or later test inherits an earlier language.
 */
#include "WindowTestSupport.h"
#include "app/window/Translations.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>

using namespace brindlecast::app;
using namespace brindlecast::testsupport;

// The window in the user's language: German from the translation the build makes, English when
// there is none; the shortcuts are the desktop's standard keys either way.
class TranslationTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and data row. Only translators that are children of the
    // application object are found, so each one is removed from the application before it is
    // deleted.
    void cleanup()
    {
        for (QTranslator* translator : QApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        // The C locale is the neutral state the next row starts from before setting its own.
        QLocale::setDefault(QLocale::c());
    }

    void speaksTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("startConversion");
        QTest::addColumn<QString>("frameOptions");
        QTest::addColumn<QString>("firstMode");
        // The German row expects translated texts, including mnemonics such as "&Datei" and
        // "Konvertierung &starten".
        QTest::newRow("German") << "de_DE"
                                << "&Datei"
                                << "Konvertierung &starten"
                                << "Bildoptionen :"
                                << "Alle GIFs in 1 SWF";
        // en_GB has no translation, so the source English texts are expected.
        QTest::newRow("English, no translation") << "en_GB"
                                                 << "&File"
                                                 << "&Start Conversion"
                                                 << "Frame Options :"
                                                 << "All Gifs in 1 SWF";
        // fi_FI stands for any locale without a translation; it must fall back to the same English
        // texts.
        QTest::newRow("a language without one") << "fi_FI"
                                                << "&File"
                                                << "&Start Conversion"
                                                << "Frame Options :"
                                                << "All Gifs in 1 SWF";
    }

    void speaksTheUsersLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, fileMenu);
        QFETCH(QString, startConversion);
        QFETCH(QString, frameOptions);
        QFETCH(QString, firstMode);
        // The locale must be set before InstallTranslations so that it picks the matching
        // translation.
        QLocale::setDefault(QLocale(locale));
        InstallTranslations(*QApplication::instance());
        WindowUnderTest window;
        // The first action of the menu bar is the File menu; the ampersand marks its mnemonic.
        QCOMPARE(window.form->menuBar()->actions().first()->text(), fileMenu);
        QCOMPARE(window.command("StartConversion1")->text(), startConversion);
        const auto* frameBox
            = window.form->findChild<QGroupBox*>(QStringLiteral("GroupBoxFrameOptions"));
        QVERIFY(frameBox != nullptr);
        QCOMPARE(frameBox->title(), frameOptions);
        const auto* modes
            = window.form->findChild<QComboBox*>(QStringLiteral("ComboBoxACTION_TYPE"));
        QVERIFY(modes != nullptr);
        // Only the first entry of the mode list is compared.
        QCOMPARE(modes->itemText(0), firstMode);
    }

    void standardShortcuts_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("key");
        // Keys are stored as int because the column is declared int; standardShortcuts casts them
        // back to QKeySequence::StandardKey.
        QTest::newRow("New") << "New1" << int(QKeySequence::New);
        QTest::newRow("Open") << "LoadProject1" << int(QKeySequence::Open);
        QTest::newRow("Save") << "SaveProject1" << int(QKeySequence::Save);
        QTest::newRow("Save As") << "SaveAs1" << int(QKeySequence::SaveAs);
        QTest::newRow("Exit") << "Exit1" << int(QKeySequence::Quit);
        QTest::newRow("Select All") << "dxBarButton1" << int(QKeySequence::SelectAll);
        QTest::newRow("Help") << "Help2" << int(QKeySequence::HelpContents);
    }

    void standardShortcuts()
    {
        QFETCH(QString, command);
        QFETCH(int, key);
        WindowUnderTest window;
        // The Latin-1 temporary lives until the end of the full expression, so the pointer stays
        // valid for the lookup. The comparison uses the platform's sequence for the key, whatever
        // the desktop maps it to.
        QCOMPARE(window.command(command.toLatin1().constData())->shortcut(),
            QKeySequence(QKeySequence::StandardKey(key)));
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
