#include "family/cp1251.h"
#include "gedcom/gedcomreader.h"
#include "tests/gedcomlines.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

class tst_GedcomReader : public QObject {
    Q_OBJECT

private slots:
    void encodings_data();
    void encodings();
    void undeclaredEightBitIsRussian();
    void asciiCharsetWithOtherBytes();
    void continuationsJoinedButKept();
    void gedcom7();
    void badFiles_data();
    void badFiles();
    void longLines();
    void hugeFileRefusedUnread();
    void manyMessagesAreCounted();
};

namespace {

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(GEDCOM_DATA "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

QString firstMessage(const GedcomReader::Result &result)
{
    return result.messages.isEmpty() ? QString() : result.messages.first().toString();
}

QStringList allMessages(const GedcomReader::Result &result)
{
    QStringList texts;
    for (const GedcomMessage &m : result.messages)
        texts << m.toString();
    return texts;
}

QByteArray encode(const QString &text, QStringConverter::Encoding encoding, bool bom)
{
    QStringEncoder encoder(
        encoding, bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

} // namespace

void tst_GedcomReader::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");

    const QString text = QString::fromUtf8(fixture("family-551.ged"));
    QTest::newRow("UTF-8") << text.toUtf8() << "UTF-8";
    QTest::newRow("UTF-8 with BOM") << encode(text, QStringConverter::Utf8, true) << "UTF-8";
    QTest::newRow("UTF-16 LE") << encode(text, QStringConverter::Utf16LE, true) << "UTF-16LE";
    QTest::newRow("UTF-16 BE") << encode(text, QStringConverter::Utf16BE, true) << "UTF-16BE";
    for (const char *name : { "ANSI", "WINDOWS-1251", "CP1251", "windows-1251" }) {
        QString declared = text;
        declared.replace(
            QStringLiteral("1 CHAR UTF-8"), QStringLiteral("1 CHAR ") + QLatin1String(name));
        // CR LF ends, as the Windows programs that write these files use.
        declared.replace(u'\n', QStringLiteral("\r\n"));
        QTest::addRow("1 CHAR %s", name) << encodeCp1251(declared) << "Windows-1251";
    }
}

void tst_GedcomReader::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);

    const GedcomReader::Result result = GedcomReader::read(bytes);
    QVERIFY2(result.complete, qPrintable(firstMessage(result)));
    QCOMPARE(result.encoding, encoding);
    const GedcomReader::Result reference = GedcomReader::read(fixture("family-551.ged"));
    QCOMPARE(
        comparableLines(result.family->document()), comparableLines(reference.family->document()));
    QCOMPARE(result.family->displayName(0), QStringLiteral("Иван Петрович Петров"));
}

void tst_GedcomReader::undeclaredEightBitIsRussian()
{
    // "Иван" in Windows-1251, with no CHAR line at all.
    const QByteArray bytes = "0 HEAD\n0 @I1@ INDI\n1 NAME \xC8\xE2\xE0\xED /\xCF/\n0 TRLR\n";
    const GedcomReader::Result result = GedcomReader::read(bytes);
    QVERIFY(result.family);
    QCOMPARE(result.encoding, QStringLiteral("Windows-1251"));
    QCOMPARE(result.family->displayName(0), QStringLiteral("Иван П"));
    QVERIFY(firstMessage(result).contains(QStringLiteral("Windows-1251")));
}

void tst_GedcomReader::asciiCharsetWithOtherBytes()
{
    const QByteArray ascii = "0 HEAD\n1 CHAR ANSEL\n0 @I1@ INDI\n1 NAME John /Smith/\n0 TRLR\n";
    QVERIFY(GedcomReader::read(ascii).complete);

    // Not ASCII, not UTF-8: the file says ANSEL, which the program does not read.
    const QByteArray ansel = "0 HEAD\n1 CHAR ANSEL\n0 @I1@ INDI\n1 NAME J\xE2o\n0 TRLR\n";
    const GedcomReader::Result refused = GedcomReader::read(ansel);
    QVERIFY(!refused.family);
    QCOMPARE(
        firstMessage(refused).left(36), QStringLiteral("Строка 2: кодировка ANSEL не поддерж"));

    // UTF-8 bytes under a wrong label are read as UTF-8, and the user is told.
    const QByteArray mislabelled = "0 HEAD\n1 CHAR ASCII\n0 @I1@ INDI\n1 NAME Иван\n0 TRLR\n";
    const GedcomReader::Result read = GedcomReader::read(mislabelled);
    QCOMPARE(read.family->displayName(0), QStringLiteral("Иван"));
    QVERIFY(firstMessage(read).startsWith(QStringLiteral("Строка 2: указана кодировка ASCII")));
}

void tst_GedcomReader::continuationsJoinedButKept()
{
    const GedcomReader::Result result = GedcomReader::read(fixture("family-551.ged"));
    const GedcomFamily &family = *result.family;
    QCOMPARE(family.notes(0),
        QStringList { QStringLiteral("Служил на флоте, потом работал инженером.\nВторая строка "
                                     "заметки с адресом info@example.ru.") });
    // A shared note record, by its pointer.
    QCOMPARE(family.notes(1), QStringList { QStringLiteral("Общая заметка,\nвторая строка.") });
    const QStringList lines = comparableLines(family.document());
    QVERIFY(lines.contains(QStringLiteral("2  CONC тал инженером.")));
    QVERIFY(lines.contains(
        QStringLiteral("2  CONT Вторая строка заметки с адресом info@@example.ru.")));
}

void tst_GedcomReader::gedcom7()
{
    const GedcomReader::Result result = GedcomReader::read(fixture("family-70.ged"));
    QVERIFY2(result.complete && result.messages.isEmpty(), qPrintable(firstMessage(result)));
    const GedcomFamily &f = *result.family;
    QCOMPARE(f.document().version(), GedcomDocument::Version::Gedcom7);
    using G = FamilyGraph;
    const G &g = f.graph();
    QCOMPARE(g.sex(f.person(u"I3")), G::Sex::Unknown); // SEX X
    QCOMPARE(g.spouses(f.person(u"I1"))[0].state, G::Marriage::Current); // NO DIV
    const G::ParentLink adoptedByBoth[]
        = { { 0, G::Parentage::Adoption }, { 1, G::Parentage::Adoption } };
    QVERIFY(std::ranges::equal(g.parents(f.person(u"I3")), adoptedByBoth));
    const G::ParentLink adoptedByFather[]
        = { { 0, G::Parentage::Adoption }, { 1, G::Parentage::Birth } };
    QVERIFY(std::ranges::equal(g.parents(f.person(u"I4")), adoptedByFather));
    QCOMPARE(g.parents(f.person(u"I5")).size(), 0u); // @VOID@
    QCOMPARE(f.displayName(f.person(u"I5")), QStringLiteral("@ник Смирнов"));
    QCOMPARE(f.notes(1), QStringList { QStringLiteral("Общая заметка\nв две строки") });
}

void tst_GedcomReader::badFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("persons"); // -1: nothing read
    QTest::addColumn<bool>("complete");

    const QByteArray head = "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n";
    const QByteArray two = head + "0 @I1@ INDI\n1 NAME А\n0 @I2@ INDI\n1 NAME Б\n";
    QTest::newRow("empty") << QByteArray() << "Файл пуст." << -1 << false;
    QTest::newRow("not GEDCOM") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                << "Строка 1: это не файл GEDCOM: он должен начинаться строкой "
                                   "«0 HEAD»."
                                << -1 << false;
    QTest::newRow("cut in a line")
        << two + "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I"
        << "Строка 11: у CHIL должна быть ссылка вида @I1@, а не «@I»." << 2 << true;
    QTest::newRow("no trailer")
        << two + "0 @F1@ FAM\n1 HUSB @I1@\n"
        << "Строка 10: файл обрывается: нет последней строки «0 TRLR»; прочитано всё до этой "
           "строки."
        << 2 << true;
    QTest::newRow("junk after records")
        << two + "0 @I3@ INDI\n1 NAME В\n\xde\xad\xbe\xef\x01\x02\n0 TRLR\n"
        << "Строка 11: строка должна начинаться с номера уровня." << 2 << false;
    QTest::newRow("zero byte") << two + QByteArray("1 NOTE a\0b\n0 TRLR\n", 18)
                               << "Строка 9: в строке двоичные данные (нулевой байт)." << 1
                               << false;
    QTest::newRow("level skipped")
        << two + "3 NOTE x\n0 TRLR\n"
        << "Строка 9: уровень 3 идёт сразу после уровня 1." << 1 << false;
    QTest::newRow("huge level") << two + "123 NOTE x\n0 TRLR\n"
                                << "Строка 9: номер уровня больше 99." << 1 << false;
    QTest::newRow("open xref") << head + "0 @I1 INDI\n0 TRLR\n"
                               << "Строка 5: ссылка в начале строки не закрыта знаком «@»." << 0
                               << false;
    QTest::newRow("broken pointer")
        << two + "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I9@\n0 TRLR\n"
        << "Строка 11: ссылка @I9@ ведёт на запись, которой нет в файле." << 2 << true;
    QTest::newRow("pointer to a family")
        << two + "0 @F1@ FAM\n1 HUSB @F1@\n0 TRLR\n"
        << "Строка 10: ссылка @F1@ у HUSB ведёт на запись FAM, а не INDI." << 2 << true;
    QTest::newRow("not a pointer") << two + "0 @F1@ FAM\n1 WIFE Мария\n0 TRLR\n"
                                   << "Строка 10: у WIFE должна быть ссылка вида @I1@, а не "
                                      "«Мария»."
                                   << 2 << true;
    QTest::newRow("duplicate xref")
        << two + "0 @I1@ INDI\n1 NAME В\n0 TRLR\n"
        << "Строка 9: идентификатор @I1@ уже встречался в строке 5; ссылки на него ведут к "
           "первой записи."
        << 3 << true;
    QTest::newRow("own ancestor")
        << two
            + "1 FAMC @F1@\n0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n0 @F2@ FAM\n1 HUSB @I2@\n"
              "1 CHIL @I1@\n0 TRLR\n"
        << "Строка 5: А @I1@ оказывается своим собственным предком; связи сохранены как в "
           "файле."
        << 2 << true;
    QTest::newRow("own child") << two + "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I1@\n0 TRLR\n"
                               << "Строка 5: @I1@ записан ребёнком в своей же семье; эта связь "
                                  "пропущена."
                               << 2 << true;
    QTest::newRow("lines after the trailer")
        << two + "0 TRLR\n0 @I3@ INDI\n"
        << "Строка 10: строки после конца файла (0 TRLR) пропущены." << 2 << true;
}

void tst_GedcomReader::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(int, persons);
    QFETCH(bool, complete);

    const GedcomReader::Result result = GedcomReader::read(bytes);
    QVERIFY2(allMessages(result).contains(message), qPrintable(allMessages(result).join(u'\n')));
    QCOMPARE(result.family ? result.family->count() : -1, persons);
    QCOMPARE(result.complete, complete);
}

void tst_GedcomReader::longLines()
{
    // A megabyte in one line, and a megabyte of CONC lines, read in linear time.
    const QByteArray big(1 << 20, 'x');
    QByteArray bytes = "0 HEAD\n0 @I1@ INDI\n1 NAME " + big + "\n1 NOTE a\n";
    for (int i = 0; i < 1 << 15; ++i)
        bytes += "2 CONC " + big.left(32) + '\n';
    bytes += "0 TRLR\n";
    const GedcomReader::Result result = GedcomReader::read(bytes);
    QVERIFY(result.complete);
    QCOMPARE(result.family->displayName(0).size(), big.size());
    QCOMPARE(result.family->notes(0).first().size(), 1 + 32 * (1 << 15));
}

void tst_GedcomReader::hugeFileRefusedUnread()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("huge.ged")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A sparse gigabyte: refusing it must not read it.
    QVERIFY(file.resize(qint64(1) << 30));
    file.close();
    const GedcomReader::Result result = GedcomReader::readFile(file.fileName());
    QVERIFY(!result.family);
    QVERIFY(firstMessage(result).contains(QStringLiteral("слишком велик")));
    QVERIFY(firstMessage(result).contains(QStringLiteral("до 128 МБ")));

    const GedcomReader::Result missing
        = GedcomReader::readFile(dir.filePath(QStringLiteral("no.ged")));
    QVERIFY(!missing.family);
    QVERIFY(firstMessage(missing).startsWith(QStringLiteral("Не удалось открыть файл")));
}

void tst_GedcomReader::manyMessagesAreCounted()
{
    QByteArray bytes = "0 HEAD\n0 @F1@ FAM\n";
    for (int i = 0; i < 5000; ++i)
        bytes += "1 CHIL @X" + QByteArray::number(i) + "@\n";
    bytes += "0 TRLR\n";
    const GedcomReader::Result result = GedcomReader::read(bytes);
    QCOMPARE(result.messages.size(), GedcomLog::MaxKept + 1);
    QCOMPARE(
        result.messages.last().toString(), QStringLiteral("И ещё замечаний того же рода: 4900."));
}

QTEST_GUILESS_MAIN(tst_GedcomReader)
#include "tst_gedcomreader.moc"
