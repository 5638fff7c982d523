#include "interaction/ownfamily.h"
#include "interaction/relations.h"

#include <QTest>

using Kin = OwnFamily::Kin;
using Sex = OwnFamily::Sex;

// A bride's family and her husband's: "Я" (a woman), her father, her
// husband, his father, mother, brother and sister.
struct Wedding {
    OwnFamily f { Sex::Female };
    int me = f.me();
    int myFather = f.addRelative(me, Kin::Father);
    int husband = f.addRelative(me, Kin::Spouse);
    int hisFather = f.addRelative(husband, Kin::Father);
    int hisMother = f.addRelative(husband, Kin::Mother);
    int hisBrother = f.addRelative(husband, Kin::Brother);
    int hisSister = f.addRelative(husband, Kin::Sister);
};

class TestOwnFamily : public QObject {
    Q_OBJECT

private slots:
    void startsWithMeAlone();
    void relativesGetTheirLinks_data();
    void relativesGetTheirLinks();
    void inLawsBothWays_data();
    void inLawsBothWays();
    void childOfACoupleIsTheirs();
    void secondFatherIsRefused();
    void unnamedAreNamedByRelationToMe();
    void explanationUsesNames();
    void explanationDeclinesTheProgramsLabels_data();
    void explanationDeclinesTheProgramsLabels();
    void removalSaysWhoIsCutOff();
    void removalFollowsIndices();
    void undoGoesBackStepByStep();
    void undoIsBounded();
    void listGroupsSortsAndFilters();
    void listCopiesAsTabSeparatedText();
    void badPersonsChangeNothing();
};

void TestOwnFamily::startsWithMeAlone()
{
    OwnFamily f(Sex::Female);
    QCOMPARE(f.count(), 1);
    QCOMPARE(f.me(), 0);
    QCOMPARE(f.reference(), 0);
    QCOMPARE(f.hovered(), -1);
    QCOMPARE(f.label(0), "Я");
    QCOMPARE(f.graph().sex(0), Sex::Female);
    QVERIFY(!f.canUndo());
    QVERIFY(f.relatives().isEmpty());
}

void TestOwnFamily::relativesGetTheirLinks_data()
{
    QTest::addColumn<int>("kin");
    QTest::addColumn<QString>("term"); // the new person to "Я" (a man)
    QTest::addColumn<int>("added"); // persons added, the missing parents among them
    QTest::newRow("отец") << int(Kin::Father) << "отец" << 1;
    QTest::newRow("мать") << int(Kin::Mother) << "мать" << 1;
    QTest::newRow("жена") << int(Kin::Spouse) << "жена" << 1;
    QTest::newRow("сын") << int(Kin::Son) << "сын" << 1;
    QTest::newRow("дочь") << int(Kin::Daughter) << "дочь" << 1;
    QTest::newRow("брат") << int(Kin::Brother) << "брат" << 3;
    QTest::newRow("сестра") << int(Kin::Sister) << "сестра" << 3;
}

void TestOwnFamily::relativesGetTheirLinks()
{
    QFETCH(int, kin);
    QFETCH(QString, term);
    QFETCH(int, added);
    OwnFamily f(Sex::Male);
    const int p = f.addRelative(f.me(), Kin(kin));
    QVERIFY(p > 0);
    QCOMPARE(f.count(), 1 + added);
    QCOMPARE(f.pair(p, f.me()).term, term);
    QCOMPARE(f.label(p), term);
}

void TestOwnFamily::inLawsBothWays_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("toMe");
    QTest::addColumn<QString>("meToThem");
    QTest::newRow("свёкор") << "hisFather"
                            << "свёкор"
                            << "сноха";
    QTest::newRow("свекровь") << "hisMother"
                              << "свекровь"
                              << "сноха";
    QTest::newRow("деверь") << "hisBrother"
                            << "деверь"
                            << "невестка";
    QTest::newRow("золовка") << "hisSister"
                             << "золовка"
                             << "невестка";
    QTest::newRow("сват") << "myFather"
                          << ""
                          << "";
}

void TestOwnFamily::inLawsBothWays()
{
    QFETCH(QString, who);
    QFETCH(QString, toMe);
    QFETCH(QString, meToThem);
    Wedding w;
    const QHash<QString, int> persons { { "hisFather", w.hisFather }, { "hisMother", w.hisMother },
        { "hisBrother", w.hisBrother }, { "hisSister", w.hisSister }, { "myFather", w.myFather } };
    const int p = persons.value(who);
    if (who == "myFather") {
        // The fathers of the couple are сваты to each other.
        const OwnFamily::Pair s = w.f.pair(w.myFather, w.hisFather);
        QCOMPARE(s.term, "сват");
        QCOMPARE(s.back, "сват");
        QCOMPARE(s.colour, Relations::Marriage);
        QCOMPARE(w.f.pair(w.myFather, w.hisMother).back, "сватья");
        return;
    }
    const OwnFamily::Pair pair = w.f.pair(p, w.me);
    QCOMPARE(pair.term, toMe);
    QVERIFY2(pair.back.contains(meToThem), qPrintable(pair.back));
    QCOMPARE(pair.colour, Relations::Marriage);
    QVERIFY(!pair.russian.isEmpty());
    QVERIFY(!pair.russianBack.isEmpty());
}

void TestOwnFamily::childOfACoupleIsTheirs()
{
    Wedding w;
    const int son = w.f.addRelative(w.me, Kin::Son);
    QCOMPARE(w.f.pair(son, w.husband).term, "сын");
    QCOMPARE(w.f.pair(w.hisMother, son).term, "бабушка");
    QCOMPARE(w.f.graph().parents(son).size(), size_t(2));
    // One family record per couple: my parents' (my father alone), ours, his
    // parents'; the child and his siblings make no new one.
    const GedcomDocument &doc = w.f.family().document();
    int families = 0;
    for (int r = 0; r < doc.recordCount(); ++r)
        families += doc.recordTag(r) == u"FAM";
    QCOMPARE(families, 3);
}

void TestOwnFamily::secondFatherIsRefused()
{
    OwnFamily f;
    QVERIFY(f.addRelative(f.me(), Kin::Father) > 0);
    QCOMPARE(f.addRelative(f.me(), Kin::Father), -1);
    QCOMPARE(f.count(), 2);
    // A brother then reuses the father and adds only the mother.
    const int brother = f.addRelative(f.me(), Kin::Brother);
    QCOMPARE(f.count(), 4);
    QCOMPARE(f.pair(brother, f.me()).term, "брат");
    QCOMPARE(f.addRelative(f.me(), Kin::Mother), -1);
}

void TestOwnFamily::unnamedAreNamedByRelationToMe()
{
    Wedding w;
    QCOMPARE(w.f.label(w.hisMother), "свекровь");
    QVERIFY(w.f.setName(w.hisMother, "  Анна   Петровна "));
    QCOMPARE(w.f.label(w.hisMother), "Анна Петровна");
    QVERIFY(!w.f.setName(w.hisMother, "Анна Петровна"));
    QVERIFY(w.f.setName(w.me, "Мария"));
    QCOMPARE(w.f.label(w.me), "Мария");
}

void TestOwnFamily::explanationUsesNames()
{
    Wedding w;
    w.f.setName(w.hisFather, "Пётр");
    w.f.setName(w.me, "Мария");
    const OwnFamily::Pair p = w.f.pair(w.hisFather, w.me);
    QCOMPARE(p.russian, "«Пётр» — отец мужа «Мария»");
    QCOMPARE(p.russianBack, "«Мария» — жена сына «Пётр»");
}

void TestOwnFamily::explanationDeclinesTheProgramsLabels_data()
{
    QTest::addColumn<QString>("hovered");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("russianBack");
    // The end of a chain is in the genitive: "Я" becomes a possessive before
    // the last word, a term its genitive.
    QTest::newRow("father") << "myFather"
                            << "me"
                            << "отец — мой отец"
                            << "Я — дочь отца";
    QTest::newRow("husband's father") << "hisFather"
                                      << "me"
                                      << "свёкор — отец моего мужа"
                                      << "Я — жена сына свёкра";
    QTest::newRow("husband's sister") << "hisSister"
                                      << "me"
                                      << "золовка — сестра моего мужа"
                                      << "Я — жена брата золовки";
    QTest::newRow("between in-laws") << "hisBrother"
                                     << "hisMother"
                                     << "деверь — сын свекрови"
                                     << "свекровь — мать деверя";
    QTest::newRow("wife's father, both in-laws") << "myFather"
                                                 << "hisFather"
                                                 << "отец — отец жены сына свёкра"
                                                 << "свёкор — отец мужа дочери отца";
}

void TestOwnFamily::explanationDeclinesTheProgramsLabels()
{
    QFETCH(QString, hovered);
    QFETCH(QString, reference);
    QFETCH(QString, russian);
    QFETCH(QString, russianBack);
    Wedding w;
    const QHash<QString, int> persons { { "me", w.me }, { "myFather", w.myFather },
        { "hisFather", w.hisFather }, { "hisMother", w.hisMother }, { "hisBrother", w.hisBrother },
        { "hisSister", w.hisSister } };
    const OwnFamily::Pair p = w.f.pair(persons[hovered], persons[reference]);
    QCOMPARE(p.russian, russian);
    QCOMPARE(p.russianBack, russianBack);
    QCOMPARE(w.f.genitive(w.me), "меня");
    QCOMPARE(w.f.nominative(w.me), "Я");
    w.f.setName(w.me, "Мария");
    QCOMPARE(w.f.genitive(w.me), "«Мария»");
}

void TestOwnFamily::removalSaysWhoIsCutOff()
{
    Wedding w;
    // Without the husband his whole family loses its tie to "Я".
    QList<int> cut = w.f.cutOffBy(w.husband);
    std::sort(cut.begin(), cut.end());
    QCOMPARE(cut, (QList<int> { w.hisFather, w.hisMother, w.hisBrother, w.hisSister }));
    // His sister hangs on her parents only.
    QVERIFY(w.f.cutOffBy(w.hisSister).isEmpty());
    QVERIFY(w.f.cutOffBy(w.me).isEmpty());
    QVERIFY(!w.f.remove(w.me));
}

void TestOwnFamily::removalFollowsIndices()
{
    Wedding w;
    w.f.setName(w.hisSister, "Ольга");
    w.f.setReference(w.hisSister);
    QVERIFY(w.f.remove(w.husband));
    QCOMPARE(w.f.count(), 6);
    QCOMPARE(w.f.label(w.f.reference()), "Ольга");
    QCOMPARE(w.f.me(), 0);
    // The reference removed: back to "Я".
    QVERIFY(w.f.remove(w.f.reference()));
    QCOMPARE(w.f.reference(), w.f.me());
}

void TestOwnFamily::undoGoesBackStepByStep()
{
    OwnFamily f;
    const int wife = f.addRelative(f.me(), Kin::Spouse);
    f.setName(wife, "Вера");
    f.setSex(f.me(), Sex::Unknown);
    f.setReference(wife);
    QVERIFY(f.remove(wife));
    QCOMPARE(f.count(), 1);
    QVERIFY(f.undo());
    QCOMPARE(f.count(), 2);
    QCOMPARE(f.label(wife), "Вера");
    QCOMPARE(f.reference(), wife);
    QVERIFY(f.undo());
    QCOMPARE(f.graph().sex(f.me()), Sex::Male);
    QVERIFY(f.undo());
    QCOMPARE(f.label(wife), "жена");
    QVERIFY(f.undo());
    QCOMPARE(f.count(), 1);
    QVERIFY(!f.undo());
}

void TestOwnFamily::undoIsBounded()
{
    OwnFamily f;
    for (int i = 0; i < OwnFamily::UndoDepth + 10; ++i)
        f.addRelative(f.me(), Kin::Son);
    int undone = 0;
    while (f.undo())
        ++undone;
    QCOMPARE(undone, OwnFamily::UndoDepth);
    QCOMPARE(f.count(), 11);
}

void TestOwnFamily::listGroupsSortsAndFilters()
{
    Wedding w;
    OwnFamily &f = w.f;
    QVERIFY(f.addRelative(w.me, Kin::Mother) > 0);
    f.setName(w.hisBrother, "Борис");
    const QList<OwnFamily::Row> rows = f.relatives(OwnFamily::SortKey::Term);
    QCOMPARE(rows.size(), f.count() - 1);
    // Blood first, then by marriage, each sorted by term.
    QCOMPARE(rows[0].term, "мать");
    QCOMPARE(rows[0].group, OwnFamily::Group::Blood);
    QCOMPARE(rows[1].term, "отец");
    for (qsizetype i = 2; i < rows.size(); ++i)
        QCOMPARE(rows[i].group, OwnFamily::Group::Marriage);
    QCOMPARE(rows[2].term, "деверь");
    QCOMPARE(rows[2].name, "Борис");
    QCOMPARE(rows[2].back, "невестка");

    const QList<OwnFamily::Row> byDegree = f.relatives(OwnFamily::SortKey::Degree);
    QCOMPARE(byDegree[2].term, "муж");
    QCOMPARE(byDegree[2].degree, 1);

    const QList<OwnFamily::Row> found = f.relatives(OwnFamily::SortKey::Name, "бор");
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].person, w.hisBrother);
    QVERIFY(f.relatives(OwnFamily::SortKey::Name, "нет такого").isEmpty());
}

void TestOwnFamily::listCopiesAsTabSeparatedText()
{
    OwnFamily f;
    const int wife = f.addRelative(f.me(), Kin::Spouse);
    f.setName(wife, "Вера\tНиколаевна");
    QCOMPARE(OwnFamily::toText(f.relatives()), "Вера Николаевна\tжена\tмуж\t1\tсвойство\n");
    QCOMPARE(OwnFamily::toText({}), "");
}

void TestOwnFamily::badPersonsChangeNothing()
{
    OwnFamily f;
    for (int p : { -1, 1, 1000 }) {
        QCOMPARE(f.addRelative(p, Kin::Son), -1);
        QVERIFY(!f.setName(p, "x"));
        QVERIFY(!f.setSex(p, Sex::Female));
        QVERIFY(!f.remove(p));
        QVERIFY(!f.setReference(p));
        QVERIFY(f.cutOffBy(p).isEmpty());
        QCOMPARE(f.label(p), QString());
        f.setHovered(p);
        QCOMPARE(f.hovered(), -1);
        QCOMPARE(f.pair(p, 0).term, QString());
    }
    QCOMPARE(f.count(), 1);
    QVERIFY(!f.canUndo());
}

QTEST_GUILESS_MAIN(TestOwnFamily)
#include "tst_ownfamily.moc"
