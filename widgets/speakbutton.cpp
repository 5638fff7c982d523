#include "widgets/speakbutton.h"

#include "kinship/lexicon.h"
#include "widgets/speechvoice.h"

#include <QIcon>
#include <QStyle>

SpeakButton::SpeakButton(QWidget *parent, const QString &engine)
    : QToolButton(parent)
    , m_voice(engine.isEmpty() ? SpeechVoice::shared() : new SpeechVoice(engine, this))
{
    setIcon(QIcon::fromTheme(
        QStringLiteral("audio-volume-high"), style()->standardIcon(QStyle::SP_MediaVolume)));
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QToolButton::clicked, this, &SpeakButton::speak);
    connect(m_voice, &SpeechVoice::statusChanged, this, &SpeakButton::showStatus);
    connect(m_voice, &SpeechVoice::speakingChanged, this, [this](bool speaking) {
        if (m_voice->speaker() == this)
            emit speakingChanged(speaking);
    });
    setWord(QString());
}

QString SpeakButton::unavailableReason() const
{
    return m_voice->unavailableReason();
}

bool SpeakButton::isSpeaking() const
{
    return m_voice->isSpeaking() && m_voice->speaker() == this;
}

void SpeakButton::showStatus()
{
    switch (m_voice->status()) {
    case SpeechVoice::Status::NotStarted:
    case SpeechVoice::Status::Ready:
        setEnabled(true);
        setToolTip(QStringLiteral("Произнести вслух"));
        setAccessibleDescription(QString());
        break;
    case SpeechVoice::Status::Loading:
        setEnabled(false);
        setToolTip(QStringLiteral("Голос загружается…"));
        setAccessibleDescription(QStringLiteral("Голос загружается"));
        break;
    case SpeechVoice::Status::Unavailable:
        setEnabled(false);
        setToolTip(m_voice->unavailableReason());
        setAccessibleDescription(m_voice->unavailableReason());
        break;
    }
}

void SpeakButton::setWord(const QString &word)
{
    // Speech engines and screen readers read a stress mark as a character
    // of its own, so both get the bare word.
    m_word = Lexicon::plain(word);
    setAccessibleName(QStringLiteral("Произнести «%1»").arg(m_word));
    showStatus();
}

// The first press loads the voice, which says the word once it is ready.
void SpeakButton::speak()
{
    if (isEnabled())
        m_voice->say(m_word, this);
}
