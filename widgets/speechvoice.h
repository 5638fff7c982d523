#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QThread;

// The Russian voice the speak buttons share. Asking the speech engine for
// its voices takes seconds with speech-dispatcher, so nothing is asked until
// the first word is to be said, and then on a thread of its own: the window
// never waits. A word asked for while the voice loads is said once it is
// ready. Without a speech engine or a Russian voice the status becomes
// Unavailable with the reason and what to install.
class SpeechVoice : public QObject {
    Q_OBJECT

public:
    enum class Status { NotStarted, Loading, Ready, Unavailable };
    Q_ENUM(Status)

    // engine names a speech engine plugin; empty takes the system's default.
    explicit SpeechVoice(const QString &engine = QString(), QObject *parent = nullptr);
    ~SpeechVoice() override;

    // The voice of the whole program, made on first use and owned by the
    // application object.
    static SpeechVoice *shared();
    // Whether this build has Qt's speech module; without it every voice is
    // Unavailable from the start.
    static bool compiledIn();

    Status status() const { return m_status; }
    // Empty unless Unavailable; else why, and what to install.
    QString unavailableReason() const { return m_reason; }
    bool isSpeaking() const { return m_speaking; }
    // Who asked for the word being said, so that a button knows its own.
    const QObject *speaker() const { return m_speaker; }

    // Starts loading the voice; does nothing once started.
    void start();
    // Says text (it should carry no stress marks). Starts loading if need
    // be; a word being said is cut short and this one said instead.
    void say(const QString &text, const QObject *speaker = nullptr);

signals:
    void statusChanged(SpeechVoice::Status status);
    void speakingChanged(bool speaking);

private:
    void setStatus(Status status, const QString &reason = QString());

    QString m_engine;
    Status m_status = Status::NotStarted;
    QString m_reason;
    bool m_speaking = false;
    QPointer<const QObject> m_speaker;
    QString m_pending;
    QThread *m_thread = nullptr;
    QObject *m_worker = nullptr;
};
