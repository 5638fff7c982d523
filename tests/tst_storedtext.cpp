#include "family/cp1251.h"
#include "family/storedtext.h"

#include <QFile>
#include <QTest>

namespace {

QByteArray storedBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestStoredText : public QObject {
    Q_OBJECT

private slots:
    void storedTextsDecode_data();
    void storedTextsDecode();
    void decode_data();
    void decode();
    void everyByteIsOneCharacter();
    void missingTextIsABuildFault_data();
    void missingTextIsABuildFault();
};

void TestStoredText::storedTextsDecode_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("contains");
    QTest::newRow("kinship table") << ":/text/kinship.txt"
                                   << "\tотец";
    QTest::newRow("glossary") << ":/text/glossary.txt"
                              << "Дядя - брат отца или матери. ";
    QTest::newRow("degree text") << ":/RCDATA/3ST"
                                 << "ТРЕТЬЯ СТЕПЕНЬ РОДСТВА:\r\n";
}

void TestStoredText::storedTextsDecode()
{
    QFETCH(QString, path);
    QFETCH(QString, contains);

    const QString text = readStoredText(path);
    QVERIFY2(text.contains(contains), qPrintable(text.left(200)));
    // All of it, one character a byte, and the same bytes when encoded again.
    const QByteArray bytes = storedBytes(path);
    QCOMPARE(text.size(), bytes.size());
    bool unmapped = false;
    QCOMPARE(encodeCp1251(text, &unmapped), bytes);
    QVERIFY(!unmapped);
}

void TestStoredText::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("ascii with breaks kept") << QByteArray("a\r\nb\tc\n") << "a\r\nb\tc\n";
    QTest::newRow("cyrillic") << QByteArray("\xC0\xE1\xE2 \xDF\xFF") << "Абв Яя";
    QTest::newRow("yo and numero") << QByteArray("\xA8\xB8\xB9") << "Ёё№";
    QTest::newRow("not utf-8") << QByteArray("\xD0\x94") << "Р”";
    QTest::newRow("NUL kept") << QByteArray("a\0b", 3) << QString::fromUtf16(u"a\0b", 3);
}

void TestStoredText::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeStoredText(bytes, QStringLiteral("a test text")), text);
}

void TestStoredText::everyByteIsOneCharacter()
{
    // Windows-1251 gives every byte one character, so no stored text of
    // any bytes fails to decode and nothing is replaced.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = decodeStoredText(all, QStringLiteral("every byte"));
    QCOMPARE(text.size(), all.size());
    QVERIFY(!text.contains(QChar::ReplacementCharacter));
    QCOMPARE(text.at(0xC0), QChar(u'А'));
    QCOMPARE(text.at(0xFF), QChar(u'я'));
}

void TestStoredText::missingTextIsABuildFault_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("no such resource") << ":/text/none.txt";
    QTest::newRow("empty path") << "";
    QTest::newRow("no such file") << "/nonexistent/kinship.txt";
}

void TestStoredText::missingTextIsABuildFault()
{
    QFETCH(QString, path);
    try {
        readStoredText(path);
        QFAIL("no error for a missing stored text");
    } catch (const StoredTextError &error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains(QStringLiteral("the stored text ") + path), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("fault of this build")), qPrintable(message));
    }
}

QTEST_GUILESS_MAIN(TestStoredText)
#include "tst_storedtext.moc"
