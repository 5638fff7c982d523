#include "pages/quizpage.h"

#include "family/degreeresources.h"
#include "family/personboxes.h"
#include "interaction/relations.h"
#include "kinship/lexicon.h"
#include "ui_quizpage.h"
#include "widgets/fontsubstitutes.h"
#include "widgets/speakbutton.h"
#include "widgets/stressstyle.h"

#include <QKeyEvent>
#include <QRandomGenerator>
#include <QShortcut>
#include <QToolTip>

const QColor QuizPage::RightColor { 0, 160, 0 };
const QColor QuizPage::WrongColor { 210, 0, 0 };

namespace {

constexpr QRgb AskedColor = qRgb(255, 255, 0); // yellow

QString buttonStyle(const QColor &c)
{
    return QStringLiteral("QPushButton { background-color: %1; color: white; }").arg(c.name());
}

} // namespace

QuizPage::QuizPage(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::QuizPage>())
    , rules(std::make_unique<Quiz>(nullptr, QRandomGenerator::global()->generate()))
{
    ui->setupUi(this);
    ui->FilterBox->addItems(Quiz::filterNames());
    QFont bold = ui->Question->font();
    bold.setBold(true);
    ui->Question->setFont(bold);
    QImage tree;
    LoadJpegFromResource(QStringLiteral("0STEP"), tree);
    ui->Picture->takePicture(std::move(tree));
    ui->ReferenceBar->setColor(Relations::Reference);
    ui->AskedBar->setColor(QColor(AskedColor));

    // The answers and the verdict show the terms with their stress marks.
    ui->Verdict->setStyle(StressStyle::instance());
    for (int i = 0; i < 4; ++i) {
        answerButton(i)->setStyle(StressStyle::instance());
        connect(answerButton(i), &QPushButton::clicked, this, [this, i] { answer(i); });
        // The window's shortcut: the digit answers wherever the focus is on the page.
        auto *key = new QShortcut(QKeySequence(Qt::Key_1 + i), this);
        key->setEnabled(false);
        connect(key, &QShortcut::activated, this, [this, i] { answer(i); });
    }
    for (Qt::Key k : { Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter }) {
        auto *key = new QShortcut(QKeySequence(k), this);
        key->setEnabled(false);
        connect(key, &QShortcut::activated, this, &QuizPage::goOn);
    }
    connect(ui->NextButton, &QPushButton::clicked, this, &QuizPage::nextQuestion);
    connect(ui->ResetButton, &QPushButton::clicked, this, &QuizPage::resetScore);
    connect(ui->FilterBox, &QComboBox::activated, this, [this](int index) {
        rules->setFilter(index);
        // A question of the old choice not yet answered gives way at once.
        if (!rules->answered())
            nextQuestion();
    });
    ui->Picture->installEventFilter(this);
    connect(ui->Picture, &PictureView::mouseDown, this,
        [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { showPerson(x, y); });
    showQuestion();
    showScore();
}

QuizPage::~QuizPage() = default;

void QuizPage::setTable(const KinshipTable *table)
{
    kinship = table;
    rules->setTable(table);
    // The first question waits until the page is shown.
    if (isVisible())
        nextQuestion();
}

void QuizPage::restart(quint32 seed)
{
    rules = std::make_unique<Quiz>(kinship, seed);
    rules->setFilter(ui->FilterBox->currentIndex());
    nextQuestion();
    showScore();
}

QPushButton *QuizPage::answerButton(int index) const
{
    QPushButton *buttons[] = { ui->Answer1, ui->Answer2, ui->Answer3, ui->Answer4 };
    return buttons[index];
}

void QuizPage::answer(int index)
{
    if (!rules->hasQuestion() || rules->answered() || index < 0 || index >= rules->answers().size())
        return;
    rules->answer(index);
    showVerdict();
    showScore();
    // The next step is "Дальше": Space and Enter reach it where the focus is.
    if (answerButton(index)->hasFocus())
        ui->NextButton->setFocus();
}

void QuizPage::nextQuestion()
{
    const bool focusOnNext = ui->NextButton->hasFocus();
    rules->next();
    showQuestion();
    if (focusOnNext && rules->hasQuestion())
        ui->Answer1->setFocus();
}

void QuizPage::resetScore()
{
    rules->reset();
    showScore();
}

void QuizPage::showQuestion()
{
    const QString question = rules->hasQuestion()
        ? rules->questionText()
        : QStringLiteral("Спрашивать нечего: в таблице нет терминов для этих пар.");
    ui->Question->setWordWrap(!rules->hasQuestion());
    ui->Question->resize(ui->Question->width(), rules->hasQuestion() ? 24 : 60);
    ui->Question->setText(question);
    // Setting the name tells assistive technology the question changed.
    ui->Question->setAccessibleName(question);
    const QStringList &answers = rules->answers();
    const Lexicon &lexicon = Lexicon::instance();
    for (int i = 0; i < 4; ++i) {
        QPushButton *b = answerButton(i);
        b->setStyleSheet(QString());
        b->setVisible(i < answers.size());
        b->setEnabled(true);
        if (i < answers.size()) {
            // The learner reads each term with its stress; a screen reader
            // gets the word without the marks.
            b->setText(QStringLiteral("%1. %2").arg(i + 1).arg(lexicon.stressed(answers[i])));
            b->setAccessibleName(QStringLiteral("Ответ %1: %2").arg(i + 1).arg(answers[i]));
        }
    }
    ui->RightSpeak->hide();
    ui->Verdict->clear();
    ui->Verdict->setAccessibleName(QStringLiteral("Ответ и объяснение"));
    ui->NextButton->setEnabled(rules->hasQuestion());
    ui->ReferenceBar->setVisible(rules->hasQuestion());
    ui->AskedBar->setVisible(rules->hasQuestion());
    if (!rules->hasQuestion())
        return;
    const QPoint origin = ui->Picture->pos();
    ui->ReferenceBar->move(origin + PersonBoxes::markerPos(rules->reference()));
    ui->AskedBar->move(origin + PersonBoxes::markerPos(rules->asked()));
    ui->AskedBar->setColor(QColor(AskedColor));
}

void QuizPage::showVerdict()
{
    const int right = rules->rightIndex();
    const int chosen = rules->chosen();
    answerButton(right)->setStyleSheet(buttonStyle(RightColor));
    if (chosen != right)
        answerButton(chosen)->setStyleSheet(buttonStyle(WrongColor));
    ui->AskedBar->setColor(rules->byMarriage() ? Relations::Marriage : Relations::Blood);
    const QString term = rules->answers()[right];
    const QString verdict = chosen == right ? QStringLiteral("Верно: %1.").arg(term)
                                            : QStringLiteral("Неверно, правильно: %1.").arg(term);
    const QString text = verdict + QLatin1Char('\n') + rules->explanation();
    ui->Verdict->setText(Lexicon::instance().stressed(text));
    ui->Verdict->setAccessibleName(text);
    ui->RightSpeak->setWord(term);
    ui->RightSpeak->show();
}

void QuizPage::showScore()
{
    ui->Score->setText(rules->scoreText());
    ui->Score->setAccessibleName(rules->scoreText());
}

void QuizPage::showPerson(int x, int y)
{
    pressedPerson = PersonBoxes::hitTest(x, y);
    pressedAt = QPoint(x, y);
}

// A tooltip goes away at any mouse button event, so the number of the person
// pressed shows once the button is released.
bool QuizPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->Picture && event->type() == QEvent::MouseButtonRelease) {
        if (pressedPerson != 0)
            QToolTip::showText(
                ui->Picture->mapToGlobal(pressedAt), QString::number(pressedPerson), ui->Picture);
        pressedPerson = 0;
    }
    return QWidget::eventFilter(watched, event);
}

void QuizPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The first question, or a new try after the table had nothing to ask.
    if (!rules->hasQuestion())
        nextQuestion();
    for (QShortcut *s : findChildren<QShortcut *>())
        s->setEnabled(true);
}

// The keys belong to the page only while it is shown: the other pages keep
// their own digits, Space and Enter.
void QuizPage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    for (QShortcut *s : findChildren<QShortcut *>())
        s->setEnabled(false);
}

// Space and Enter: before the answer they press the focused answer button as
// they would anyway; after it they go on to the next question.
void QuizPage::goOn()
{
    if (rules->answered()) {
        nextQuestion();
        return;
    }
    for (int i = 0; i < 4; ++i)
        if (answerButton(i)->hasFocus())
            answer(i);
    if (ui->ResetButton->hasFocus())
        resetScore();
}
