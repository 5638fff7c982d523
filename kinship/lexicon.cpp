#include "kinship/lexicon.h"

#include <QFile>
#include <QStringList>

#include <stdexcept>

namespace {

const QString Pra = QStringLiteral("пра");
// The degree adjectives (двоюродный, четвероюродный, …) end in -юродн- plus
// an ending and are stressed on its ю.
const QString DegreeInfix = QStringLiteral("юродн");

bool isVowel(QChar c)
{
    return QStringView(u"аеёиоуыэюяАЕЁИОУЫЭЮЯ").contains(c);
}

int vowelCount(QStringView word)
{
    int count = 0;
    for (QChar c : word)
        count += isVowel(c) ? 1 : 0;
    return count;
}

} // namespace

const Lexicon &Lexicon::instance()
{
    static const Lexicon lexicon = [] {
        QFile file(QStringLiteral(":/kinship/lexicon.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("the kinship lexicon is missing");
        return fromData(file.readAll());
    }();
    return lexicon;
}

Lexicon Lexicon::fromData(const QByteArray &utf8)
{
    Lexicon lexicon;
    QStringList genitives;
    const QString text = QString::fromUtf8(utf8);
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const auto fields = line.split(u'\t');
        if ((fields.size() != 7 && fields.size() != 9) || fields[0].isEmpty() || fields[3].isEmpty()
            || (fields[2] != u"m" && fields[2] != u"f"))
            throw std::runtime_error("malformed line in the kinship lexicon");
        Entry entry { fields[0].toString(), fields[1].toString(), fields[2] == u"f",
            plain(fields[3]), fields[4].toString(), fields[5].toString(), fields[6].toString(),
            QString(), QString(), QString() };
        if (fields[3].contains(StressMark) || fields[3].contains(u'ё'))
            entry.stressedGenitive = fields[3].toString();
        if (fields.size() == 9) {
            if (!fields[7].startsWith(u"Употребление: ") || fields[8].isEmpty())
                throw std::runtime_error("malformed usage note in the kinship lexicon");
            entry.usage = fields[7].toString();
            entry.usageSource = fields[8].toString();
        }
        // The stressed form must spell the word and nothing else.
        if (!entry.stressed.isEmpty() && plain(entry.stressed) != entry.form)
            throw std::runtime_error("a stressed form that spells another word in the lexicon");
        const auto bare = QStringView(entry.form).split(u' ');
        const auto marked = QStringView(entry.stressed).split(u' ');
        if (!entry.stressed.isEmpty() && bare.size() == marked.size())
            for (qsizetype i = 0; i < bare.size(); ++i)
                lexicon.words.insert(bare[i].toString(), marked[i].toString());
        genitives.append(entry.stressedGenitive);
        lexicon.list.append(std::move(entry));
    }
    // The genitives' words (отца́, жены́) after all the dictionary forms, so
    // that a word spelt as some term's own form keeps that form's stress.
    for (const QString &genitive : std::as_const(genitives))
        for (QStringView word : QStringView(genitive).split(u' '))
            if (const QString bare = plain(word); !lexicon.words.contains(bare))
                lexicon.words.insert(bare, word.toString());
    return lexicon;
}

const Lexicon::Entry *Lexicon::find(QStringView form) const
{
    for (const Entry &entry : list)
        if (entry.form == form)
            return &entry;
    return nullptr;
}

const Lexicon::Entry *Lexicon::findGenitive(QStringView genitive) const
{
    for (const Entry &entry : list)
        if (entry.genitive == genitive)
            return &entry;
    return nullptr;
}

QString Lexicon::stressedWord(QStringView word) const
{
    if (word.contains(StressMark) || word.contains(u'ё') || vowelCount(word) < 2)
        return word.toString();
    // A capital at the start of a sentence: the stress of the small word.
    if (word.front().isUpper()) {
        QString result = stressedWord(word.toString().toLower());
        result[0] = word.front();
        return result;
    }
    if (const auto it = words.constFind(word.toString()); it != words.cend())
        return *it;
    // пра- repeated before a known word. Where the word with one пра- is
    // stressed on it (пра́дед, пра́внук), the last пра- keeps the stress
    // (прапра́дед); otherwise the word keeps its own (прапраба́бушка).
    int pra = 0;
    QStringView base = word;
    while (base.startsWith(Pra) && base.size() > Pra.size()) {
        base = base.sliced(Pra.size());
        ++pra;
    }
    if (pra > 0) {
        const QString one = words.value(Pra + base.toString());
        if (one.startsWith(Pra + StressMark))
            return Pra.repeated(pra - 1) + one;
        const QString stressedBase = stressedWord(base);
        if (stressedBase.contains(StressMark) || stressedBase.contains(u'ё'))
            return Pra.repeated(pra) + stressedBase;
    }
    const qsizetype degree = word.indexOf(DegreeInfix);
    if (degree > 0) {
        QString result = word.toString();
        result.insert(degree + 1, StressMark);
        return result;
    }
    return word.toString();
}

QString Lexicon::stressed(QStringView text) const
{
    QString result;
    result.reserve(text.size() + 4);
    qsizetype start = 0;
    // Words are the runs of letters; spaces and punctuation pass through.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && (text[i].isLetter() || text[i] == StressMark))
            continue;
        if (i > start)
            result += stressedWord(text.sliced(start, i - start));
        if (i < text.size())
            result += text[i];
        start = i + 1;
    }
    return result;
}

QString Lexicon::plain(QStringView text)
{
    QString result = text.toString();
    result.remove(StressMark);
    // The grave accent some typists use for stress goes too.
    result.remove(QChar(0x0300));
    return result;
}

QString Lexicon::matchKey(QStringView text)
{
    QString key = plain(text).toLower().simplified();
    key.replace(u'ё', u'е');
    return key;
}
