#include "interaction/quiz.h"

#include "family/degrees.h"
#include "kinship/lexicon.h"
#include "kinship/spellingvariants.h"

#include <algorithm>

namespace {

// How much more often a pair comes up for each wrong answer not yet made good.
constexpr int MissWeight = 4;

// The term in the engine's words, so that "свёкр" and "свёкор" are one answer.
QString canonical(const QString &term)
{
    return SpellingVariants::toEngine(term.trimmed());
}

// Every term a stored term gives, in the engine's words: "невестка
// (сношенница)" gives сношенница (its dictionary form) and невестка.
QStringList namesOf(const QString &term)
{
    QStringList names { canonical(term) };
    const qsizetype open = term.indexOf(u'(');
    if (open > 0) {
        const QString before = canonical(term.left(open));
        const QString inside = canonical(term.mid(open + 1).remove(u')'));
        for (const QString &name : { before, inside })
            if (!name.isEmpty() && !names.contains(name))
                names.append(name);
    }
    return names;
}

bool shareAName(const QStringList &a, const QStringList &b)
{
    return std::any_of(a.begin(), a.end(), [&](const QString &name) { return b.contains(name); });
}

// 1 feminine, 0 masculine, -1 a word the lexicon does not know.
int sexOf(const QString &term)
{
    const Lexicon::Entry *e = Lexicon::instance().find(canonical(term));
    return e ? int(e->feminine) : -1;
}

} // namespace

const QStringList &Quiz::filterNames()
{
    static const QStringList names {
        QStringLiteral("Все"),
        QStringLiteral("Кровное родство"),
        QStringLiteral("Свойство"),
        QStringLiteral("Первая степень"),
        QStringLiteral("Вторая степень"),
        QStringLiteral("Третья степень (А)"),
        QStringLiteral("Третья степень (Б)"),
        QStringLiteral("Четвёртая степень"),
        QStringLiteral("Пятая степень"),
        QStringLiteral("Шестая степень"),
    };
    return names;
}

Quiz::Quiz(const KinshipTable *table, quint32 seed)
    : kinship(table)
    , random(seed)
{
}

void Quiz::setFilter(int index)
{
    if (index >= 0 && index < filterNames().size())
        filterIndex = index;
}

bool Quiz::allowed(int a, int b) const
{
    if (a == b || !kinship || kinship->term(a, b).trimmed().isEmpty())
        return false;
    switch (filterIndex) {
    case 0:
        return true;
    case 1:
        return !kinship->IsAffinity(a, b);
    case 2:
        return kinship->IsAffinity(a, b);
    default: {
        const QList<int> &persons = Degrees::persons(filterIndex - FirstDegreeFilter + 1);
        return persons.contains(a) && persons.contains(b);
    }
    }
}

bool Quiz::next()
{
    askedPerson = referencePerson = 0;
    offered.clear();
    right = chosenIndex = -1;
    QList<int> pairs;
    QList<quint32> weights;
    quint32 total = 0;
    for (int a = 1; a <= N; ++a)
        for (int b = 1; b <= N; ++b)
            if (allowed(a, b)) {
                const int key = (a - 1) * N + (b - 1);
                pairs.append(key);
                weights.append(1 + MissWeight * quint32(misses[size_t(key)]));
            }
    if (pairs.isEmpty())
        return false;
    // The last pair again only when nothing else is left to ask.
    if (pairs.size() > 1) {
        const qsizetype last = pairs.indexOf(lastPair);
        if (last >= 0) {
            pairs.removeAt(last);
            weights.removeAt(last);
        }
    }
    for (quint32 w : weights)
        total += w;
    quint32 pick = random.bounded(total);
    qsizetype i = 0;
    while (pick >= weights[i])
        pick -= weights[i++];
    lastPair = pairs[i];
    askedPerson = lastPair / N + 1;
    referencePerson = lastPair % N + 1;

    const QString term = kinship->term(askedPerson, referencePerson).trimmed();
    marriage = kinship->IsAffinity(askedPerson, referencePerson);
    offered = wrongAnswers(*kinship, term, marriage, 3, random);
    right = int(random.bounded(quint32(offered.size() + 1)));
    offered.insert(right, term);
    return true;
}

QStringList Quiz::wrongAnswers(const KinshipTable &table, const QString &rightTerm,
    bool rightByMarriage, int count, QRandomGenerator &random)
{
    struct Candidate {
        QString term;
        int nearness;
        quint32 tie;
    };
    // Names the table gives together in one term ("невестка (сношенница)")
    // are one answer: where one of them is right, no other is offered as
    // wrong, and no two of them are offered side by side.
    QList<QStringList> together;
    for (int r = 1; r <= N; ++r)
        for (int c = 1; c <= N; ++c)
            if (const QStringList names = namesOf(table.term(r, c)); names.size() > 1)
                together.append(names);
    const auto answerOf = [&](const QString &term) {
        QStringList names = namesOf(term);
        for (const QStringList &group : together)
            if (shareAName(group, names))
                for (const QString &name : group)
                    if (!names.contains(name))
                        names.append(name);
        return names;
    };
    const QStringList rightNames = answerOf(rightTerm);
    const int rightSex = sexOf(rightTerm);
    QStringList seen;
    QList<Candidate> candidates;
    for (int r = 1; r <= N; ++r)
        for (int c = 1; c <= N; ++c) {
            const QString term = table.term(r, c).trimmed();
            if (term.isEmpty())
                continue;
            const QStringList names = answerOf(term);
            if (shareAName(names, rightNames) || shareAName(names, seen))
                continue;
            seen.append(names);
            const int sex = sexOf(term);
            const int nearness = (rightSex >= 0 && sex == rightSex ? 2 : 0)
                + (table.IsAffinity(r, c) == rightByMarriage ? 1 : 0);
            candidates.append({ term, nearness, random.generate() });
        }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate &x, const Candidate &y) {
        return x.nearness != y.nearness ? x.nearness > y.nearness : x.tie < y.tie;
    });
    QStringList result;
    for (int i = 0; i < count && i < candidates.size(); ++i)
        result.append(candidates[i].term);
    // Nearest first would give the answer's place away: the order is mixed.
    for (qsizetype i = result.size() - 1; i > 0; --i)
        result.swapItemsAt(i, qsizetype(random.bounded(quint32(i + 1))));
    return result;
}

QString Quiz::questionText() const
{
    if (!hasQuestion())
        return QString();
    return QStringLiteral("Кто %1 для %2?").arg(askedPerson).arg(referencePerson);
}

QString Quiz::explanation() const
{
    return explanations.russian(askedPerson, referencePerson);
}

bool Quiz::answer(int index)
{
    if (!hasQuestion() || answered() || index < 0 || index >= offered.size())
        return false;
    chosenIndex = index;
    ++roundCount;
    int &miss = misses[size_t((askedPerson - 1) * N + (referencePerson - 1))];
    if (index == right) {
        ++rightCount;
        ++streakCount;
        miss = std::max(0, miss - 1);
        return true;
    }
    streakCount = 0;
    ++miss;
    return false;
}

QString Quiz::scoreText() const
{
    return QStringLiteral("Верно %1 из %2, подряд %3")
        .arg(rightCount)
        .arg(roundCount)
        .arg(streakCount);
}

void Quiz::reset()
{
    roundCount = rightCount = streakCount = 0;
    misses.fill(0);
}
