#include "app/form1.h"
#include "family/personboxes.h"
#include "interaction/relations.h"
#include "kinship/lexicon.h"
#include "pages/quizpage.h"
#include "tests/support/testmain.h"
#include "tests/support/windowdriver.h"
#include "widgets/kinshipgrid.h"
#include "widgets/markerbar.h"
#include "widgets/pictureview.h"
#include "widgets/speakbutton.h"
#include "widgets/statuspanels.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolTip>

// The page "Проверь себя" in the real window, through its own controls.
class tst_QuizPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void roundFromQuestionToNext();
    void wrongAnswerShowsBothColours();
    void filterLimitsTheQuestions();
    void gridEditShowsInTheNextQuestion();
    void emptiedTableLeavesNothingToAsk();
    void relationsPageUntouched();
    void clickShowsOnlyTheNumber();
    void tabOrderAndNames();
    void resetClearsTheScore();

private:
    QuizPage *page() const { return form.child<QuizPage>(QStringLiteral("TabSheetQuiz")); }
    QPushButton *answerButton(int i) const
    {
        return form.child<QPushButton>(QStringLiteral("Answer%1").arg(i + 1));
    }
    QString question() const { return form.child<QLabel>(QStringLiteral("Question"))->text(); }
    QString score() const { return form.child<QLabel>(QStringLiteral("Score"))->text(); }
    // The colour of a button away from its text: green, red or neither.
    QString buttonColour(int i) const
    {
        QPushButton *b = answerButton(i);
        const QColor c = b->grab().toImage().pixelColor(6, b->height() / 2);
        if (c.green() > c.red() + 80 && c.green() > c.blue() + 80)
            return QStringLiteral("green");
        if (c.red() > c.green() + 80 && c.red() > c.blue() + 80)
            return QStringLiteral("red");
        return QStringLiteral("plain");
    }
    void showQuiz() const
    {
        form.showPage(form.child<QTabWidget>(QStringLiteral("PageControl1"))->indexOf(page()));
        QVERIFY(page()->isVisible());
    }
    void play(int rounds, bool rightly);
    void cutWholeTable();

    WindowDriver form;
};

void tst_QuizPage::init()
{
    QVERIFY(form.open());
}

void tst_QuizPage::cleanup()
{
    form.close();
}

void tst_QuizPage::play(int rounds, bool rightly)
{
    for (int i = 0; i < rounds && !QTest::currentTestFailed(); ++i) {
        const Quiz &q = page()->quiz();
        QVERIFY(q.hasQuestion());
        const int pick = rightly ? q.rightIndex() : (q.rightIndex() + 1) % q.answers().size();
        form.key(Qt::Key(Qt::Key_1 + pick));
        QVERIFY(q.answered());
        form.key(Qt::Key_Space);
        QVERIFY(!q.answered());
    }
}

void tst_QuizPage::cutWholeTable()
{
    form.showPage(2);
    auto *grid = form.child<KinshipGrid>(QStringLiteral("RodGrid"));
    grid->setFocus();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(1, 1).center());
    for (int i = 1; i < KinshipTable::Size; ++i) {
        QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    }
    QCOMPARE(grid->selectedBlock(), (TableBlock { 1, 1, 22, 22 }));
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ShiftModifier);
    QVERIFY(form->table().term(1, 2).isEmpty());
}

void tst_QuizPage::roundFromQuestionToNext()
{
    showQuiz();
    page()->restart(1);
    const Quiz &q = page()->quiz();
    const int a = q.asked();
    const int b = q.reference();
    QCOMPARE(question(), QStringLiteral("Кто %1 для %2?").arg(a).arg(b));
    // Each answer shows its stress; a screen reader gets the bare word.
    const Lexicon &lexicon = Lexicon::instance();
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(answerButton(i)->text(),
            QStringLiteral("%1. %2").arg(i + 1).arg(lexicon.stressed(q.answers()[i])));
        QCOMPARE(answerButton(i)->accessibleName(),
            QStringLiteral("Ответ %1: %2").arg(i + 1).arg(q.answers()[i]));
    }
    QCOMPARE(q.answers()[q.rightIndex()], form->table().term(a, b).trimmed());
    auto *speak = form.child<SpeakButton>(QStringLiteral("RightSpeak"));
    QVERIFY(!speak->isVisible());
    const QPoint picture = form.child(QStringLiteral("Picture"))->pos();
    auto *askedBar = form.child<MarkerBar>(QStringLiteral("AskedBar"));
    auto *referenceBar = form.child<MarkerBar>(QStringLiteral("ReferenceBar"));
    QCOMPARE(askedBar->pos(), picture + PersonBoxes::markerPos(a));
    QCOMPARE(referenceBar->pos(), picture + PersonBoxes::markerPos(b));
    QCOMPARE(askedBar->color(), QColor(Qt::yellow));
    QCOMPARE(referenceBar->color(), Relations::Reference);
    const QString plain = QStringLiteral("plain");
    for (int i = 0; i < 4; ++i)
        QCOMPARE(buttonColour(i), plain);

    form.key(Qt::Key(Qt::Key_1 + q.rightIndex()));
    QCOMPARE(buttonColour(q.rightIndex()), QStringLiteral("green"));
    for (int i = 0; i < 4; ++i)
        if (i != q.rightIndex())
            QCOMPARE(buttonColour(i), plain);
    QCOMPARE(
        askedBar->color(), form->table().IsAffinity(a, b) ? Relations::Marriage : Relations::Blood);
    const QString verdict = form.child<QLabel>(QStringLiteral("Verdict"))->text();
    QVERIFY2(verdict.contains(QStringLiteral("\n%1 — ").arg(a)), qPrintable(verdict));
    QVERIFY2(verdict.startsWith(
                 QStringLiteral("Верно: %1.").arg(lexicon.stressed(q.answers()[q.rightIndex()]))),
        qPrintable(verdict));
    // After the answer a speaker button says the right one, without marks.
    QVERIFY(speak->isVisible());
    QCOMPARE(speak->word(), q.answers()[q.rightIndex()]);
    QVERIFY(!speak->accessibleName().contains(Lexicon::StressMark));
    QCOMPARE(score(), QStringLiteral("Верно 1 из 1, подряд 1"));
    // A second answer to the same question counts for nothing.
    form.key(Qt::Key_1);
    QCOMPARE(score(), QStringLiteral("Верно 1 из 1, подряд 1"));

    form.key(Qt::Key_Return);
    QVERIFY(question() != QStringLiteral("Кто %1 для %2?").arg(a).arg(b));
    QCOMPARE(buttonColour(q.rightIndex()), plain);
    QCOMPARE(askedBar->color(), QColor(Qt::yellow));
    QVERIFY(form.child<QLabel>(QStringLiteral("Verdict"))->text().isEmpty());
    QVERIFY(!speak->isVisible());
    // Space before an answer does not skip the question.
    const QString now = question();
    form.child(QStringLiteral("NextButton"))->setFocus();
    form.key(Qt::Key_Space);
    QCOMPARE(question(), now);
}

void tst_QuizPage::wrongAnswerShowsBothColours()
{
    showQuiz();
    page()->restart(2);
    const Quiz &q = page()->quiz();
    const int wrong = (q.rightIndex() + 2) % 4;
    QTest::mouseClick(answerButton(wrong), Qt::LeftButton);
    QCOMPARE(buttonColour(wrong), QStringLiteral("red"));
    QCOMPARE(buttonColour(q.rightIndex()), QStringLiteral("green"));
    QVERIFY(form.child<QLabel>(QStringLiteral("Verdict"))
                ->text()
                .startsWith(QStringLiteral("Неверно")));
    QCOMPARE(score(), QStringLiteral("Верно 0 из 1, подряд 0"));
    QTest::mouseClick(form.child<QPushButton>(QStringLiteral("NextButton")), Qt::LeftButton);
    QVERIFY(!q.answered());
}

void tst_QuizPage::filterLimitsTheQuestions()
{
    showQuiz();
    page()->restart(3);
    auto *filter = form.child<QComboBox>(QStringLiteral("FilterBox"));
    QCOMPARE(filter->count(), 10);
    QCOMPARE(filter->itemText(9), QStringLiteral("Шестая степень"));
    filter->setFocus();
    QTest::keyClick(filter, Qt::Key_End);
    // The unanswered question of "Все" gives way at once.
    const QList<int> degree { 14, 15, 16, 17 };
    for (int i = 0; i < 40; ++i) {
        QVERIFY2(degree.contains(page()->quiz().asked()), qPrintable(question()));
        QVERIFY2(degree.contains(page()->quiz().reference()), qPrintable(question()));
        play(1, i % 2);
    }
}

void tst_QuizPage::gridEditShowsInTheNextQuestion()
{
    showQuiz();
    page()->restart(4);
    cutWholeTable();
    // One term pasted back through the grid.
    auto *grid = form.child<KinshipGrid>(QStringLiteral("RodGrid"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(3, 5).center());
    QGuiApplication::clipboard()->setText(QStringLiteral("деверёк"));
    QTest::keyClick(grid, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(form->table().term(3, 5), QStringLiteral("деверёк"));
    showQuiz();
    // The question already shown stays; the next one is the only pair left.
    form.key(Qt::Key_1);
    form.key(Qt::Key_Space);
    QCOMPARE(question(), QStringLiteral("Кто 3 для 5?"));
    QCOMPARE(answerButton(0)->text(), QStringLiteral("1. деверёк"));
    QVERIFY(!answerButton(1)->isVisible());
}

void tst_QuizPage::emptiedTableLeavesNothingToAsk()
{
    showQuiz();
    cutWholeTable();
    showQuiz();
    form.key(Qt::Key_2);
    form.key(Qt::Key_Enter);
    QVERIFY(!page()->quiz().hasQuestion());
    QVERIFY(question().startsWith(QStringLiteral("Спрашивать нечего")));
    for (int i = 0; i < 4; ++i)
        QVERIFY(!answerButton(i)->isVisible());
    QVERIFY(!form.child(QStringLiteral("AskedBar"))->isVisible());
    // Keys and the filter do nothing harmful.
    form.key(Qt::Key_1);
    form.key(Qt::Key_Space);
    auto *filter = form.child<QComboBox>(QStringLiteral("FilterBox"));
    filter->setFocus();
    QTest::keyClick(filter, Qt::Key_Down);
    QVERIFY(!page()->quiz().hasQuestion());
    QCOMPARE(page()->quiz().rounds(), 1);
    QVERIFY(score().endsWith(
        QStringLiteral(" из 1, подряд ") + QString::number(page()->quiz().streak())));
}

// The display of the relations page and its controls are the same after a
// game with answers, clicks and moves over the quiz's picture.
void tst_QuizPage::relationsPageUntouched()
{
    form.clickPicture(WindowDriver::head(3));
    form.movePicture(WindowDriver::head(8));
    const RelationsDisplay before = form->relations().display();
    const std::pair people { form->relations().FromPerson(), form->relations().ToPerson() };
    const QPoint kursorTo = form.child(QStringLiteral("KursorTo"))->pos();
    const QPoint kursorFrom = form.child(QStringLiteral("KursorFrom"))->pos();
    auto *panels = form.child<StatusPanels>(QStringLiteral("StatusBar1"));
    const QString panel = panels->panelText(2);
    const QString description = form.child(QStringLiteral("Image1"))->accessibleDescription();

    showQuiz();
    auto *picture = form.child(QStringLiteral("Picture"));
    for (int k = 1; k <= PersonBoxes::Count; ++k) {
        form.pointAndClick(form.at(picture, PersonBoxes::box(k).center()));
        form.move(form.at(picture, PersonBoxes::box(k).topLeft()));
    }
    play(10, false);
    form.showPage(0);

    QVERIFY(form->relations().display() == before);
    QCOMPARE((std::pair { form->relations().FromPerson(), form->relations().ToPerson() }), people);
    QCOMPARE(form.child(QStringLiteral("KursorTo"))->pos(), kursorTo);
    QCOMPARE(form.child(QStringLiteral("KursorFrom"))->pos(), kursorFrom);
    QCOMPARE(panels->panelText(2), panel);
    QCOMPARE(form.child(QStringLiteral("Image1"))->accessibleDescription(), description);
}

void tst_QuizPage::clickShowsOnlyTheNumber()
{
    showQuiz();
    auto *picture = form.child(QStringLiteral("Picture"));
    const QString questionBefore = question();
    form.pointAndClick(form.at(picture, PersonBoxes::box(21).center()));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("21"));
    QCOMPARE(question(), questionBefore);
    QVERIFY(!page()->quiz().answered());
}

void tst_QuizPage::tabOrderAndNames()
{
    showQuiz();
    page()->restart(5);
    auto *filter = form.child(QStringLiteral("FilterBox"));
    filter->setFocus();
    const QStringList order { QStringLiteral("Answer1"), QStringLiteral("Answer2"),
        QStringLiteral("Answer3"), QStringLiteral("Answer4"), QStringLiteral("NextButton") };
    for (const QString &name : order) {
        form.key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
    for (const char *name :
        { "FilterBox", "Picture", "AskedBar", "ReferenceBar", "Answer1", "Answer2", "Answer3",
            "Answer4", "NextButton", "ResetButton", "Question", "Verdict", "Score" })
        QVERIFY2(!form.child(QString::fromLatin1(name))->accessibleName().isEmpty(), name);
    // The question and the verdict carry their text to assistive technology.
    QCOMPARE(form.child(QStringLiteral("Question"))->accessibleName(), question());
    form.key(Qt::Key_Space); // nothing to go on to before an answer
    QVERIFY(!page()->quiz().answered());
    form.key(Qt::Key_Backtab);
    form.key(Qt::Key_Space); // answers with the focused fourth button
    QVERIFY(page()->quiz().answered());
    QCOMPARE(form.child(QStringLiteral("Verdict"))->accessibleName(),
        Lexicon::plain(form.child<QLabel>(QStringLiteral("Verdict"))->text()));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("NextButton"));
}

void tst_QuizPage::resetClearsTheScore()
{
    showQuiz();
    play(3, true);
    QCOMPARE(score(), QStringLiteral("Верно 3 из 3, подряд 3"));
    QTest::mouseClick(form.child<QPushButton>(QStringLiteral("ResetButton")), Qt::LeftButton);
    QCOMPARE(score(), QStringLiteral("Верно 0 из 0, подряд 0"));
}

VETVITSA_WINDOW_TEST_MAIN(tst_QuizPage)
#include "tst_quizpage.moc"
