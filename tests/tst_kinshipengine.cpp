#include "kinship/bloodterms.h"
#include "kinship/chainfamily.h"
#include "kinship/explanation.h"
#include "kinship/kinshipengine.h"
#include "kinship/siblinghood.h"

#include <QElapsedTimer>
#include <QTest>

class tst_KinshipEngine : public QObject {
    Q_OBJECT

private slots:
    void chains_data();
    void chains();
    void farDegreesEndInNoTerm();
    void spouseBeforeBlood();
    void bloodBeforeMarriage();
    void halfBrotherAndAdoption();
    void divorceIsMarked();
    void unknownSexIsNamedNeutrally();
    void families_data();
    void families();
    void familiesKeepTheInvariants();
    void siblinghood_data();
    void siblinghood();
    void oneSearchAgreesWithPairs();
    void badInput();
    void cycles();
    void longChainsFinish();
};

using G = FamilyGraph;
using Sex = G::Sex;
Q_DECLARE_METATYPE(FamilyGraph::Sex)

namespace {
QString pra(int n)
{
    return QStringLiteral("пра").repeated(n);
}
} // namespace

void tst_KinshipEngine::chains_data()
{
    QTest::addColumn<QString>("chain");
    QTest::addColumn<Sex>("start");
    QTest::addColumn<QString>("term"); // what the end of the chain is to its start
    QTest::addColumn<QString>("reverse"); // what the start is to the end
    QTest::addColumn<bool>("byMarriage");

    const Sex m = Sex::Male, f = Sex::Female;
    // Kinship by marriage (ru.wikipedia «Свойство (родство)»).
    QTest::newRow("брат жены") << "брат жены" << m << "шурин"
                               << "зять" << true;
    QTest::newRow("сестра жены") << "сестра жены" << m << "свояченица"
                                 << "зять" << true;
    QTest::newRow("брат мужа") << "брат мужа" << f << "деверь"
                               << "невестка" << true;
    QTest::newRow("сестра мужа") << "сестра мужа" << f << "золовка"
                                 << "невестка" << true;
    QTest::newRow("отец жены") << "отец жены" << m << "тесть"
                               << "зять" << true;
    QTest::newRow("мать жены") << "мать жены" << m << "тёща"
                               << "зять" << true;
    QTest::newRow("отец мужа") << "отец мужа" << f << "свёкор"
                               << "сноха" << true;
    QTest::newRow("мать мужа") << "мать мужа" << f << "свекровь"
                               << "сноха" << true;
    QTest::newRow("муж дочери") << "муж дочери" << f << "зять"
                                << "тёща" << true;
    QTest::newRow("жена сына") << "жена сына" << m << "сноха"
                               << "свёкор" << true;
    QTest::newRow("муж сестры") << "муж сестры" << m << "зять"
                                << "шурин" << true;
    QTest::newRow("жена брата") << "жена брата" << f << "невестка"
                                << "золовка" << true;
    QTest::newRow("муж сестры жены") << "муж сестры жены" << m << "свояк"
                                     << "свояк" << true;
    QTest::newRow("жена брата мужа") << "жена брата мужа" << f << "сношенница"
                                     << "сношенница" << true;
    QTest::newRow("муж золовки") << "муж сестры мужа" << f << "зять"
                                 << "невестка" << true;
    QTest::newRow("жена шурина") << "жена брата жены" << m << "невестка"
                                 << "зять" << true;
    QTest::newRow("отец жены сына") << "отец жены сына" << m << "сват"
                                    << "сват" << true;
    QTest::newRow("мать мужа дочери") << "мать мужа дочери" << f << "сватья"
                                      << "сватья" << true;
    QTest::newRow("отец мужа дочери") << "отец мужа дочери" << f << "сват"
                                      << "сватья" << true;
    QTest::newRow("муж матери") << "муж матери" << m << "отчим"
                                << "пасынок" << true;
    QTest::newRow("жена отца") << "жена отца" << f << "мачеха"
                               << "падчерица" << true;
    QTest::newRow("сын жены отца") << "сын жены отца" << m << "сводный брат"
                                   << "сводный брат" << true;
    // Kinship by blood (ru.wikipedia «Родство»).
    QTest::newRow("сын сестры") << "сын сестры" << m << "племянник"
                                << "дядя" << false;
    QTest::newRow("дочь брата") << "дочь брата" << f << "племянница"
                                << "тётя" << false;
    QTest::newRow("сын брата отца") << "сын брата отца" << m << "двоюродный брат"
                                    << "двоюродный брат" << false;
    QTest::newRow("дочь сестры матери") << "дочь сестры матери" << f << "двоюродная сестра"
                                        << "двоюродная сестра" << false;
    QTest::newRow("брат деда") << "брат деда" << m << "двоюродный дед"
                               << "внучатый племянник" << false;
    QTest::newRow("сестра бабушки") << "сестра бабушки" << f << "двоюродная бабушка"
                                    << "внучатая племянница" << false;
    // Двоюродный брат отца; his son, сын двоюродного брата отца.
    QTest::newRow("сын брата деда") << "сын брата деда" << m << "двоюродный дядя"
                                    << "двоюродный племянник" << false;
    QTest::newRow("внук брата деда") << "внук брата деда" << m << "троюродный брат"
                                     << "троюродный брат" << false;
    // Двоюродный брат деда.
    QTest::newRow("сын брата прадеда") << "сын брата прадеда" << f << "троюродный дед"
                                       << "двоюродная внучатая племянница" << false;
    QTest::newRow("брат прадеда") << "брат прадеда" << m << "двоюродный прадед"
                                  << "правнучатый племянник" << false;
    QTest::newRow("прапрадед") << "прапрадед" << f << "прапрадед"
                               << "праправнучка" << false;
    QTest::newRow("праправнук") << "праправнук" << m << "праправнук"
                                << "прапрадед" << false;
    QTest::newRow("четвероюродный брат") << "правнук брата прадеда" << m << "четвероюродный брат"
                                         << "четвероюродный брат" << false;
    QTest::newRow("десятиюродная сестра")
        << pra(7) + "внучка брата " + pra(7) + "деда" << f << "десятиюродная сестра"
        << "десятиюродная сестра" << false;
    // No term: "13 — муж правнучки 1" on the drawn tree.
    QTest::newRow("муж правнучки") << "муж правнучки" << m << ""
                                   << "" << false;
    QTest::newRow("жена внука") << "жена внука" << f << ""
                                << "" << false;
    QTest::newRow("брат жены брата") << "брат жены брата" << m << ""
                                     << "" << false;
}

void tst_KinshipEngine::chains()
{
    QFETCH(QString, chain);
    QFETCH(Sex, start);
    QFETCH(QString, term);
    QFETCH(QString, reverse);
    QFETCH(bool, byMarriage);

    const auto family = ChainFamily::fromText(chain, start);
    QVERIFY(family);
    const KinshipEngine engine(family->graph);
    const Relation there = engine.relation(family->end, family->start);
    const Relation back = engine.relation(family->start, family->end);
    QCOMPARE(there.error, Relation::Error::None);
    QCOMPARE(there.term, term);
    QCOMPARE(back.term, reverse);
    QCOMPARE(there.byMarriage, byMarriage);
    QCOMPARE(back.byMarriage, byMarriage);
    // Kinship by marriage is explained by the very chain that defines it.
    if (byMarriage || term.isEmpty())
        QCOMPARE(ChainWords::text(Explanation::steps(family->graph, there)), chain);
    // Either way the explanation leads from the start to the end.
    QVERIFY(
        ChainFamily::reach(family->graph, family->start, Explanation::steps(family->graph, there))
            .contains(family->end));
}

void tst_KinshipEngine::farDegreesEndInNoTerm()
{
    // Cousins of every degree up to the last adjective, then none; the uncle
    // and nephew of the last degree are named both ways or neither.
    const int last = BloodTerms::maxDegree();
    for (int degree = 2; degree <= last + 1; ++degree) {
        const QList<ChainStep> steps { { KinshipMove::Parent, degree - 1, Sex::Male },
            { KinshipMove::Sibling, 1, Sex::Male }, { KinshipMove::Child, degree - 1, Sex::Male } };
        const ChainFamily family = ChainFamily::fromSteps(steps, Sex::Male);
        const Relation r = relation(family.graph, family.end, family.start);
        QCOMPARE(r.term.isEmpty(), degree > last);
        QCOMPARE(r.error, Relation::Error::None);
        QVERIFY(r.hasPath());
    }
    for (int up = 1; up <= last + 3; ++up)
        for (int down = 1; down <= last + 3; ++down)
            for (Sex a : { Sex::Male, Sex::Female })
                for (Sex b : { Sex::Male, Sex::Female })
                    QCOMPARE(BloodTerms::term(up, down, a).isEmpty(),
                        BloodTerms::term(down, up, b).isEmpty());
}

void tst_KinshipEngine::spouseBeforeBlood()
{
    // Cousins who married: each is the other's spouse, not only a cousin.
    auto family = *ChainFamily::fromText(QStringLiteral("дочь брата отца"), Sex::Male);
    QVERIFY(family.graph.addMarriage(family.start, family.end));
    const KinshipEngine engine(family.graph);
    QCOMPARE(engine.relation(family.end, family.start).term, QStringLiteral("жена"));
    QCOMPARE(engine.relation(family.start, family.end).term, QStringLiteral("муж"));
}

void tst_KinshipEngine::bloodBeforeMarriage()
{
    // A brother's wife who is also a cousin is named as the cousin.
    auto family = *ChainFamily::fromText(QStringLiteral("дочь брата отца"), Sex::Male);
    G &g = family.graph;
    const int father = g.parents(family.start)[0].person;
    const int brother = g.addPerson(Sex::Male);
    g.addParent(brother, father);
    g.addMarriage(brother, family.end);
    const Relation r = relation(g, family.end, family.start);
    QCOMPARE(r.term, QStringLiteral("двоюродная сестра"));
    QVERIFY(!r.byMarriage);
    QCOMPARE(relation(g, family.end, brother).term, QStringLiteral("жена"));
}

void tst_KinshipEngine::halfBrotherAndAdoption()
{
    G g;
    const int father = g.addPerson(Sex::Male);
    const int a = g.addPerson(Sex::Male), b = g.addPerson(Sex::Female);
    g.addParent(a, father);
    g.addParent(b, father, G::Parentage::Adoption);
    g.addParent(b, g.addPerson(Sex::Female));
    // a has no parent that b lacks: nothing says they are half siblings.
    QCOMPARE(relation(g, a, b).term, QStringLiteral("брат"));
    QCOMPARE(relation(g, father, b).term, QStringLiteral("приёмный отец"));
    QCOMPARE(relation(g, father, a).term, QStringLiteral("отец"));
    // The brother by two parents is found once, through either.
    const int full = g.addPerson(Sex::Male);
    g.addParent(full, father);
    g.addParent(full, g.parents(b)[1].person);
    const Relation r = relation(g, full, b);
    QCOMPARE(r.term, QStringLiteral("брат"));
    QCOMPARE(r.path.size(), 1);
}

void tst_KinshipEngine::divorceIsMarked()
{
    G g;
    const int husband = g.addPerson(Sex::Male), wife = g.addPerson(Sex::Female);
    const int father = g.addPerson(Sex::Male);
    g.addParent(wife, father);
    g.addMarriage(husband, wife, G::Marriage::Divorced);
    const Relation r = relation(g, father, husband);
    QCOMPARE(r.term, QStringLiteral("бывший тесть"));
    QVERIFY(r.byMarriage);
    QVERIFY(r.throughDivorce);
    QVERIFY(!relation(g, father, wife).throughDivorce);
}

void tst_KinshipEngine::unknownSexIsNamedNeutrally()
{
    G g;
    const int child = g.addPerson(Sex::Male), parent = g.addPerson(Sex::Unknown);
    g.addParent(child, parent);
    const Relation r = relation(g, parent, child);
    QCOMPARE(r.term, QStringLiteral("родитель"));
    QCOMPARE(relation(g, child, parent).term, QStringLiteral("сын"));
    QVERIFY(!r.byMarriage);
    QVERIFY(r.hasPath());
    QCOMPARE(Explanation::russian(g, r, parent, child), QStringLiteral("2 — отец или мать 1"));
    QCOMPARE(
        Explanation::english(g, r, parent, child), QStringLiteral("2 is 1's father or mother"));
}

namespace {

// A small family with its persons known by name.
struct Fixture {
    G graph;
    QHash<QString, int> who;

    int add(const QString &name, Sex sex) { return who[name] = graph.addPerson(sex); }
    void child(const QString &name, Sex sex, std::initializer_list<QString> parents,
        G::Parentage kind = G::Parentage::Birth)
    {
        const int c = add(name, sex);
        for (const QString &p : parents)
            graph.addParent(c, who.value(p), kind);
    }
    void marry(const QString &a, const QString &b, G::Marriage state = G::Marriage::Current)
    {
        graph.addMarriage(who.value(a), who.value(b), state);
    }
};

// Пётр married Анна, divorced her and married Мария, who had been married
// to Сергей before. Анна married Олег. Иван is the son of Пётр and Анна,
// Ольга the daughter of Пётр and Мария, Дарья the daughter of Сергей and
// Мария; Пётр and Мария adopted Кирилл. Николай is the father of Пётр, Вера
// the mother of Анна, Тимур the son of Ольга.
Fixture remarriages()
{
    const Sex m = Sex::Male, f = Sex::Female;
    Fixture x;
    x.add("Николай", m);
    x.add("Вера", f);
    x.child("Пётр", m, { "Николай" });
    x.child("Анна", f, { "Вера" });
    x.add("Мария", f);
    x.add("Сергей", m);
    x.add("Олег", m);
    x.marry("Пётр", "Анна", G::Marriage::Divorced);
    x.marry("Сергей", "Мария", G::Marriage::Divorced);
    x.marry("Пётр", "Мария");
    x.marry("Анна", "Олег");
    x.child("Иван", m, { "Пётр", "Анна" });
    x.child("Ольга", f, { "Пётр", "Мария" });
    x.child("Дарья", f, { "Сергей", "Мария" });
    x.child("Кирилл", m, { "Пётр", "Мария" }, G::Parentage::Adoption);
    x.child("Тимур", m, { "Ольга" });
    return x;
}

// Саша, whose sex the family does not know, is the child of Пётр and Анна,
// the sister of Иван, the husband or wife of Лена and the parent of Гоша.
// Лена's father is Борис.
Fixture unknownSex()
{
    const Sex m = Sex::Male, f = Sex::Female;
    Fixture x;
    x.add("Пётр", m);
    x.add("Анна", f);
    x.marry("Пётр", "Анна");
    x.child("Саша", Sex::Unknown, { "Пётр", "Анна" });
    x.child("Иван", m, { "Пётр", "Анна" });
    x.add("Борис", m);
    x.child("Лена", f, { "Борис" });
    x.marry("Саша", "Лена");
    x.child("Гоша", m, { "Саша" });
    return x;
}

// Two men married, Антон and Денис; Антон's father Фёдор and sister Нина;
// two women once married, Юля and Яна; Денис was married to Яна before.
Fixture sameSex()
{
    const Sex m = Sex::Male, f = Sex::Female;
    Fixture x;
    x.add("Фёдор", m);
    x.child("Антон", m, { "Фёдор" });
    x.child("Нина", f, { "Фёдор" });
    x.add("Денис", m);
    x.marry("Антон", "Денис");
    x.add("Юля", f);
    x.add("Яна", f);
    x.marry("Юля", "Яна", G::Marriage::Divorced);
    x.marry("Денис", "Яна", G::Marriage::Divorced);
    return x;
}

Fixture fixture(const QString &name)
{
    if (name == u"remarriages")
        return remarriages();
    if (name == u"unknown sex")
        return unknownSex();
    return sameSex();
}

} // namespace

void tst_KinshipEngine::families_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("term"); // a to b
    QTest::addColumn<QString>("back"); // b to a
    QTest::addColumn<QString>("chain"); // the explanation of a to b
    QTest::addColumn<QString>("chainBack");
    QTest::addColumn<bool>("byMarriage");

    const QString r = QStringLiteral("remarriages");
    // Half brothers and sisters, explained through the common parent; a half
    // sister's son is a племянник, as a sister's.
    QTest::newRow("единокровная") << r << "Ольга"
                                  << "Иван"
                                  << "единокровная сестра"
                                  << "единокровный брат"
                                  << "дочь отца"
                                  << "сын отца" << false;
    QTest::newRow("единоутробная") << r << "Дарья"
                                   << "Ольга"
                                   << "единоутробная сестра"
                                   << "единоутробная сестра"
                                   << "дочь матери"
                                   << "дочь матери" << false;
    QTest::newRow("племянник") << r << "Тимур"
                               << "Иван"
                               << "племянник"
                               << "дядя"
                               << "сын единокровной сестры"
                               << "единокровный брат матери" << false;
    // Step relations in a family of three marriages.
    QTest::newRow("сводная") << r << "Дарья"
                             << "Иван"
                             << "сводная сестра"
                             << "сводный брат"
                             << "дочь жены отца"
                             << "сын мужа матери" << true;
    QTest::newRow("отчим") << r << "Олег"
                           << "Иван"
                           << "отчим"
                           << "пасынок"
                           << "муж матери"
                           << "сын жены" << true;
    QTest::newRow("мачеха") << r << "Мария"
                            << "Иван"
                            << "мачеха"
                            << "пасынок"
                            << "жена отца"
                            << "сын мужа" << true;
    QTest::newRow("отчим, пасынок по мужу") << r << "Пётр"
                                            << "Дарья"
                                            << "отчим"
                                            << "падчерица"
                                            << "муж матери"
                                            << "дочь жены" << true;
    // Adoption: the adopter's father is a дед, as the law has it.
    QTest::newRow("приёмный отец") << r << "Пётр"
                                   << "Кирилл"
                                   << "приёмный отец"
                                   << "приёмный сын"
                                   << "приёмный отец"
                                   << "приёмный сын" << false;
    QTest::newRow("приёмная мать") << r << "Мария"
                                   << "Кирилл"
                                   << "приёмная мать"
                                   << "приёмный сын"
                                   << "приёмная мать"
                                   << "приёмный сын" << false;
    QTest::newRow("дед через усыновление") << r << "Николай"
                                           << "Кирилл"
                                           << "дед"
                                           << "внук"
                                           << "отец приёмного отца"
                                           << "приёмный сын сына" << false;
    QTest::newRow("брат по усыновлению") << r << "Кирилл"
                                         << "Ольга"
                                         << "брат"
                                         << "сестра"
                                         << "брат"
                                         << "сестра" << false;
    QTest::newRow("неполнородный") << r << "Кирилл"
                                   << "Иван"
                                   << "неполнородный брат"
                                   << "неполнородный брат"
                                   << "приёмный сын отца"
                                   << "сын приёмного отца" << false;
    // Divorce: the ex-spouse, and the in-laws through that marriage.
    QTest::newRow("бывшая жена") << r << "Анна"
                                 << "Пётр"
                                 << "бывшая жена"
                                 << "бывший муж"
                                 << "бывшая жена"
                                 << "бывший муж" << true;
    QTest::newRow("бывшая тёща") << r << "Вера"
                                 << "Пётр"
                                 << "бывшая тёща"
                                 << "бывший зять"
                                 << "мать бывшей жены"
                                 << "бывший муж дочери" << true;
    QTest::newRow("бывший свёкор") << r << "Николай"
                                   << "Анна"
                                   << "бывший свёкор"
                                   << "бывшая сноха"
                                   << "отец бывшего мужа"
                                   << "бывшая жена сына" << true;
    // Анна may have left Пётр before Ольга was born, as far as the family
    // says: no step term through a marriage that ended, and of the equally
    // short chains the one the search meets first.
    QTest::newRow("бывшая жена отца") << r << "Анна"
                                      << "Ольга"
                                      << ""
                                      << ""
                                      << "мать единокровного брата"
                                      << "дочь бывшего мужа" << false;
    QTest::newRow("жена отца, отец жив") << r << "Мария"
                                         << "Ольга"
                                         << "мать"
                                         << "дочь"
                                         << "мать"
                                         << "дочь" << false;

    const QString u = QStringLiteral("unknown sex");
    QTest::newRow("родитель") << u << "Саша"
                              << "Гоша"
                              << "родитель"
                              << "сын"
                              << "отец или мать"
                              << "сын" << false;
    QTest::newRow("ребёнок") << u << "Саша"
                             << "Пётр"
                             << "ребёнок"
                             << "отец"
                             << "сын или дочь"
                             << "отец" << false;
    QTest::newRow("брат или сестра") << u << "Саша"
                                     << "Иван"
                                     << "брат или сестра"
                                     << "брат"
                                     << "брат или сестра"
                                     << "брат" << false;
    QTest::newRow("внук") << u << "Гоша"
                          << "Анна"
                          << "внук"
                          << "бабушка"
                          << "внук"
                          << "бабушка" << false;
    QTest::newRow("супруг") << u << "Саша"
                            << "Лена"
                            << "супруг"
                            << "супруга"
                            << "супруг или супруга"
                            << "супруга" << true;
    QTest::newRow("no in-law through such a marriage") << u << "Борис"
                                                       << "Саша"
                                                       << ""
                                                       << ""
                                                       << "отец супруги"
                                                       << "супруг или супруга дочери" << false;

    const QString s = QStringLiteral("same sex");
    QTest::newRow("супруги-мужчины") << s << "Денис"
                                     << "Антон"
                                     << "супруг"
                                     << "супруг"
                                     << "супруг"
                                     << "супруг" << true;
    QTest::newRow("бывшая супруга") << s << "Юля"
                                    << "Яна"
                                    << "бывшая супруга"
                                    << "бывшая супруга"
                                    << "бывшая супруга"
                                    << "бывшая супруга" << true;
    QTest::newRow("бывшая жена") << s << "Яна"
                                 << "Денис"
                                 << "бывшая жена"
                                 << "бывший муж"
                                 << "бывшая жена"
                                 << "бывший муж" << true;
    QTest::newRow("no свёкор") << s << "Фёдор"
                               << "Денис"
                               << ""
                               << ""
                               << "отец супруга"
                               << "супруг сына" << false;
    QTest::newRow("no золовка") << s << "Нина"
                                << "Денис"
                                << ""
                                << ""
                                << "сестра супруга"
                                << "супруг брата" << false;
}

void tst_KinshipEngine::families()
{
    QFETCH(QString, family);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, term);
    QFETCH(QString, back);
    QFETCH(QString, chain);
    QFETCH(QString, chainBack);
    QFETCH(bool, byMarriage);

    const Fixture x = fixture(family);
    QVERIFY(x.who.contains(a) && x.who.contains(b));
    const int pa = x.who.value(a), pb = x.who.value(b);
    const KinshipEngine engine(x.graph);
    const Relation there = engine.relation(pa, pb), back_ = engine.relation(pb, pa);
    QCOMPARE(there.error, Relation::Error::None);
    QCOMPARE(there.term, term);
    QCOMPARE(back_.term, back);
    QCOMPARE(there.byMarriage, byMarriage);
    QCOMPARE(back_.byMarriage, byMarriage);
    QCOMPARE(ChainWords::text(Explanation::steps(x.graph, there)), chain);
    QCOMPARE(ChainWords::text(Explanation::steps(x.graph, back_)), chainBack);
    // The explanation reads as a sentence with the persons' names, in
    // English too, and leads from one to the other.
    const Explanation::Namer name = [&x](int p) { return x.who.key(p); };
    QCOMPARE(Explanation::russian(x.graph, there, pa, pb, name), a + " — " + chain + ' ' + b);
    QVERIFY(!Explanation::english(x.graph, there, pa, pb, name).isEmpty());
    QVERIFY(ChainFamily::reach(x.graph, pb, Explanation::steps(x.graph, there)).contains(pa));
    QVERIFY(ChainFamily::reach(x.graph, pa, Explanation::steps(x.graph, back_)).contains(pb));
}

void tst_KinshipEngine::familiesKeepTheInvariants()
{
    // Every pair of each family: named both ways or neither, by marriage
    // both ways or neither, one search for all agreeing with one for each,
    // and an explanation in words for every pair.
    for (const char *name : { "remarriages", "unknown sex", "same sex" }) {
        const Fixture x = fixture(QString::fromLatin1(name));
        const KinshipEngine engine(x.graph);
        for (int b = 0; b < x.graph.count(); ++b) {
            const std::vector<Relation> all = engine.relationsTo(b);
            for (int a = 0; a < x.graph.count(); ++a) {
                if (a == b)
                    continue;
                const Relation there = engine.relation(a, b), back = engine.relation(b, a);
                const QByteArray pair = (x.who.key(a) + " / " + x.who.key(b)).toUtf8();
                QVERIFY2(there.term.isEmpty() == back.term.isEmpty(), pair);
                QVERIFY2(there.byMarriage == back.byMarriage, pair);
                QCOMPARE(all[size_t(a)].term, there.term);
                QCOMPARE(all[size_t(a)].path, there.path);
                if (there.hasPath())
                    QVERIFY2(!ChainWords::text(Explanation::steps(x.graph, there)).isEmpty(), pair);
            }
        }
    }
}

void tst_KinshipEngine::siblinghood_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("kind");
    using K = Siblinghood::Kind;
    QTest::newRow("same father") << "Иван"
                                 << "Ольга" << int(K::SameFather);
    QTest::newRow("same mother") << "Ольга"
                                 << "Дарья" << int(K::SameMother);
    QTest::newRow("both parents, one adopted") << "Ольга"
                                               << "Кирилл" << int(K::Full);
    QTest::newRow("the common father adopted one") << "Иван"
                                                   << "Кирилл" << int(K::Half);
    QTest::newRow("no common parent") << "Иван"
                                      << "Дарья" << int(K::None);
    QTest::newRow("parent and child") << "Пётр"
                                      << "Иван" << int(K::None);
    QTest::newRow("the same person") << "Иван"
                                     << "Иван" << int(K::None);
}

void tst_KinshipEngine::siblinghood()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, kind);
    const Fixture x = remarriages();
    QCOMPARE(int(Siblinghood::of(x.graph, x.who.value(a), x.who.value(b))), kind);
    QCOMPARE(int(Siblinghood::of(x.graph, x.who.value(b), x.who.value(a))), kind);
    // A child whose other parent the family does not record is a full
    // brother: nothing says otherwise.
    G g;
    const int father = g.addPerson(Sex::Male), mother = g.addPerson(Sex::Female);
    const int one = g.addPerson(Sex::Male), two = g.addPerson(Sex::Male);
    g.addParent(one, father);
    g.addParent(one, mother);
    g.addParent(two, father);
    QCOMPARE(Siblinghood::of(g, one, two), Siblinghood::Kind::Full);
    // Of a common parent of unknown sex, half siblings are неполнородные.
    G h;
    const int parent = h.addPerson(Sex::Unknown);
    const int c1 = h.addPerson(Sex::Female), c2 = h.addPerson(Sex::Male);
    h.addParent(c1, parent);
    h.addParent(c2, parent);
    h.addParent(c1, h.addPerson(Sex::Male));
    h.addParent(c2, h.addPerson(Sex::Male));
    QCOMPARE(Siblinghood::of(h, c1, c2), Siblinghood::Kind::Half);
    QCOMPARE(relation(h, c1, c2).term, QStringLiteral("неполнородная сестра"));
    QCOMPARE(Siblinghood::of(g, one, 99), Siblinghood::Kind::None);
}

void tst_KinshipEngine::oneSearchAgreesWithPairs()
{
    // A family with two marriages, half-siblings and no term between some.
    auto family = *ChainFamily::fromText(QStringLiteral("муж сестры жены"), Sex::Male);
    G &g = family.graph;
    const int son = g.addPerson(Sex::Male);
    g.addParent(son, family.end);
    const int grandson = g.addPerson(Sex::Male);
    g.addParent(grandson, son);
    const KinshipEngine engine(g);
    for (int b = 0; b < g.count(); ++b) {
        const std::vector<Relation> all = engine.relationsTo(b);
        QCOMPARE(int(all.size()), g.count());
        for (int a = 0; a < g.count(); ++a) {
            const Relation one = engine.relation(a, b);
            QCOMPARE(all[size_t(a)].term, one.term);
            QCOMPARE(all[size_t(a)].error, one.error);
            QCOMPARE(all[size_t(a)].path, one.path);
        }
    }
}

void tst_KinshipEngine::badInput()
{
    G g;
    const int a = g.addPerson(Sex::Male), b = g.addPerson(Sex::Female);
    const KinshipEngine engine(g);
    QCOMPARE(engine.relation(a, 2).error, Relation::Error::UnknownPerson);
    QCOMPARE(engine.relation(-1, b).error, Relation::Error::UnknownPerson);
    QCOMPARE(engine.relation(a, a).error, Relation::Error::SamePerson);
    const Relation none = engine.relation(a, b);
    QCOMPARE(none.error, Relation::Error::NotRelated);
    QVERIFY(none.term.isEmpty() && none.path.isEmpty());
    QVERIFY(Explanation::russian(g, none, a, b).isEmpty());
    for (const Relation &r : engine.relationsTo(7))
        QCOMPARE(r.error, Relation::Error::UnknownPerson);
    // A person added after the engine was made is unknown to it.
    g.addMarriage(a, g.addPerson(Sex::Female));
    QCOMPARE(engine.relation(2, a).error, Relation::Error::UnknownPerson);
    QCOMPARE(engine.relationsTo(a).size(), 2u);
}

void tst_KinshipEngine::cycles()
{
    // a is b's parent and b is a's: both are their own ancestors, and so is
    // their child; the wife of a, with no parents, is answered as usual.
    G g;
    const int a = g.addPerson(Sex::Male), b = g.addPerson(Sex::Male);
    const int child = g.addPerson(Sex::Female), wife = g.addPerson(Sex::Female);
    const int wifesFather = g.addPerson(Sex::Male);
    g.addParent(b, a);
    g.addParent(a, b);
    g.addParent(child, b);
    g.addParent(wife, wifesFather);
    g.addMarriage(a, wife);
    const KinshipEngine engine(g);
    QVERIFY(engine.hasCyclicAncestry(a) && engine.hasCyclicAncestry(child));
    QVERIFY(!engine.hasCyclicAncestry(wife));
    QCOMPARE(engine.relation(a, b).error, Relation::Error::CyclicAncestry);
    QCOMPARE(engine.relation(wife, child).error, Relation::Error::CyclicAncestry);
    QCOMPARE(engine.relation(wifesFather, wife).term, QStringLiteral("отец"));
    const std::vector<Relation> ofWife = engine.relationsTo(wife);
    QCOMPARE(ofWife[size_t(a)].error, Relation::Error::CyclicAncestry);
    QCOMPARE(ofWife[size_t(wifesFather)].term, QStringLiteral("отец"));
}

void tst_KinshipEngine::longChainsFinish()
{
    // A thousand generations: the direct line is still named with пра-, and
    // the explanation is one word.
    const ChainFamily line
        = ChainFamily::fromSteps({ { KinshipMove::Parent, 1000, Sex::Male } }, Sex::Female);
    QElapsedTimer timer;
    timer.start();
    const KinshipEngine engine(line.graph);
    const Relation up = engine.relation(line.end, line.start);
    QCOMPARE(up.term, pra(998) + QStringLiteral("дед"));
    QCOMPARE(up.path.size(), 1000);
    QCOMPARE(Explanation::steps(line.graph, up).size(), 1);
    QCOMPARE(engine.relation(line.start, line.end).term, pra(998) + QStringLiteral("внучка"));
    // A thousand marriages in a row: no term, the one chain there is.
    QList<ChainStep> spouses;
    for (int i = 0; i < 1000; ++i)
        spouses.append({ KinshipMove::Spouse, 1, i % 2 ? Sex::Male : Sex::Female });
    const ChainFamily chain = ChainFamily::fromSteps(spouses, Sex::Male);
    const Relation far = relation(chain.graph, chain.end, chain.start);
    QVERIFY(far.term.isEmpty());
    QCOMPARE(far.path.size(), 1000);
    QVERIFY(timer.elapsed() < 10000);
}

QTEST_GUILESS_MAIN(tst_KinshipEngine)
#include "tst_kinshipengine.moc"
