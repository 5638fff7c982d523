#pragma once

#include <QString>
#include <QToolButton>

class SpeechVoice;

// A small button with a speaker icon that says one Russian word aloud
// through the program's shared voice. The word is sent without stress marks;
// speaking never blocks, and a press while it speaks stops and starts again.
// While the voice loads the button waits, disabled, saying so; without a
// speech engine or a Russian voice it is disabled and its tooltip says why
// and what to install.
class SpeakButton : public QToolButton {
    Q_OBJECT

public:
    // engine names a speech engine plugin for a voice of this button's own;
    // empty shares the program's voice.
    explicit SpeakButton(QWidget *parent = nullptr, const QString &engine = QString());

    QString word() const { return m_word; }
    void setWord(const QString &word);

    SpeechVoice *voice() const { return m_voice; }
    // Empty when the button can speak (or may, once the voice is loaded);
    // else why it cannot.
    QString unavailableReason() const;
    bool isSpeaking() const;

public slots:
    void speak();

signals:
    // The engine started or finished saying this button's word.
    void speakingChanged(bool speaking);

private:
    void showStatus();

    SpeechVoice *m_voice;
    QString m_word;
};
