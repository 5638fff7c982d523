#include "family/degrees.h"
#include "family/kinshiptable.h"
#include "interaction/quiz.h"
#include "kinship/lexicon.h"
#include "kinship/spellingvariants.h"

#include <QSet>
#include <QTest>

// The rules of the quiz without a window: which pairs are asked, the answers
// offered, the score.
class tst_Quiz : public QObject {
    Q_OBJECT

private slots:
    void roundFromQuestionToScore();
    void nearMisses_data();
    void nearMisses();
    void spellingsOfOneTermAreOneAnswer();
    void filterLimitsThePairs_data();
    void filterLimitsThePairs();
    void wrongPairsComeBackSooner();
    void neverTheSamePairTwiceInARow();
    void anEditShowsInTheNextQuestion();
    void nothingToAsk();
    void badAnswersChangeNothing();
    void resetForgetsTheScore();
};

namespace {

// Read on first use: the compiled-in data is there only once main() runs.
const KinshipTable &startTable()
{
    static const KinshipTable table = KinshipTable::initial();
    return table;
}

bool feminine(const QString &term)
{
    const Lexicon::Entry *e = Lexicon::instance().find(SpellingVariants::toEngine(term.trimmed()));
    return e && e->feminine;
}

// The kind of a term: the flag of the first cell of the table holding it.
bool byMarriage(const KinshipTable &table, const QString &term)
{
    for (int r = 1; r <= KinshipTable::Size; ++r)
        for (int c = 1; c <= KinshipTable::Size; ++c)
            if (table.term(r, c).trimmed() == term)
                return table.IsAffinity(r, c);
    return false;
}

} // namespace

void tst_Quiz::roundFromQuestionToScore()
{
    const KinshipTable &initial = startTable();
    Quiz quiz(&initial, 7);
    QVERIFY(quiz.next());
    const int a = quiz.asked();
    const int b = quiz.reference();
    QCOMPARE(quiz.questionText(), QStringLiteral("Кто %1 для %2?").arg(a).arg(b));
    QCOMPARE(quiz.answers().size(), 4);
    QCOMPARE(QSet<QString>(quiz.answers().begin(), quiz.answers().end()).size(), 4);
    QCOMPARE(quiz.answers().at(quiz.rightIndex()), initial.term(a, b).trimmed());
    QCOMPARE(quiz.byMarriage(), initial.IsAffinity(a, b));
    QVERIFY(quiz.explanation().startsWith(QStringLiteral("%1 — ").arg(a)));
    QVERIFY(quiz.explanation().endsWith(QStringLiteral(" %1").arg(b)));
    QCOMPARE(quiz.scoreText(), QStringLiteral("Верно 0 из 0, подряд 0"));

    QVERIFY(quiz.answer(quiz.rightIndex()));
    QCOMPARE(quiz.chosen(), quiz.rightIndex());
    QCOMPARE(quiz.scoreText(), QStringLiteral("Верно 1 из 1, подряд 1"));
    QVERIFY(quiz.next());
    QVERIFY(quiz.answer(quiz.rightIndex()));
    QVERIFY(quiz.next());
    QVERIFY(!quiz.answer((quiz.rightIndex() + 1) % 4));
    QCOMPARE(quiz.scoreText(), QStringLiteral("Верно 2 из 3, подряд 0"));
    // The same seed asks the same questions.
    Quiz again(&initial, 7);
    QVERIFY(again.next());
    QCOMPARE(again.asked(), a);
    QCOMPARE(again.reference(), b);
}

void tst_Quiz::nearMisses_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<bool>("marriage");
    QTest::newRow("свояк") << QStringLiteral("свояк") << true;
    QTest::newRow("свояченица") << QStringLiteral("свояченица") << true;
    QTest::newRow("тёща") << QStringLiteral("тёща") << true;
    QTest::newRow("отец") << QStringLiteral("отец") << false;
    QTest::newRow("двоюродная сестра") << QStringLiteral("двоюродная сестра") << false;
}

// The table holds more than three terms of each sex and kind, so all three
// wrong answers share both with the right one.
void tst_Quiz::nearMisses()
{
    const KinshipTable &initial = startTable();
    QFETCH(QString, term);
    QFETCH(bool, marriage);
    for (quint32 seed = 0; seed < 20; ++seed) {
        QRandomGenerator random(seed);
        const QStringList wrong = Quiz::wrongAnswers(initial, term, marriage, 3, random);
        QCOMPARE(wrong.size(), 3);
        QCOMPARE(QSet<QString>(wrong.begin(), wrong.end()).size(), 3);
        for (const QString &w : wrong) {
            QVERIFY2(
                SpellingVariants::toEngine(w) != SpellingVariants::toEngine(term), qPrintable(w));
            QVERIFY2(feminine(w) == feminine(term), qPrintable(w));
            QVERIFY2(byMarriage(initial, w) == marriage, qPrintable(w));
        }
    }
}

// "свёкр" and "свёкор" are one term: neither is offered as a wrong answer to
// the other, and only one of "тётка" and "тётя" is offered; "невестка" and
// "невестка (сношенница)" share a name and are never offered side by side.
void tst_Quiz::spellingsOfOneTermAreOneAnswer()
{
    const KinshipTable table = KinshipTable::fromText(QStringLiteral("1\t2\t1\tсвёкр\r\n"
                                                                     "2\t1\t1\tсвёкор \r\n"
                                                                     "3\t4\t0\tтётка\r\n"
                                                                     "4\t3\t0\tтётя\r\n"
                                                                     "5\t6\t0\tбрат\r\n"));
    QRandomGenerator random(1);
    QStringList wrong = Quiz::wrongAnswers(table, QStringLiteral("свёкор"), true, 3, random);
    wrong.sort();
    QCOMPARE(wrong.size(), 2);
    QCOMPARE(wrong.at(0), QStringLiteral("брат"));
    QVERIFY(wrong.at(1) == QStringLiteral("тётка") || wrong.at(1) == QStringLiteral("тётя"));

    // A term with a second name in brackets is one answer with each of its
    // names, either way round.
    const KinshipTable brackets
        = KinshipTable::fromText(QStringLiteral("1\t2\t1\tневестка (сношенница)\r\n"
                                                "2\t1\t1\tневестка\r\n"
                                                "3\t4\t1\tсношенница\r\n"
                                                "5\t6\t0\tсестра\r\n"));
    for (const QString &right : { QStringLiteral("невестка (сношенница)"),
             QStringLiteral("невестка"), QStringLiteral("сношенница") }) {
        QCOMPARE(Quiz::wrongAnswers(brackets, right, true, 3, random),
            QStringList { QStringLiteral("сестра") });
    }
    wrong = Quiz::wrongAnswers(brackets, QStringLiteral("сестра"), false, 3, random);
    QCOMPARE(wrong.size(), 1);
}

void tst_Quiz::filterLimitsThePairs_data()
{
    QTest::addColumn<int>("filter");
    for (int f = 0; f < Quiz::filterNames().size(); ++f)
        QTest::newRow(qPrintable(Quiz::filterNames().at(f))) << f;
}

void tst_Quiz::filterLimitsThePairs()
{
    const KinshipTable &initial = startTable();
    QFETCH(int, filter);
    Quiz quiz(&initial, quint32(filter));
    quiz.setFilter(filter);
    QSet<int> persons;
    for (int i = 0; i < 300; ++i) {
        QVERIFY(quiz.next());
        const int a = quiz.asked();
        const int b = quiz.reference();
        QVERIFY(!initial.term(a, b).trimmed().isEmpty());
        if (filter == 1)
            QVERIFY(!initial.IsAffinity(a, b));
        if (filter == 2)
            QVERIFY(initial.IsAffinity(a, b));
        persons << a << b;
    }
    if (filter >= Quiz::FirstDegreeFilter) {
        const QList<int> &degree = Degrees::persons(filter - Quiz::FirstDegreeFilter + 1);
        QCOMPARE(persons, QSet<int>(degree.begin(), degree.end()));
    }
    if (filter == Quiz::filterNames().size() - 1)
        QCOMPARE(persons, (QSet<int> { 14, 15, 16, 17 }));
}

// Among the twelve pairs of 14 to 17, the one always answered wrongly is
// asked far more often than the average of the others.
void tst_Quiz::wrongPairsComeBackSooner()
{
    const KinshipTable &initial = startTable();
    Quiz quiz(&initial, 3);
    quiz.setFilter(Quiz::filterNames().size() - 1);
    int missed = 0;
    int others = 0;
    for (int i = 0; i < 600; ++i) {
        QVERIFY(quiz.next());
        const bool target = quiz.asked() == 14 && quiz.reference() == 15;
        (target ? missed : others)++;
        quiz.answer(target ? (quiz.rightIndex() + 1) % quiz.answers().size() : quiz.rightIndex());
    }
    QVERIFY2(
        missed > 3 * others / 11, qPrintable(QStringLiteral("%1 vs %2").arg(missed).arg(others)));
}

void tst_Quiz::neverTheSamePairTwiceInARow()
{
    const KinshipTable &initial = startTable();
    Quiz quiz(&initial, 11);
    quiz.setFilter(3); // persons 1 to 4
    QPair<int, int> last;
    for (int i = 0; i < 300; ++i) {
        QVERIFY(quiz.next());
        const QPair<int, int> pair { quiz.asked(), quiz.reference() };
        QVERIFY(pair != last);
        last = pair;
        quiz.answer(i % 3 ? quiz.rightIndex() : (quiz.rightIndex() + 1) % 4);
    }
    // A table with one term left asks it again.
    const KinshipTable one = KinshipTable::fromText(QStringLiteral("1\t2\t1\tмуж\r\n"));
    Quiz single(&one, 1);
    QVERIFY(single.next());
    QVERIFY(single.next());
    QCOMPARE(single.questionText(), QStringLiteral("Кто 1 для 2?"));
    QCOMPARE(single.answers(), QStringList { QStringLiteral("муж") });
    QCOMPARE(single.rightIndex(), 0);
}

void tst_Quiz::anEditShowsInTheNextQuestion()
{
    KinshipTable table = KinshipTable::initial();
    Quiz quiz(&table, 5);
    quiz.setFilter(Quiz::filterNames().size() - 1);
    table.ClearBlock({ 1, 1, 22, 22 });
    table.PasteText({ 14, 15, 14, 15 }, u"брательник");
    QVERIFY(quiz.next());
    QCOMPARE(quiz.questionText(), QStringLiteral("Кто 14 для 15?"));
    QCOMPARE(quiz.answers(), QStringList { QStringLiteral("брательник") });
}

void tst_Quiz::nothingToAsk()
{
    KinshipTable table = KinshipTable::initial();
    Quiz quiz(&table, 2);
    QVERIFY(quiz.next());
    const QString question = quiz.questionText();
    table.ClearBlock({ 1, 1, 22, 22 });
    // The question already asked stays answerable.
    QCOMPARE(quiz.questionText(), question);
    QVERIFY(quiz.answer(quiz.rightIndex()));
    QVERIFY(!quiz.next());
    QVERIFY(!quiz.hasQuestion());
    QVERIFY(quiz.questionText().isEmpty());
    QVERIFY(quiz.answers().isEmpty());
    QVERIFY(!quiz.answer(0));
    QCOMPARE(quiz.scoreText(), QStringLiteral("Верно 1 из 1, подряд 1"));
    Quiz none(nullptr, 1);
    QVERIFY(!none.next());
}

void tst_Quiz::badAnswersChangeNothing()
{
    const KinshipTable &initial = startTable();
    Quiz quiz(&initial, 9);
    QVERIFY(!quiz.answer(0)); // no question yet
    QVERIFY(quiz.next());
    QVERIFY(!quiz.answer(-1));
    QVERIFY(!quiz.answer(4));
    QVERIFY(!quiz.answered());
    quiz.answer(quiz.rightIndex());
    QVERIFY(!quiz.answer(quiz.rightIndex())); // already answered
    QCOMPARE(quiz.rounds(), 1);
    const int filter = quiz.filter();
    quiz.setFilter(-1);
    quiz.setFilter(99);
    QCOMPARE(quiz.filter(), filter);
}

void tst_Quiz::resetForgetsTheScore()
{
    const KinshipTable &initial = startTable();
    Quiz quiz(&initial, 4);
    for (int i = 0; i < 5; ++i) {
        QVERIFY(quiz.next());
        quiz.answer(quiz.rightIndex());
    }
    QCOMPARE(quiz.scoreText(), QStringLiteral("Верно 5 из 5, подряд 5"));
    quiz.reset();
    QCOMPARE(quiz.scoreText(), QStringLiteral("Верно 0 из 0, подряд 0"));
    QVERIFY(quiz.hasQuestion());
}

QTEST_GUILESS_MAIN(tst_Quiz)
#include "tst_quiz.moc"
