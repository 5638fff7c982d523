#include "interaction/calculator.h"

#include "interaction/pairexplanations.h"
#include "interaction/relations.h"
#include "interaction/treefamily.h"
#include "kinship/chainfamily.h"
#include "kinship/chaininput.h"
#include "kinship/explanation.h"
#include "kinship/kinshipengine.h"
#include "kinship/lexicon.h"
#include "kinship/spellingvariants.h"

#include <QHash>

#include <algorithm>

namespace {

using Sex = FamilyGraph::Sex;
using Move = KinshipMove;

// The eight plain words a chain of meanings is made of.
const ChainStep plainSteps[] = {
    { Move::Parent, 1, Sex::Male },
    { Move::Parent, 1, Sex::Female },
    { Move::Child, 1, Sex::Male },
    { Move::Child, 1, Sex::Female },
    { Move::Sibling, 1, Sex::Male },
    { Move::Sibling, 1, Sex::Female },
    { Move::Spouse, 1, Sex::Male },
    { Move::Spouse, 1, Sex::Female },
};
constexpr int MaxMeaningWords = 4;

// Two words in a row that lead back or stay where they were ("сын отца" may
// be the speaker, "отец брата" is the father, "жена мужа" the speaker): no
// one names a term so.
bool roundabout(const ChainStep &a, const ChainStep &b)
{
    return (a.move == Move::Spouse && b.move == Move::Spouse)
        || (a.move == Move::Parent && b.move == Move::Child)
        || (a.move == Move::Child && b.move == Move::Parent)
        || (a.move == Move::Sibling && b.move == Move::Sibling)
        || (a.move == Move::Sibling && b.move == Move::Parent)
        || (a.move == Move::Child && b.move == Move::Sibling)
        || (a.move == Move::Spouse && a.sex != Sex::Unknown && a.sex == b.sex
            && b.move == Move::Spouse);
}

// A marriage of two persons of one sex somewhere on the steps.
bool sameSexMarriage(const QList<ChainStep> &steps, qsizetype &at)
{
    Sex sex = Sex::Unknown;
    for (at = 0; at < steps.size(); ++at) {
        const ChainStep &s = steps[at];
        if (s.move == Move::Spouse && sex != Sex::Unknown && s.sex == sex)
            return true;
        sex = s.sex;
    }
    return false;
}

struct Meanings {
    QHash<QString, QStringList> chains; // by term
    QStringList terms; // every term the program knows, in its own spelling
};

const Meanings &meanings()
{
    static const Meanings all = [] {
        Meanings m;
        QList<ChainStep> steps;
        auto visit = [&](auto &&self, int depth) -> void {
            if (!steps.isEmpty()) {
                qsizetype at = 0;
                if (!sameSexMarriage(steps, at)) {
                    const ChainFamily family = ChainFamily::fromSteps(steps);
                    const QString term
                        = KinshipEngine(family.graph).relation(family.end, family.start).term;
                    if (!term.isEmpty())
                        m.chains[term].append(ChainWords::text(steps));
                }
            }
            if (depth == MaxMeaningWords)
                return;
            for (const ChainStep &step : plainSteps) {
                if (!steps.isEmpty() && roundabout(steps.last(), step))
                    continue;
                steps.append(step);
                self(self, depth + 1);
                steps.removeLast();
            }
        };
        visit(visit, 0);
        // Shortest first, then in the order of the words above.
        for (QStringList &list : m.chains)
            std::stable_sort(list.begin(), list.end(),
                [](const QString &a, const QString &b) { return a.count(u' ') < b.count(u' '); });
        for (const Lexicon::Entry &entry : Lexicon::instance().entries())
            m.terms.append(entry.form);
        for (auto it = m.chains.cbegin(); it != m.chains.cend(); ++it)
            if (!m.terms.contains(it.key()))
                m.terms.append(it.key());
        return m;
    }();
    return all;
}

// The term of the program's spelling the text names: case, ё and blanks
// aside, the stored table's spellings too; empty if none.
QString knownTerm(QStringView text)
{
    const QString words = text.toString().simplified().toLower();
    const QString key = ChainInput::folded(SpellingVariants::toEngine(words));
    for (const QString &term : meanings().terms)
        if (ChainInput::folded(term) == key)
            return term;
    return QString();
}

QString quoted(const QString &text)
{
    return u'«' + text + u'»';
}

QString possessive(const ChainStep &step, bool single, bool mine, Sex owner)
{
    const bool feminine = step.sex == Sex::Female;
    if (!mine)
        return owner == Sex::Female ? QStringLiteral("её")
            : owner == Sex::Male    ? QStringLiteral("его")
                                    : QStringLiteral("его или её");
    if (single)
        return feminine ? QStringLiteral("моя") : QStringLiteral("мой");
    return feminine ? QStringLiteral("моей") : QStringLiteral("моего");
}

// "муж сестры моей жены": the possessive goes before the word of the first
// step, the one next to its owner.
QString ownedChain(const QList<ChainStep> &steps, bool mine, Sex owner)
{
    QStringList words = ChainWords::text(steps).split(u' ');
    const qsizetype lastWords = ChainWords::text({ steps.first() }).count(u' ') + 1;
    words.insert(
        words.size() - lastWords, possessive(steps.first(), steps.size() == 1, mine, owner));
    return words.join(u' ');
}

QString englishChain(const QList<ChainStep> &steps, const QString &owner)
{
    // The chain is written after a placeholder owner, which gives way to the
    // possessive.
    QString text = ChainWords::english(steps, QStringLiteral("X"));
    return text.isEmpty() ? text : owner + text.sliced(3);
}

QString pronoun(Sex sex)
{
    return sex == Sex::Female ? QStringLiteral("Она")
        : sex == Sex::Male    ? QStringLiteral("Он")
                              : QStringLiteral("Он или она");
}

QString parseMessage(const ChainInput::Result &r)
{
    const QString word = quoted(r.word);
    switch (r.error) {
    case ChainInput::Error::None:
    case ChainInput::Error::Empty:
        return QString();
    case ChainInput::Error::TooLong:
        return QStringLiteral("Цепочка длиннее %1 слов").arg(ChainInput::MaxWords);
    case ChainInput::Error::UnknownWord:
        return word + QStringLiteral(" — неизвестное слово");
    case ChainInput::Error::WrongCase:
        return word + QStringLiteral(" — здесь нужно ") + quoted(r.suggestion);
    case ChainInput::Error::NoDegree:
        return word + QStringLiteral(" не ставится перед словом ") + quoted(r.suggestion);
    case ChainInput::Error::DanglingDegree:
        return QStringLiteral("После слова %1 нет слова родства").arg(word);
    }
    return QString();
}

} // namespace

const QString Calculator::NoTermText = QStringLiteral("нет определения");

// The sources by their authors' names where the lexicon gives a book's
// title too ("Ушаков, «Толковый словарь…»" is Ушаков), so that a note fits
// under the meanings; the data file keeps the titles.
static QString shortSources(const QString &sources)
{
    QStringList names;
    for (const QString &source : sources.split(QStringLiteral("; "))) {
        const qsizetype title = source.indexOf(QStringLiteral(", «"));
        names << (title > 0 && !source.first(title).contains(u'«') ? source.first(title) : source);
    }
    return names.join(QStringLiteral("; "));
}

// The usage notes of the terms, each once, with their sources.
QString Calculator::usageOf(const QStringList &terms)
{
    QStringList notes;
    for (const QString &term : terms) {
        const Lexicon::Entry *entry = Lexicon::instance().find(term);
        if (!entry || entry->usage.isEmpty())
            continue;
        const QString note
            = entry->usage + QStringLiteral(" (") + shortSources(entry->usageSource) + u')';
        if (!notes.contains(note))
            notes << note;
    }
    return notes.join(u'\n');
}

Calculator::Calculator(const KinshipTable &table, const QLocale &locale)
    : table(table)
    , english(locale.language() != QLocale::Russian)
{
}

QString Calculator::appendWord(QStringView text, const QString &word)
{
    const QString kept = text.toString().trimmed();
    if (kept.isEmpty())
        return word;
    const Lexicon::Entry *entry = Lexicon::instance().find(word);
    return kept + u' ' + (entry ? entry->genitive : word);
}

QString Calculator::removeLastWord(QStringView text)
{
    QStringList words = text.toString().simplified().split(u' ', Qt::SkipEmptyParts);
    if (!words.isEmpty())
        words.removeLast();
    // двоюродный, троюродный and their other forms
    if (!words.isEmpty() && ChainInput::folded(words.last()).contains(QStringLiteral("юродн")))
        words.removeLast();
    return words.join(u' ');
}

QStringList Calculator::chainsFor(const QString &term)
{
    return meanings().chains.value(term);
}

QString Calculator::pairsWithTerm(const QString &term) const
{
    const QString key = ChainInput::folded(term);
    QStringList pairs;
    for (int r = 1; r <= KinshipTable::Size; ++r)
        for (int c = 1; c <= KinshipTable::Size; ++c)
            if (r != c && ChainInput::folded(SpellingVariants::toEngine(table.term(r, c))) == key)
                pairs << QStringLiteral("%1 и %2").arg(r).arg(c);
    return pairs.isEmpty() ? QStringLiteral("На древе таких пар нет")
                           : QStringLiteral("На древе: ") + pairs.join(QStringLiteral(", "));
}

Calculator::Result Calculator::compute(QStringView typed, Speaker chosen) const
{
    Result result;
    result.speaker = chosen;
    // Stress marks, typed or pasted from the page itself, are not part of
    // the words.
    const QString bare = Lexicon::plain(typed);
    const QStringView text = bare;
    const ChainInput::Result chain = ChainInput::parse(text);

    if (chain.error != ChainInput::Error::None) {
        const QString term
            = chain.error == ChainInput::Error::TooLong ? QString() : knownTerm(text);
        if (!term.isEmpty()) {
            const QStringList chains = chainsFor(term);
            result.meanings = term + QStringLiteral(" — ")
                + (chains.isEmpty() ? QStringLiteral("нет цепочки до четырёх простых слов")
                                    : chains.join(QStringLiteral("; ")));
            result.treePairs = pairsWithTerm(term);
            result.usage = usageOf({ term });
            return result;
        }
        result.message = parseMessage(chain);
        if (chain.error == ChainInput::Error::UnknownWord) {
            // A misspelt term as well as a misspelt word of a chain.
            QString close;
            const QString whole = text.size() <= 64 ? text.toString().simplified() : QString();
            if (!whole.isEmpty() && whole.count(u' ') > 0)
                close = ChainInput::closest(whole, meanings().terms);
            if (close.isEmpty())
                close = chain.suggestion;
            if (close.isEmpty())
                close = ChainInput::closest(chain.word, meanings().terms);
            if (!close.isEmpty())
                result.message += QStringLiteral(". Вы имели в виду %1?").arg(quoted(close));
        }
        return result;
    }

    // Two persons of one sex married, or a spouse's spouse: the chain
    // cannot be, or leads back to where it was.
    for (qsizetype i = 1; i < chain.steps.size(); ++i) {
        const ChainStep &a = chain.steps[i - 1], &b = chain.steps[i];
        if (b.move != Move::Spouse)
            continue;
        const int word = chain.stepWord[i];
        const QString words = word + 1 < chain.typed.size()
            ? chain.typed[word] + u' ' + chain.typed[word + 1]
            : chain.typed[word];
        if (a.sex != Sex::Unknown && a.sex == b.sex) {
            result.message = quoted(words) + QStringLiteral(" — такого родства не бывает");
            return result;
        }
        if (a.move == Move::Spouse) {
            result.message = quoted(words) + QStringLiteral(" — это снова тот же человек");
            return result;
        }
    }

    ChainFamily family = ChainFamily::fromSteps(chain.steps);
    const Sex fixed = family.graph.sex(family.start);
    if (fixed != Sex::Unknown) {
        result.speaker = fixed == Sex::Male ? Speaker::Man : Speaker::Woman;
        result.speakerFromChain = true;
        result.speakerNote
            = QStringLiteral("По слову %1 вы — %2")
                  .arg(quoted(chain.typed.last()),
                      fixed == Sex::Male ? QStringLiteral("мужчина") : QStringLiteral("женщина"));
    }
    const Sex me = result.speaker == Speaker::Man ? Sex::Male : Sex::Female;
    family.graph.setSex(family.start, me);

    const KinshipEngine engine(family.graph);
    const Relation forward = engine.relation(family.end, family.start);
    const Relation backward = engine.relation(family.start, family.end);
    result.forward = forward.term.isEmpty() ? NoTermText : forward.term;
    result.backward = backward.term.isEmpty() ? NoTermText : backward.term;
    result.color = forward.term.isEmpty() ? Relations::NoTerm
        : forward.byMarriage              ? Relations::Marriage
                                          : Relations::Blood;

    const Sex them = family.graph.sex(family.end);
    const QList<ChainStep> back = Explanation::steps(family.graph, backward);
    result.explanation = pronoun(them) + QStringLiteral(" — ") + ownedChain(chain.steps, true, me);
    if (!back.isEmpty())
        result.explanation += QStringLiteral("\nЯ — ") + ownedChain(back, false, them);
    if (english) {
        const QString he = them == Sex::Female ? QStringLiteral("She")
            : them == Sex::Male                ? QStringLiteral("He")
                                               : QStringLiteral("They");
        const QString his = them == Sex::Female ? QStringLiteral("her")
            : them == Sex::Male                 ? QStringLiteral("his")
                                                : QStringLiteral("their");
        result.english
            = he + QStringLiteral(" is ") + englishChain(chain.steps, QStringLiteral("my"));
        if (!back.isEmpty())
            result.english += QStringLiteral("\nI am ") + englishChain(back, his);
    }

    // The pairs of the drawn tree in this relation, the speaker of the
    // chosen sex. The chain's family has a new person for every word, the
    // tree does not: the son of a woman's husband may be her own son. So a
    // pair counts only where the engine names it on the tree as it names
    // the chain: with the same term, or with none.
    static const PairExplanations treeTerms;
    const FamilyGraph tree = TreeFamily::graph();
    QStringList pairs;
    for (int mine = 1; mine <= KinshipTable::Size; ++mine) {
        const int p = TreeFamily::personOf(mine);
        if (tree.sex(p) != me)
            continue;
        QList<int> reached = ChainFamily::reach(tree, p, chain.steps);
        std::sort(reached.begin(), reached.end());
        for (int q : std::as_const(reached))
            if (q != p && treeTerms.term(TreeFamily::treeNumberOf(q), mine) == forward.term)
                pairs << QStringLiteral("%1 и %2").arg(TreeFamily::treeNumberOf(q)).arg(mine);
    }
    result.treePairs = pairs.isEmpty()
        ? QStringLiteral("На древе таких пар нет")
        : QStringLiteral("На древе: ") + pairs.join(QStringLiteral(", "));

    if (chain.words.size() == 1) {
        const QStringList chains = chainsFor(chain.words.first());
        if (!chains.isEmpty())
            result.meanings
                = chain.words.first() + QStringLiteral(" — ") + chains.join(QStringLiteral("; "));
    }
    result.usage = usageOf({ forward.term, backward.term });
    return result;
}
