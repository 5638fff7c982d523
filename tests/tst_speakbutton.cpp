#include "widgets/speakbutton.h"
#include "widgets/speechvoice.h"

#include <QSignalSpy>
#include <QTest>

class tst_SpeakButton : public QObject {
    Q_OBJECT

private slots:
    void withoutVoiceDisabled();
    void buttonsShareTheVoice();
    void wordWithoutMarks();
    void speaksThroughRealStack();
};

void tst_SpeakButton::withoutVoiceDisabled()
{
    // An engine that does not exist stands for a system without speech.
    SpeakButton button(nullptr, QStringLiteral("no-such-engine"));
    button.setWord(QStringLiteral("де́верь"));
    QSignalSpy status(button.voice(), &SpeechVoice::statusChanged);
    if (SpeechVoice::compiledIn()) {
        // Nothing is loaded before the first press, which loads the voice
        // off the window's thread and returns at once.
        QCOMPARE(button.voice()->status(), SpeechVoice::Status::NotStarted);
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(!button.isEnabled());
        QTRY_COMPARE(button.voice()->status(), SpeechVoice::Status::Unavailable);
        QCOMPARE(status.size(), 2);
        QCOMPARE(status.first().first().value<SpeechVoice::Status>(), SpeechVoice::Status::Loading);
    }
    // A build without the speech module has no voice from the start.
    QCOMPARE(button.voice()->status(), SpeechVoice::Status::Unavailable);
    QVERIFY(!button.isEnabled());
    QVERIFY(!button.unavailableReason().isEmpty());
    QCOMPARE(button.toolTip(), button.unavailableReason());
#ifdef Q_OS_WIN
    // Debian's package names would mean nothing to a Windows user.
    QVERIFY(!button.toolTip().contains(u"Debian"));
#else
    QVERIFY(button.toolTip().contains(u"speech-dispatcher-espeak-ng"));
#endif
    QCOMPARE(button.accessibleDescription(), button.unavailableReason());
    // Pressing a disabled button, or asking it to speak, does nothing.
    QTest::mouseClick(&button, Qt::LeftButton);
    button.speak();
    QVERIFY(!button.isSpeaking());
    QCOMPARE(status.size(), SpeechVoice::compiledIn() ? 2 : 0);
}

void tst_SpeakButton::buttonsShareTheVoice()
{
    // The program's buttons share one voice, loaded once for all of them; a
    // button made while it loads waits with the others.
    SpeakButton first;
    SpeakButton second;
    QCOMPARE(first.voice(), SpeechVoice::shared());
    QCOMPARE(second.voice(), first.voice());
    if (!SpeechVoice::compiledIn())
        return;
    QVERIFY(first.isEnabled());
    QCOMPARE(first.toolTip(), QStringLiteral("Произнести вслух"));
}

void tst_SpeakButton::wordWithoutMarks()
{
    SpeakButton button(nullptr, QStringLiteral("no-such-engine"));
    button.setWord(QStringLiteral("своя́ченица"));
    QCOMPARE(button.word(), QStringLiteral("свояченица"));
    QVERIFY(!button.accessibleName().contains(QChar(0x0301)));
    QVERIFY(button.accessibleName().contains(u"свояченица"));
}

void tst_SpeakButton::speaksThroughRealStack()
{
    // tests/with-speech-stack starts a sound server with a null sink and
    // sets VETVITSA_SPEECH_STACK; elsewhere there may be no voice at all.
    if (qEnvironmentVariableIsEmpty("VETVITSA_SPEECH_STACK"))
        QSKIP("needs a sound server and speech-dispatcher: run through tests/with-speech-stack");
    SpeakButton button;
    QVERIFY2(button.isEnabled(), qPrintable(button.unavailableReason()));
    button.setWord(QStringLiteral("золо́вка"));
    QSignalSpy spy(&button, &SpeakButton::speakingChanged);
    // The first press loads the voice on its own thread and returns at once;
    // the word is said when the voice is ready.
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(button.voice()->status() != SpeechVoice::Status::NotStarted);
    QTRY_VERIFY_WITH_TIMEOUT(spy.contains(QVariantList { true }), 30000);
    QCOMPARE(button.voice()->status(), SpeechVoice::Status::Ready);
    // A second press while it speaks starts again and ends ready.
    if (button.isSpeaking())
        QTest::mouseClick(&button, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!button.isSpeaking() && spy.last() == QVariantList { false }, 20000);
}

QTEST_MAIN(tst_SpeakButton)
#include "tst_speakbutton.moc"
