#include "family/cp1251.h"

#include <QStringDecoder>
#include <QTest>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

class TestCp1251 : public QObject {
    Q_OBJECT

private slots:
    void everyByteAsTheSystemCodecReadsIt();
    void knownText_data();
    void knownText();
    void encodesWhatItDecodes();
    void encodeMarksWhatTheCodePageLacks_data();
    void encodeMarksWhatTheCodePageLacks();
};

namespace {

// The code page as the system reads it: Qt's codec where Qt has one (ICU),
// else Windows' own conversion. A null string where there is neither or
// where the bytes do not decode.
QString systemDecode(QByteArrayView bytes)
{
    QStringDecoder decoder("windows-1251");
    if (decoder.isValid()) {
        const QString text = decoder.decode(bytes);
        return decoder.hasError() ? QString() : text;
    }
#ifdef Q_OS_WIN
    const int size = int(bytes.size());
    const int length = MultiByteToWideChar(1251, 0, bytes.data(), size, nullptr, 0);
    if (length <= 0)
        return QString();
    QString text(length, Qt::Uninitialized);
    MultiByteToWideChar(
        1251, 0, bytes.data(), size, reinterpret_cast<wchar_t *>(text.data()), length);
    return text;
#else
    return QString();
#endif
}

} // namespace

// The table must agree with the system's reading byte for byte: ICU's on
// Linux, Windows' own (or Wine's) in the Windows build.
void TestCp1251::everyByteAsTheSystemCodecReadsIt()
{
    if (systemDecode("a").isNull())
        QSKIP("Neither Qt nor the system reads Windows-1251 here to compare with");
    QByteArray all(256, Qt::Uninitialized);
    for (int byte = 0; byte < 256; ++byte) {
        const char c = char(byte);
        const QString expected = systemDecode(QByteArrayView(&c, 1));
        QVERIFY2(expected.size() == 1, qPrintable(QString::number(byte, 16)));
        QVERIFY2(
            decodeCp1251(QByteArrayView(&c, 1)) == expected, qPrintable(QString::number(byte, 16)));
        all[byte] = c;
    }
    QCOMPARE(decodeCp1251(all), systemDecode(all));
}

void TestCp1251::knownText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("ascii with CR LF") << QByteArray("a1\r\n") << QStringLiteral("a1\r\n");
    QTest::newRow("nul stays") << QByteArray("a\0b", 3) << QStringView(u"a\0b", 3).toString();
    QTest::newRow("ЧЕТВЕРТАЯ") << QByteArray("\xD7\xC5\xD2\xC2\xC5\xD0\xD2\xC0\xDF")
                               << QStringLiteral("ЧЕТВЕРТАЯ");
    QTest::newRow("ёлка, Ёж") << QByteArray("\xB8\xEB\xEA\xE0, \xA8\xE6")
                              << QStringLiteral("ёлка, Ёж");
    QTest::newRow("«свёкор» — №1") << QByteArray("\xAB\xF1\xE2\xB8\xEA\xEE\xF0\xBB \x97 \xB9\x31")
                                   << QStringLiteral("«свёкор» — №1");
    QTest::newRow("first and last letter") << QByteArray("\xC0\xFF") << QStringLiteral("Ая");
    QTest::newRow("undefined 0x98") << QByteArray("a\x98z") << QStringLiteral("a\u0098z");
}

void TestCp1251::knownText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeCp1251(bytes), text);
}

void TestCp1251::encodesWhatItDecodes()
{
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray bytes(1, char(byte));
        bool error = true;
        QCOMPARE(encodeCp1251(decodeCp1251(bytes), &error), bytes);
        QVERIFY(!error);
    }
}

void TestCp1251::encodeMarksWhatTheCodePageLacks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Greek") << QStringLiteral("aλb") << QByteArray("a?b");
    QTest::newRow("replacement character") << QStringLiteral("\uFFFD") << QByteArray("?");
    QTest::newRow("Latin-1 letter") << QStringLiteral("é") << QByteArray("?");
}

void TestCp1251::encodeMarksWhatTheCodePageLacks()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    bool error = false;
    QCOMPARE(encodeCp1251(text, &error), bytes);
    QVERIFY(error);
}

QTEST_APPLESS_MAIN(TestCp1251)
#include "tst_cp1251.moc"
