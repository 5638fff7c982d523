/*
 * Tests GedcomFamily, which reads GEDCOM text into a person graph and writes it back. Files are
 * read with GedcomReader, then saved to a temporary folder and read again, and both graphs are
 * checked against each other and against the kinship engine's terms and explanation chains.
 * Helpers open a data file, save and reread a family, and flatten the graph into one text line per
 * person so that two graphs compare with a single QCOMPARE. Editing tests build or change families
 * with addPerson, marry, linkParent, setSex, setName and removePerson, then check the graph, the
 * saved lines and the messages.
 */
#include "gedcom/gedcomfamily.h"
#include "gedcom/gedcomreader.h"
#include "kinship/explanation.h"
#include "kinship/kinshipengine.h"
#include "tests/gedcomlines.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// QTest runs each private slot as one test; a slot ending in _data fills the rows for the slot of
// the same name, which then runs once per row.
class tst_GedcomFamily : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void familyOfTheFile();
    void engineNamesTheFileFamily_data();
    void engineNamesTheFileFamily();
    void grampsExample();
    void marriagesEndAndStartAgain_data();
    void marriagesEndAndStartAgain();
    void publishedFiles_data();
    void publishedFiles();
    void buildAFamily();
    void editsKeepEverythingElse();
    void removePersonTakesItsLinks();
    void saveDoesNotOverwrite();
};

using G = FamilyGraph;

namespace {

QString dataFile(const char *name)
{
    // GEDCOM_DATA is pasted next to a string literal, so the build must define it as a string
    // literal naming the data folder.
    return QStringLiteral(GEDCOM_DATA "/") + QLatin1String(name);
}

GedcomFamily open(const QString &path)
{
    // qFatal below ends the whole run rather than one test, because every caller needs a family to
    // go on with.
    const GedcomReader::Result result = GedcomReader::readFile(path);
    if (!result.family)
        qFatal("cannot read %s", qPrintable(path));
    return *result.family;
}

// Saves and reads back.
GedcomFamily saved(const GedcomFamily &family)
{
    // The family read back is copied out before dir goes out of scope and removes the folder with
    // the file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.ged"));
    QString error;
    // The false refuses to overwrite, which never matters here since the temporary folder is new.
    if (!family.save(path, false, &error))
        qFatal("%s", qPrintable(error));
    const GedcomReader::Result result = GedcomReader::readFile(path);
    // Checking complete rather than family alone stops the run when the saved file reads back only
    // in part.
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
        // One line per person: xref, sex as a number, display name, then each parent as xref/kind
        // and each spouse as xref/state. From the tests below, Male is 0, Female 1 and Unknown 2,
        // an Adoption parent is 1 and a Birth parent 0, and a Divorced marriage is 1 and a Current
        // one 0.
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
    // The document must survive the save unchanged as comparableLines sees it, and so must the
    // graph built from it.
    QCOMPARE(comparableLines(second.document()), comparableLines(first.document()));
    QCOMPARE(links(second), links(first));
    QCOMPARE(second.document().version(), first.document().version());

    // The header names the program and today.
    const QByteArray text = second.document().toUtf8();
    // The written header uses CRLF line ends.
    QVERIFY(text.contains("1 SOUR VETVITSA\r\n2 NAME Ветвица\r\n1 DATE "));
    // The CHAR line is asked for only when the file read was GEDCOM 5.5.
    if (first.document().version() == GedcomDocument::Version::Gedcom55)
        QVERIFY(text.contains("1 CHAR UTF-8\r\n"));
}

void tst_GedcomFamily::familyOfTheFile()
{
    const GedcomFamily f = open(dataFile("family-551.ged"));
    QVERIFY(f.messages().isEmpty());
    // Persons come in file order. I5 is adopted by both parents (kind 1), while I7 is adopted only
    // by I3. I1's link to I2 is divorced (state 1) and his link to I3 current (state 0).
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
    // person() gives the zero-based index in file order, so I3 is 2. F1 names a family record, not
    // a person, so it gets -1.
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
    // A half-brother through the father is explained as the father's son.
    QTest::newRow("единокровный брат") << "I4"
                                       << "I6"
                                       << "единокровный брат"
                                       << "сын отца";
    // With the sex unknown, both the term and the chain give the male and the female word.
    QTest::newRow("of unknown sex") << "I6"
                                    << "I4"
                                    << "единокровный брат или единокровная сестра"
                                    << "сын или дочь отца";
    QTest::newRow("ребёнок") << "I6"
                             << "I1"
                             << "ребёнок"
                             << "сын или дочь";
    // The step term comes through the father's current wife.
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
    // person() gives -1 for an xref it does not know, so this catches a row that names nobody in
    // the file.
    const int pa = f.person(a), pb = f.person(b);
    QVERIFY(pa >= 0 && pb >= 0);
    const Relation r = relation(f.graph(), pa, pb);
    QCOMPARE(r.term, term);
    // The explanation steps for the relation are turned into words and compared as one string.
    QCOMPARE(ChainWords::text(Explanation::steps(f.graph(), r)), chain);
    // Named one way, named the other.
    QCOMPARE(relation(f.graph(), pb, pa).term.isEmpty(), term.isEmpty());
}

void tst_GedcomFamily::grampsExample()
{
    // Facts checked against the file by hand.
    const GedcomFamily f = open(dataFile("gramps-example.ged"));
    // Every person record of the Gramps example file is counted.
    QCOMPARE(f.count(), 2157);
    const int first = f.person(u"I0000");
    QCOMPARE(f.displayName(first), QStringLiteral("The First Person"));
    QCOMPARE(f.graph().sex(first), G::Sex::Male);
    // An ADOP event naming the wife, with _FREL/_MREL saying the same.
    const int adoptedByWife = f.person(u"I0624");
    QVERIFY(adoptedByWife >= 0);
    const auto parents = f.graph().parents(adoptedByWife);
    QCOMPARE(parents.size(), 2u);
    // The first parent is the birth father and the second the wife who adopted.
    QCOMPARE(f.graph().sex(parents[0].person), G::Sex::Male);
    QCOMPARE(parents[0].kind, G::Parentage::Birth);
    QCOMPARE(parents[1].kind, G::Parentage::Adoption);
}

void tst_GedcomFamily::marriagesEndAndStartAgain_data()
{
    QTest::addColumn<QByteArray>("families");
    QTest::addColumn<int>("state"); // of the couple I1 and I2

    // The values are cast to int because the data column is an int.
    const int current = int(G::Marriage::Current), divorced = int(G::Marriage::Divorced);
    QTest::newRow("divorced") << QByteArray("0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n1 DIV\n")
                              << divorced;
    // DIV alone, with no MARR, still ends the marriage.
    QTest::newRow("a divorce with no marriage line")
        << QByteArray("0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 DIV Y\n") << divorced;
    // A MARR after the DIV in the same family makes the couple current again.
    QTest::newRow("married again, one family")
        << QByteArray("0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n1 DIV\n1 MARR\n2 DATE 1914\n")
        << current;
    QTest::newRow("married again, a second family")
        << QByteArray("0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n1 DIV\n"
                      "0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n")
        << current;
    // The outcome does not depend on which of the two family records comes first.
    QTest::newRow("the second family first")
        << QByteArray("0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n"
                      "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n1 DIV\n")
        << current;
}

void tst_GedcomFamily::marriagesEndAndStartAgain()
{
    QFETCH(QByteArray, families);
    QFETCH(int, state);

    // Each row's families sit between two persons, I1 male and I2 female, and the trailer; I1 is
    // person index 0.
    const GedcomReader::Result result = GedcomReader::read(
        "0 HEAD\n0 @I1@ INDI\n1 SEX M\n0 @I2@ INDI\n1 SEX F\n" + families + "0 TRLR\n");
    QVERIFY(result.complete);
    const auto spouses = result.family->graph().spouses(0);
    // Two family records for the same couple still give one spouse link.
    QCOMPARE(spouses.size(), 1u);
    QCOMPARE(int(spouses[0].state), state);
    // The lines say the same after a save.
    QCOMPARE(int(saved(*result.family).graph().spouses(0)[0].state), state);
}

// Published GEDCOM test files whose licences keep them out of the
// repository (tests/data/gedcom/README.md says which and why): where
// VETVITSA_GEDCOM_SAMPLES names a folder holding them, each opens with the
// persons and families it has, or is refused with a message naming a line,
// and what opens saves and opens again with the same lines and links.
void tst_GedcomFamily::publishedFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("persons"); // -1: refused
    QTest::addColumn<int>("families");
    QTest::addColumn<QStringList>("someLinks");
    QTest::addColumn<QString>("message"); // a part of the first message, or empty

    // The torture tests declare ANSEL, which the program does not decode.
    for (const char *name : { "TGC55C.ged", "TGC55CLF.ged", "TGC551.ged", "TGC551LF.ged" })
        QTest::newRow(name) << name << -1 << 0 << QStringList() << "ANSEL";
    // FamilySearch's GEDCOM 7.0 examples.
    QTest::newRow("minimal70") << "minimal70.ged" << 0 << 0 << QStringList() << QString();
    // I4 has unknown sex and an empty display name, hence "I4 2 :".
    QTest::newRow("maximal70") << "maximal70.ged" << 4 << 2
                               << QStringList { "I4 2 : parent I1/0 parent I2/0" } << QString();
    QTest::newRow("remarriage1") << "remarriage1.ged" << 3 << 2
                                 << QStringList { "I1 0 John Q Public: spouse I2/0 spouse I3/0" }
                                 << QString();
    QTest::newRow("remarriage2") << "remarriage2.ged" << 3 << 3
                                 << QStringList { "I1 0 John Q Public: spouse I2/0 spouse I3/0" }
                                 << QString();
    QTest::newRow("voidptr") << "voidptr.ged" << 2 << 1
                             << QStringList { "I2 2 Jane Doe: spouse I1/0" } << QString();
    QTest::newRow("escapes") << "escapes.ged" << 1 << 0 << QStringList() << QString();
    QTest::newRow("xref") << "xref.ged" << 7 << 0 << QStringList() << QString();
}

void tst_GedcomFamily::publishedFiles()
{
    QFETCH(QString, name);
    QFETCH(int, persons);
    QFETCH(int, families);
    QFETCH(QStringList, someLinks);
    QFETCH(QString, message);

    // The test is skipped, not failed, when the variable is unset or a file is absent.
    const QString folder = qEnvironmentVariable("VETVITSA_GEDCOM_SAMPLES");
    if (folder.isEmpty())
        QSKIP("VETVITSA_GEDCOM_SAMPLES names no folder of published test files");
    const QString path = folder + u'/' + name;
    if (!QFileInfo::exists(path))
        QSKIP("not in the folder");

    const GedcomReader::Result result = GedcomReader::readFile(path);
    QStringList messages;
    for (const GedcomMessage &m : result.messages)
        messages << m.toString();
    // With no expected message the read must be complete. Otherwise the first message must begin
    // with "Строка " and contain the expected part. All messages are printed when the check fails.
    if (message.isEmpty())
        QVERIFY2(result.complete, qPrintable(messages.join(u'\n')));
    else
        QVERIFY2(!messages.isEmpty() && messages.first().startsWith(QStringLiteral("Строка "))
                && messages.first().contains(message),
            qPrintable(messages.join(u'\n')));
    // -1 stands for a read that produced no family, which is what the refused rows expect; nothing
    // more is checked for them.
    QCOMPARE(result.family ? result.family->count() : -1, persons);
    if (!result.family)
        return;

    const GedcomFamily &first = *result.family;
    int familyRecords = 0;
    // Families are counted as records tagged FAM in the document, not from the graph.
    for (int r = 0; r < first.document().recordCount(); ++r)
        familyRecords += first.document().recordTag(r) == u"FAM";
    QCOMPARE(familyRecords, families);
    for (const QString &link : someLinks)
        QVERIFY2(links(first).contains(link), qPrintable(links(first).join(u'\n')));

    // Every file that opens must save and read back with the same lines and links.
    const GedcomFamily second = saved(first);
    QCOMPARE(comparableLines(second.document()), comparableLines(first.document()));
    QCOMPARE(links(second), links(first));
}

void tst_GedcomFamily::buildAFamily()
{
    GedcomFamily f;
    // The xrefs these persons get, I2 to I6 in order of adding, are fixed by the expected lines
    // below.
    const int me = f.addPerson(G::Sex::Female, QStringLiteral("Я"));
    const int husband = f.addPerson(G::Sex::Male);
    const int father = f.addPerson(G::Sex::Male, QStringLiteral("Отец"));
    const int mother = f.addPerson(G::Sex::Female, QStringLiteral("Мать"));
    const int son = f.addPerson(G::Sex::Unknown, QStringLiteral("Сын @ дома"));
    QVERIFY(f.marry(me, husband));
    // marry returns false when nothing changes, and the order of the two persons does not matter.
    QVERIFY(!f.marry(husband, me));
    QVERIFY(f.linkParent(me, father));
    // The mother joins the father's family: they become a couple.
    QVERIFY(f.linkParent(me, mother));
    QVERIFY(f.linkParent(son, me, G::Parentage::Adoption));
    // A second link to the same parent fails even with a different kind.
    QVERIFY(!f.linkParent(son, me));
    QVERIFY(f.setSex(son, G::Sex::Male));
    // setSex returns false when the sex is already the one given.
    QVERIFY(!f.setSex(son, G::Sex::Male));
    // The newline in the name shows as a space in the display name.
    QVERIFY(f.setName(husband, QStringLiteral("Муж\nвторая строка")));
    // Marrying an already married couple with another state changes the state and returns true.
    QVERIFY(f.marry(me, husband, G::Marriage::Divorced));

    const QStringList expected {
        "I2 1 Я: parent I4/0 parent I5/0 spouse I3/1",
        "I3 0 Муж вторая строка: spouse I2/1",
        "I4 0 Отец: spouse I5/0",
        "I5 1 Мать: spouse I4/0",
        "I6 0 Сын @ дома: parent I2/1",
    };
    QCOMPARE(links(f), expected);
    // The same lines must hold after a save and reread, so the edits reached the document and not
    // only the graph.
    QCOMPARE(links(saved(f)), expected);
    QVERIFY(f.messages().isEmpty());
    // An @ in a name is written doubled in the NAME line.
    QVERIFY(f.document().toUtf8().contains("1 NAME Сын @@ дома\r\n"));

    // Marrying again with the default state turns the divorce back into a current marriage.
    QVERIFY(f.marry(me, husband));
    QCOMPARE(f.graph().spouses(me)[0].state, G::Marriage::Current);
    // Linking a person to themself as parent is refused, as are an index past the end (99) and -1.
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
    // Slashes mark the surname; the display name drops them, as checked after the save.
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
    // Only the three lines of the old name are gone.
    QCOMPARE(missing,
        QStringList(
            { "1  NAME Иван Петрович /Петров/", "2  GIVN Иван Петрович", "2  SURN Петров" }));
    // Lines with underscore tags are kept, including one at level 2.
    QVERIFY(comparableLines(back.document()).contains("1  _MILT Северный флот"));
    QVERIFY(comparableLines(back.document()).contains("2  _MORE ещё глубже"));
}

void tst_GedcomFamily::removePersonTakesItsLinks()
{
    GedcomFamily f = open(dataFile("family-551.ged"));
    QVERIFY(f.removePerson(f.person(u"I3")));
    // Seven persons become six.
    QCOMPARE(f.count(), 6);
    QCOMPARE(f.person(u"I3"), -1);
    // No pointer to the removed person is left anywhere in the document.
    QVERIFY(!f.document().toUtf8().contains("@I3@"));
    // I6 had I1 and I3 as parents and keeps only I1. I6 is looked up again because removal can
    // shift the indexes.
    QCOMPARE(f.graph().parents(f.person(u"I6")).size(), 1u);
    QVERIFY(f.messages().isEmpty());

    // A family with nobody left goes, and the pointers to it.
    GedcomFamily g;
    const int a = g.addPerson(G::Sex::Male);
    const int b = g.addPerson(G::Sex::Female);
    QVERIFY(g.marry(a, b));
    QVERIFY(g.removePerson(a));
    // After a is removed, b has moved to index 0.
    QVERIFY(g.removePerson(0));
    QCOMPARE(g.count(), 0);
    // The family record goes once both of its persons are gone.
    QVERIFY(!g.document().toUtf8().contains(" FAM"));
    // Removing from an empty family fails.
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
    // With overwrite false, save refuses an existing file and names its path in the error.
    QVERIFY(!f.save(path, false, &error));
    QCOMPARE(error, QStringLiteral("Файл «%1» уже существует.").arg(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The refused save left the file's bytes as they were.
    QCOMPARE(file.readAll(), QByteArray("precious"));
    file.close();
    // With overwrite true the same save succeeds.
    QVERIFY(f.save(path, true, &error));
    // A path into a folder that does not exist fails with a write error.
    QVERIFY(!f.save(dir.filePath(QStringLiteral("no/such/dir.ged")), false, &error));
    QVERIFY(error.startsWith(QStringLiteral("Не удалось записать файл")));
}

// Runs the tests with a core application and no GUI. The moc include below is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_GedcomFamily)
#include "tst_gedcomfamily.moc"
