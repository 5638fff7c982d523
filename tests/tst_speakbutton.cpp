#include "widgets/speakbutton.h"

#include <QSignalSpy>
#include <QTest>

class tst_SpeakButton : public QObject {
    Q_OBJECT

private slots:
    void withoutVoiceDisabled();
    void wordWithoutMarks();
    void speaksThroughRealStack();
};

void tst_SpeakButton::withoutVoiceDisabled()
{
    // An engine that does not exist stands for a system without speech.
    SpeakButton button(nullptr, QStringLiteral("no-such-engine"));
    button.setWord(QStringLiteral("де́верь"));
    QVERIFY(!button.isEnabled());
    QVERIFY(!button.unavailableReason().isEmpty());
    QCOMPARE(button.toolTip(), button.unavailableReason());
#ifdef Q_OS_WIN
    // Debian's package names would mean nothing to a Windows user.
    QVERIFY(!button.toolTip().contains(u"Debian"));
#else
    QVERIFY(button.toolTip().contains(u"speech-dispatcher-espeak-ng"));
#endif
    // Pressing a disabled button, or asking it to speak, does nothing.
    QTest::mouseClick(&button, Qt::LeftButton);
    button.speak();
    QVERIFY(!button.isSpeaking());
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
    QTest::mouseClick(&button, Qt::LeftButton);
    // Speaking is asynchronous: the click returns at once.
    QTRY_VERIFY_WITH_TIMEOUT(spy.contains(QVariantList { true }), 15000);
    // A second press while it speaks starts again and ends ready.
    if (button.isSpeaking())
        QTest::mouseClick(&button, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!button.isSpeaking() && spy.last() == QVariantList { false }, 20000);
}

QTEST_MAIN(tst_SpeakButton)
#include "tst_speakbutton.moc"
