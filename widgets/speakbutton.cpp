#include "widgets/speakbutton.h"

#include "kinship/lexicon.h"

#include <QIcon>
#include <QLocale>
#include <QStyle>

#ifdef VETVITSA_HAVE_SPEECH
#include <QTextToSpeech>
#endif

namespace {

#ifdef Q_OS_WIN
// Windows brings its speech engine; the voices are added in its settings.
const QString InstallHint = QStringLiteral(
    "Чтобы слушать слова, добавьте русский голос в параметрах Windows (раздел «Речь»).");
#else
const QString InstallHint
    = QStringLiteral("Чтобы слушать слова, установите синтезатор речи с русским голосом "
                     "(в Debian: qt6-speech-speechd-plugin, speech-dispatcher, "
                     "speech-dispatcher-espeak-ng).");
#endif

} // namespace

SpeakButton::SpeakButton(QWidget *parent, const QString &engine)
    : QToolButton(parent)
{
    setIcon(QIcon::fromTheme(
        QStringLiteral("audio-volume-high"), style()->standardIcon(QStyle::SP_MediaVolume)));
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QToolButton::clicked, this, &SpeakButton::speak);
    setWord(QString());

#ifdef VETVITSA_HAVE_SPEECH
    m_speech = engine.isEmpty() ? new QTextToSpeech(this) : new QTextToSpeech(engine, this);
    if (m_speech->state() == QTextToSpeech::Error) {
        setUnavailable(
            QStringLiteral("Синтезатор речи не запустился: %1. ").arg(m_speech->errorString())
            + InstallHint);
        return;
    }
    // Any Russian locale will do; the system's own Russian one comes first.
    QLocale russian(QLocale::C);
    for (const QLocale &locale : m_speech->availableLocales())
        if (locale.language() == QLocale::Russian
            && (russian.language() != QLocale::Russian || locale.territory() == QLocale::Russia))
            russian = locale;
    if (russian.language() != QLocale::Russian) {
        setUnavailable(QStringLiteral("Нет русского голоса. ") + InstallHint);
        return;
    }
    m_speech->setLocale(russian);
    connect(m_speech, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        emit speakingChanged(state == QTextToSpeech::Speaking);
    });
#else
    Q_UNUSED(engine);
#ifdef Q_OS_WIN
    // Nothing the user installs gives this build a voice.
    setUnavailable(QStringLiteral("В этой сборке для Windows нет модуля речи Qt TextToSpeech, "
                                  "поэтому слова не произносятся."));
#else
    setUnavailable(
        QStringLiteral("Программа собрана без модуля речи Qt TextToSpeech. ") + InstallHint);
#endif
#endif
}

void SpeakButton::setUnavailable(const QString &reason)
{
    m_reason = reason;
    setEnabled(false);
    setToolTip(reason);
    setAccessibleDescription(reason);
}

void SpeakButton::setWord(const QString &word)
{
    // Speech engines and screen readers read a stress mark as a character
    // of its own, so both get the bare word.
    m_word = Lexicon::plain(word);
    setAccessibleName(QStringLiteral("Произнести «%1»").arg(m_word));
    if (m_reason.isEmpty())
        setToolTip(QStringLiteral("Произнести вслух"));
}

bool SpeakButton::isSpeaking() const
{
#ifdef VETVITSA_HAVE_SPEECH
    return m_speech && m_speech->state() == QTextToSpeech::Speaking;
#else
    return false;
#endif
}

void SpeakButton::speak()
{
#ifdef VETVITSA_HAVE_SPEECH
    if (!m_reason.isEmpty() || m_word.isEmpty())
        return;
    // A second press starts the word again from its beginning.
    if (m_speech->state() == QTextToSpeech::Speaking)
        m_speech->stop(QTextToSpeech::BoundaryHint::Immediate);
    m_speech->say(m_word);
#endif
}
