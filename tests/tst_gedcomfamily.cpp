#include "gedcom/gedcomfamily.h"
#include "gedcom/gedcomreader.h"
#include "kinship/explanation.h"
#include "kinship/kinshipengine.h"
#include "tests/gedcomlines.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_GedcomFamily : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void familyOfTheFile();
    void engineNamesTheFileFamily_data();
    void engineNamesTheFileFamily();
    void grampsExample();
    void buildAFamily();
    void editsKeepEverythingElse();
    void removePersonTakesItsLinks();
    void saveDoesNotOverwrite();
};

using G = FamilyGraph;

namespace {

QString dataFile(const char *name)
{
    return QStringLiteral(GEDCOM_DATA "/") + QLatin1String(name);
}

GedcomFamily open(const QString &path)
{
    const GedcomReader::Result result = GedcomReader::readFile(path);
    if (!result.family)
        qFatal("cannot read %s", qPrintable(path));
    return *result.family;
}

// Saves and reads back.
GedcomFamily saved(const GedcomFamily &family)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.ged"));
    QString error;
    if (!family.save(path, false, &error))
        qFatal("%s", qPrintable(error));
    const GedcomReader::Result result = GedcomReader::readFile(path);
    if (!result.complete)
        qFatal("saved file does not read back");
    return *result.family;
}

// The graph as text, so that two graphs compare with one QCOMPARE.
QStringList links(const GedcomFamily &f)
{
    QStringList out;
    const G &g = f.graph();
    for (int p = 0; p < g.count(); ++p) {
        QString line
            = f.xref(p) + u' ' + QString::number(int(g.sex(p))) + u' ' + f.displayName(p) + u':';
        for (const G::ParentLink &l : g.parents(p))
            line += QStringLiteral(" parent %1/%2").arg(f.xref(l.person)).arg(int(l.kind));
        for (const G::SpouseLink &l : g.spouses(p))
            line += QStringLiteral(" spouse %1/%2").arg(f.xref(l.person)).arg(int(l.state));
        out << line;
    }
    return out;
}

} // namespace

void tst_GedcomFamily::roundTrip_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("Gramps' example") << dataFile("gramps-example.ged");
    QTest::newRow("5.5.1") << dataFile("family-551.ged");
    QTest::newRow("7.0") << dataFile("family-70.ged");
}

void tst_GedcomFamily::roundTrip()
{
    QFETCH(QString, path);
    const GedcomFamily first = open(path);
    const GedcomFamily second = saved(first);
    QCOMPARE(comparableLines(second.document()), comparableLines(first.document()));
    QCOMPARE(links(second), links(first));
    QCOMPARE(second.document().version(), first.document().version());

    // The header names the program and today.
    const QByteArray text = second.document().toUtf8();
    QVERIFY(text.contains("1 SOUR VETVITSA\r\n2 NAME Ветвица\r\n1 DATE "));
    if (first.document().version() == GedcomDocument::Version::Gedcom55)
        QVERIFY(text.contains("1 CHAR UTF-8\r\n"));
}

void tst_GedcomFamily::familyOfTheFile()
{
    const GedcomFamily f = open(dataFile("family-551.ged"));
    QVERIFY(f.messages().isEmpty());
    QCOMPARE(links(f),
        QStringList({
            "I1 0 Иван Петрович Петров: spouse I2/1 spouse I3/0",
            "I2 1 Мария Петрова: spouse I1/1",
            "I3 1 Ольга Иванова: spouse I1/0",
            "I4 0 Сергей Петров: parent I1/0 parent I2/0",
            "I5 0 Алексей Петров: parent I1/1 parent I2/1",
            "I6 2 Саша Петров: parent I1/0 parent I3/0",
            "I7 2 Иванов: parent I1/0 parent I3/1",
        }));
    QCOMPARE(f.person(u"I3"), 2);
    QCOMPARE(f.person(u"F1"), -1);
    QCOMPARE(f.line(2), 32);
}

void tst_GedcomFamily::engineNamesTheFileFamily_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("term"); // a to b
    QTest::addColumn<QString>("chain"); // the explanation of a to b
    // Иван's first marriage, to Мария, ended in divorce (DIV); Алексей is
    // their son by adoption (PEDI adopted); Саша, of unknown sex, is the
    // child of his second marriage, to Ольга, who adopted Иванов (ADOP).
    QTest::newRow("бывшая жена") << "I2"
                                 << "I1"
                                 << "бывшая жена"
                                 << "бывшая жена";
    QTest::newRow("бывший муж") << "I1"
                                << "I2"
                                << "бывший муж"
                                << "бывший муж";
    QTest::newRow("жена") << "I3"
                          << "I1"
                          << "жена"
                          << "жена";
    QTest::newRow("приёмный отец") << "I1"
                                   << "I5"
                                   << "приёмный отец"
                                   << "приёмный отец";
    QTest::newRow("приёмный сын") << "I5"
                                  << "I2"
                                  << "приёмный сын"
                                  << "приёмный сын";
    QTest::newRow("приёмная мать") << "I3"
                                   << "I7"
                                   << "приёмная мать"
                                   << "приёмная мать";
    QTest::newRow("приёмный ребёнок") << "I7"
                                      << "I3"
                                      << "приёмный ребёнок"
                                      << "приёмный сын или приёмная дочь";
    QTest::newRow("брат") << "I4"
                          << "I5"
                          << "брат"
                          << "брат";
    QTest::newRow("единокровный брат") << "I4"
                                       << "I6"
                                       << "единокровный брат"
                                       << "сын отца";
    QTest::newRow("of unknown sex") << "I6"
                                    << "I4"
                                    << "единокровный брат или единокровная сестра"
                                    << "сын или дочь отца";
    QTest::newRow("ребёнок") << "I6"
                             << "I1"
                             << "ребёнок"
                             << "сын или дочь";
    QTest::newRow("мачеха") << "I3"
                            << "I4"
                            << "мачеха"
                            << "жена отца";
    // Иван's first wife was never Саша's stepmother as far as the file says.
    QTest::newRow("no step term through a divorce") << "I2"
                                                    << "I6"
                                                    << ""
                                                    << "мать единокровного брата";
    QTest::newRow("no step term back") << "I6"
                                       << "I2"
                                       << ""
                                       << "сын или дочь бывшего мужа";
}

void tst_GedcomFamily::engineNamesTheFileFamily()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, term);
    QFETCH(QString, chain);
    const GedcomFamily f = open(dataFile("family-551.ged"));
    const int pa = f.person(a), pb = f.person(b);
    QVERIFY(pa >= 0 && pb >= 0);
    const Relation r = relation(f.graph(), pa, pb);
    QCOMPARE(r.term, term);
    QCOMPARE(ChainWords::text(Explanation::steps(f.graph(), r)), chain);
    // Named one way, named the other.
    QCOMPARE(relation(f.graph(), pb, pa).term.isEmpty(), term.isEmpty());
}

void tst_GedcomFamily::grampsExample()
{
    // Facts checked against the file by hand.
    const GedcomFamily f = open(dataFile("gramps-example.ged"));
    QCOMPARE(f.count(), 2157);
    const int first = f.person(u"I0000");
    QCOMPARE(f.displayName(first), QStringLiteral("The First Person"));
    QCOMPARE(f.graph().sex(first), G::Sex::Male);
    // An ADOP event naming the wife, with _FREL/_MREL saying the same.
    const int adoptedByWife = f.person(u"I0624");
    QVERIFY(adoptedByWife >= 0);
    const auto parents = f.graph().parents(adoptedByWife);
    QCOMPARE(parents.size(), 2u);
    QCOMPARE(f.graph().sex(parents[0].person), G::Sex::Male);
    QCOMPARE(parents[0].kind, G::Parentage::Birth);
    QCOMPARE(parents[1].kind, G::Parentage::Adoption);
}

void tst_GedcomFamily::buildAFamily()
{
    GedcomFamily f;
    const int me = f.addPerson(G::Sex::Female, QStringLiteral("Я"));
    const int husband = f.addPerson(G::Sex::Male);
    const int father = f.addPerson(G::Sex::Male, QStringLiteral("Отец"));
    const int mother = f.addPerson(G::Sex::Female, QStringLiteral("Мать"));
    const int son = f.addPerson(G::Sex::Unknown, QStringLiteral("Сын @ дома"));
    QVERIFY(f.marry(me, husband));
    QVERIFY(!f.marry(husband, me));
    QVERIFY(f.linkParent(me, father));
    // The mother joins the father's family: they become a couple.
    QVERIFY(f.linkParent(me, mother));
    QVERIFY(f.linkParent(son, me, G::Parentage::Adoption));
    QVERIFY(!f.linkParent(son, me));
    QVERIFY(f.setSex(son, G::Sex::Male));
    QVERIFY(!f.setSex(son, G::Sex::Male));
    QVERIFY(f.setName(husband, QStringLiteral("Муж\nвторая строка")));
    QVERIFY(f.marry(me, husband, G::Marriage::Divorced));

    const QStringList expected {
        "I2 1 Я: parent I4/0 parent I5/0 spouse I3/1",
        "I3 0 Муж вторая строка: spouse I2/1",
        "I4 0 Отец: spouse I5/0",
        "I5 1 Мать: spouse I4/0",
        "I6 0 Сын @ дома: parent I2/1",
    };
    QCOMPARE(links(f), expected);
    QCOMPARE(links(saved(f)), expected);
    QVERIFY(f.messages().isEmpty());
    QVERIFY(f.document().toUtf8().contains("1 NAME Сын @@ дома\r\n"));

    QVERIFY(f.marry(me, husband));
    QCOMPARE(f.graph().spouses(me)[0].state, G::Marriage::Current);
    QVERIFY(!f.linkParent(me, me));
    QVERIFY(!f.marry(me, 99));
    QVERIFY(!f.setName(-1, QStringLiteral("x")));
}

void tst_GedcomFamily::editsKeepEverythingElse()
{
    GedcomFamily f = open(dataFile("family-551.ged"));
    const QStringList before = comparableLines(f.document());
    const int child = f.addPerson(G::Sex::Female, QStringLiteral("Дочь"));
    QVERIFY(f.linkParent(child, f.person(u"I4")));
    QVERIFY(f.setName(f.person(u"I1"), QStringLiteral("Иван /Петров/")));
    QVERIFY(f.setSex(f.person(u"I7"), G::Sex::Male));

    const GedcomFamily back = saved(f);
    QCOMPARE(links(back), links(f));
    QCOMPARE(back.displayName(back.person(u"I1")), QStringLiteral("Иван Петров"));
    // Every line not edited is still there, in order; the name's parts went
    // with the old name.
    QStringList kept = comparableLines(back.document());
    QStringList missing;
    for (const QString &line : before) {
        const qsizetype at = kept.indexOf(line);
        if (at < 0)
            missing << line;
        else
            kept = kept.mid(at + 1);
    }
    QCOMPARE(missing,
        QStringList(
            { "1  NAME Иван Петрович /Петров/", "2  GIVN Иван Петрович", "2  SURN Петров" }));
    QVERIFY(comparableLines(back.document()).contains("1  _MILT Северный флот"));
    QVERIFY(comparableLines(back.document()).contains("2  _MORE ещё глубже"));
}

void tst_GedcomFamily::removePersonTakesItsLinks()
{
    GedcomFamily f = open(dataFile("family-551.ged"));
    QVERIFY(f.removePerson(f.person(u"I3")));
    QCOMPARE(f.count(), 6);
    QCOMPARE(f.person(u"I3"), -1);
    QVERIFY(!f.document().toUtf8().contains("@I3@"));
    QCOMPARE(f.graph().parents(f.person(u"I6")).size(), 1u);
    QVERIFY(f.messages().isEmpty());

    // A family with nobody left goes, and the pointers to it.
    GedcomFamily g;
    const int a = g.addPerson(G::Sex::Male);
    const int b = g.addPerson(G::Sex::Female);
    QVERIFY(g.marry(a, b));
    QVERIFY(g.removePerson(a));
    QVERIFY(g.removePerson(0));
    QCOMPARE(g.count(), 0);
    QVERIFY(!g.document().toUtf8().contains(" FAM"));
    QVERIFY(!g.removePerson(0));
}

void tst_GedcomFamily::saveDoesNotOverwrite()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mine.ged"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("precious");
    file.close();
    GedcomFamily f;
    QString error;
    QVERIFY(!f.save(path, false, &error));
    QCOMPARE(error, QStringLiteral("Файл «%1» уже существует.").arg(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("precious"));
    file.close();
    QVERIFY(f.save(path, true, &error));
    QVERIFY(!f.save(dir.filePath(QStringLiteral("no/such/dir.ged")), false, &error));
    QVERIFY(error.startsWith(QStringLiteral("Не удалось записать файл")));
}

QTEST_GUILESS_MAIN(tst_GedcomFamily)
#include "tst_gedcomfamily.moc"
