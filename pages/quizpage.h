#pragma once

#include "interaction/quiz.h"

#include <QWidget>

#include <memory>

class KinshipTable;
class QPushButton;

namespace Ui {
class QuizPage;
}

// The page "Проверь себя": the whole family tree with the reference person
// under a lime bar and the person asked about under a yellow one, the
// question "Кто 21 для 3?", four answers and, once answered, the verdict with
// the explanation, the pair's colour on the asked person's bar and a speaker
// button that says the right answer. The terms show their stress. The keys 1
// to 4 answer, Space and Enter go on to the next question; "Сначала" resets
// the score. Clicking a person only shows their number. The page reads the
// window's table afresh for every question and changes nothing else.
class QuizPage : public QWidget {
    Q_OBJECT

public:
    static const QColor RightColor;
    static const QColor WrongColor;

    explicit QuizPage(QWidget *parent = nullptr);
    ~QuizPage() override;

    // The table the questions come from; the first question is asked when the
    // page is first shown.
    void setTable(const KinshipTable *table);
    // Starts again from a fixed seed, so that a test knows the questions.
    void restart(quint32 seed);
    const Quiz &quiz() const { return *rules; }

    void answer(int index);
    void nextQuestion();
    void resetScore();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void goOn();
    void showQuestion();
    void showVerdict();
    void showScore();
    void showPerson(int x, int y);
    QPushButton *answerButton(int index) const;

    std::unique_ptr<Ui::QuizPage> ui;
    std::unique_ptr<Quiz> rules;
    const KinshipTable *kinship = nullptr;
    // The person a press on the picture hit, whose number the release shows.
    int pressedPerson = 0;
    QPoint pressedAt;
};
