#include "gedcom/gedcomdecoder.h"

#include <QByteArrayView>
#include <QStringDecoder>

#ifdef Q_OS_WIN
#include <climits>
#include <qt_windows.h>
#endif

namespace {

struct Declared {
    QByteArray charset; // the CHAR value, upper case, or empty
    int charsetLine = 0;
    bool version7 = false;
};

// Reads the header record's lines (plain ASCII in every 8-bit encoding) for the
// first CHAR value (the one a save rewrites) and the GEDCOM version.
Declared readHeader(QByteArrayView bytes)
{
    Declared d;
    int lineNumber = 0;
    bool inGedc = false;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype end = pos;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        ++lineNumber;
        const QByteArray line = bytes.sliced(pos, end - pos).toByteArray().simplified();
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size()
            && bytes[end + 1] == '\n')
            ++end;
        pos = end + 1;
        if (line.isEmpty())
            continue;
        const QList<QByteArray> parts = line.split(' ');
        if (parts[0] == "0" && lineNumber > 1)
            break;
        if (parts.size() < 2)
            continue;
        if (parts[0] == "1") {
            inGedc = parts[1] == "GEDC";
            if (parts[1] == "CHAR" && parts.size() > 2 && d.charset.isEmpty()) {
                d.charset = parts[2].toUpper();
                d.charsetLine = lineNumber;
            }
        } else if (parts[0] == "2" && inGedc && parts[1] == "VERS" && parts.size() > 2) {
            d.version7 = parts[2].startsWith('7');
        }
    }
    return d;
}

#ifdef Q_OS_WIN
// Windows-1251 through the system's own conversion, for a Qt without ICU,
// which knows no code page by name. Every byte has a character there, so
// nothing is replaced.
QString decodeSystemWindows1251(QByteArrayView bytes)
{
    if (bytes.isEmpty() || bytes.size() > INT_MAX)
        return QString();
    const int size = int(bytes.size());
    const int length = MultiByteToWideChar(1251, 0, bytes.data(), size, nullptr, 0);
    QString text(length, Qt::Uninitialized);
    MultiByteToWideChar(
        1251, 0, bytes.data(), size, reinterpret_cast<wchar_t *>(text.data()), length);
    return text;
}
#endif

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

// The first line whose bytes are not UTF-8.
int firstBadUtf8Line(QByteArrayView bytes)
{
    int lineNumber = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\n')
            continue;
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes.sliced(start, i - start));
        if (utf8.hasError())
            return lineNumber;
        ++lineNumber;
        start = i + 1;
    }
    return 0;
}

QString decodeWith(QStringDecoder &decoder, QByteArrayView bytes)
{
    return decoder.decode(bytes);
}

bool isUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return !utf8.hasError();
}

} // namespace

GedcomDecoder::Result GedcomDecoder::decode(const QByteArray &bytes, GedcomLog &log)
{
    Result result;
    QByteArrayView data(bytes);

    // Byte order marks, and UTF-16 without one: a file starts with "0".
    std::optional<QStringDecoder::Encoding> unicode;
    if (data.startsWith("\xEF\xBB\xBF")) {
        unicode = QStringDecoder::Utf8;
        data = data.sliced(3);
    } else if (data.startsWith("\xFF\xFE")) {
        unicode = QStringDecoder::Utf16LE;
        data = data.sliced(2);
    } else if (data.startsWith("\xFE\xFF")) {
        unicode = QStringDecoder::Utf16BE;
        data = data.sliced(2);
    } else if (data.size() >= 2 && data[0] == '0' && data[1] == '\0') {
        unicode = QStringDecoder::Utf16LE;
    } else if (data.size() >= 2 && data[0] == '\0' && data[1] == '0') {
        unicode = QStringDecoder::Utf16BE;
    }
    if (unicode && *unicode != QStringDecoder::Utf8) {
        QStringDecoder decoder(*unicode);
        result.text = decodeWith(decoder, data);
        // A lone surrogate cannot be written as UTF-8: it becomes U+FFFD now,
        // so that saving does not change the line.
        for (qsizetype i = 0; i < result.text.size(); ++i) {
            const QChar c = result.text[i];
            if (c.isHighSurrogate() && i + 1 < result.text.size()
                && result.text[i + 1].isLowSurrogate())
                ++i;
            else if (c.isSurrogate())
                result.text[i] = QChar::ReplacementCharacter;
        }
        result.encoding = *unicode == QStringDecoder::Utf16LE ? QStringLiteral("UTF-16LE")
                                                              : QStringLiteral("UTF-16BE");
        if (decoder.hasError())
            log.warn(0,
                QStringLiteral("В файле есть байты, которые не читаются как %1; они "
                               "заменены знаком «�».")
                    .arg(result.encoding));
        result.ok = true;
        return result;
    }

    const Declared declared = readHeader(data);
    const QByteArray &cs = declared.charset;
    const bool ascii = isAscii(data);
    QStringDecoder decoder;
    if (unicode || declared.version7 || cs == "UTF-8" || cs == "UTF8" || cs == "UNICODE"
        || (cs.isEmpty() && isUtf8(data))) {
        decoder = QStringDecoder(QStringDecoder::Utf8);
        result.encoding = QStringLiteral("UTF-8");
    } else if (cs == "ANSI" || cs == "WINDOWS-1251" || cs == "CP1251" || cs == "WINDOWS1251"
        || cs == "CP-1251" || cs.isEmpty()) {
        decoder = QStringDecoder("windows-1251");
        result.encoding = QStringLiteral("Windows-1251");
        if (cs.isEmpty())
            log.warn(0,
                QStringLiteral("В заголовке не указана кодировка, а текст не в UTF-8; файл "
                               "прочитан как Windows-1251."));
#ifdef Q_OS_WIN
        if (!decoder.isValid()) {
            result.text = decodeSystemWindows1251(data);
            result.ok = data.isEmpty() || !result.text.isEmpty();
            if (!result.ok)
                log.error(0, QStringLiteral("Файл не читается как Windows-1251."));
            return result;
        }
#endif
    } else if (ascii) {
        decoder = QStringDecoder(QStringDecoder::Latin1);
        result.encoding = QString::fromLatin1(cs);
    } else if (isUtf8(data)) {
        decoder = QStringDecoder(QStringDecoder::Utf8);
        result.encoding = QStringLiteral("UTF-8");
        log.warn(declared.charsetLine,
            QStringLiteral("указана кодировка %1, но текст записан в UTF-8; файл прочитан "
                           "как UTF-8.")
                .arg(QString::fromLatin1(cs)));
    } else {
        log.error(declared.charsetLine,
            QStringLiteral("кодировка %1 не поддерживается, а в файле есть символы вне "
                           "ASCII. Сохраните файл в UTF-8 и откройте снова.")
                .arg(QString::fromLatin1(cs.left(40))));
        return result;
    }
    if (!decoder.isValid()) {
        log.error(0, QStringLiteral("Кодировка %1 недоступна.").arg(result.encoding));
        return result;
    }
    result.text = decodeWith(decoder, data);
    if (decoder.hasError())
        log.warn(firstBadUtf8Line(data),
            QStringLiteral("байты, которые не читаются как %1, заменены знаком «�».")
                .arg(result.encoding));
    result.ok = true;
    return result;
}
