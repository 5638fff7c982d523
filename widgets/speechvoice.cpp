#include "widgets/speechvoice.h"

#include <QCoreApplication>
#include <QThread>

#include <utility>

#ifdef VETVITSA_HAVE_SPEECH
#include <QLocale>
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

#ifdef VETVITSA_HAVE_SPEECH

// Lives on the voice's own thread and owns the speech engine there: every
// call into the engine, its slow start included, happens on that thread.
class SpeechWorker : public QObject {
    Q_OBJECT

public:
    void load(const QString &engine)
    {
        speech = engine.isEmpty() ? new QTextToSpeech(this) : new QTextToSpeech(engine, this);
        if (speech->state() == QTextToSpeech::Error) {
            emit loaded(
                QStringLiteral("Синтезатор речи не запустился: %1. ").arg(speech->errorString())
                + InstallHint);
            return;
        }
        // Any Russian locale will do; the system's own Russian one comes first.
        QLocale russian(QLocale::C);
        for (const QLocale &locale : speech->availableLocales())
            if (locale.language() == QLocale::Russian
                && (russian.language() != QLocale::Russian
                    || locale.territory() == QLocale::Russia))
                russian = locale;
        if (russian.language() != QLocale::Russian) {
            emit loaded(QStringLiteral("Нет русского голоса. ") + InstallHint);
            return;
        }
        speech->setLocale(russian);
        connect(speech, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
            emit speakingChanged(state == QTextToSpeech::Speaking);
        });
        emit loaded(QString());
    }

    void say(const QString &text)
    {
        if (!speech)
            return;
        if (speech->state() == QTextToSpeech::Speaking)
            speech->stop(QTextToSpeech::BoundaryHint::Immediate);
        speech->say(text);
    }

signals:
    // Empty when the voice is ready; else why there is none.
    void loaded(const QString &reason);
    void speakingChanged(bool speaking);

private:
    QTextToSpeech *speech = nullptr;
};

#endif

SpeechVoice::SpeechVoice(const QString &engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
#ifndef VETVITSA_HAVE_SPEECH
    m_status = Status::Unavailable;
#ifdef Q_OS_WIN
    // Nothing the user installs gives this build a voice.
    m_reason = QStringLiteral("В этой сборке для Windows нет модуля речи Qt TextToSpeech, "
                              "поэтому слова не произносятся.");
#else
    m_reason = QStringLiteral("Программа собрана без модуля речи Qt TextToSpeech. ") + InstallHint;
#endif
#endif
}

SpeechVoice::~SpeechVoice()
{
    if (!m_thread)
        return;
    m_thread->quit();
    // A voice still being listed is left to the end of the process rather
    // than hold up the window's closing.
    if (!m_thread->wait(QDeadlineTimer(3000))) {
        m_thread->setParent(nullptr);
        return;
    }
    delete m_thread;
}

SpeechVoice *SpeechVoice::shared()
{
    static QPointer<SpeechVoice> voice;
    if (!voice)
        voice = new SpeechVoice(QString(), QCoreApplication::instance());
    return voice;
}

bool SpeechVoice::compiledIn()
{
#ifdef VETVITSA_HAVE_SPEECH
    return true;
#else
    return false;
#endif
}

void SpeechVoice::setStatus(Status status, const QString &reason)
{
    m_reason = reason;
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged(status);
}

void SpeechVoice::start()
{
#ifdef VETVITSA_HAVE_SPEECH
    if (m_status != Status::NotStarted)
        return;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("speech"));
    auto *worker = new SpeechWorker;
    worker->moveToThread(m_thread);
    m_worker = worker;
    connect(m_thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &SpeechWorker::loaded, this, [this](const QString &reason) {
        setStatus(reason.isEmpty() ? Status::Ready : Status::Unavailable, reason);
        if (reason.isEmpty() && !m_pending.isEmpty())
            say(std::exchange(m_pending, QString()), m_speaker);
        m_pending.clear();
    });
    connect(worker, &SpeechWorker::speakingChanged, this, [this](bool speaking) {
        m_speaking = speaking;
        emit speakingChanged(speaking);
    });
    m_thread->start();
    setStatus(Status::Loading);
    QMetaObject::invokeMethod(worker, [worker, engine = m_engine] { worker->load(engine); });
#endif
}

void SpeechVoice::say(const QString &text, const QObject *speaker)
{
    if (text.isEmpty() || m_status == Status::Unavailable)
        return;
    m_speaker = speaker;
    if (m_status != Status::Ready) {
        m_pending = text;
        start();
        return;
    }
#ifdef VETVITSA_HAVE_SPEECH
    auto *worker = static_cast<SpeechWorker *>(m_worker);
    QMetaObject::invokeMethod(worker, [worker, text] { worker->say(text); });
#endif
}

#ifdef VETVITSA_HAVE_SPEECH
#include "speechvoice.moc"
#endif
