#include "kinship/chainwords.h"

#include "kinship/lexicon.h"

#include <array>
#include <iterator>

namespace {

using Sex = FamilyGraph::Sex;
using Move = KinshipMove;

// The plain words: which move, how many times, and the sex they name.
struct PlainWord {
    const char16_t *word;
    Move move;
    int count;
    Sex sex;
};
const PlainWord plainWords[] = {
    { u"отец", Move::Parent, 1, Sex::Male },
    { u"мать", Move::Parent, 1, Sex::Female },
    { u"дед", Move::Parent, 2, Sex::Male },
    { u"бабушка", Move::Parent, 2, Sex::Female },
    { u"сын", Move::Child, 1, Sex::Male },
    { u"дочь", Move::Child, 1, Sex::Female },
    { u"внук", Move::Child, 2, Sex::Male },
    { u"внучка", Move::Child, 2, Sex::Female },
    { u"брат", Move::Sibling, 1, Sex::Male },
    { u"сестра", Move::Sibling, 1, Sex::Female },
    { u"муж", Move::Spouse, 1, Sex::Male },
    { u"жена", Move::Spouse, 1, Sex::Female },
};
// The words of the steps that do not take the plain word, for each sex; the
// lexicon gives their genitive and gloss.
struct OtherWord {
    Move move;
    StepWord word;
    const char16_t *male;
    const char16_t *female;
};
const OtherWord otherWords[] = {
    { Move::Parent, StepWord::Adoptive, u"приёмный отец", u"приёмная мать" },
    { Move::Child, StepWord::Adoptive, u"приёмный сын", u"приёмная дочь" },
    { Move::Sibling, StepWord::SameFather, u"единокровный брат", u"единокровная сестра" },
    { Move::Sibling, StepWord::SameMother, u"единоутробный брат", u"единоутробная сестра" },
    { Move::Sibling, StepWord::HalfBlood, u"неполнородный брат", u"неполнородная сестра" },
    { Move::Spouse, StepWord::Spouse, u"супруг", u"супруга" },
};
// Each generation beyond the grandparent or the grandchild adds one.
const QString Pra = QStringLiteral("пра");
const QString GreatEn = QStringLiteral("great-");

enum class Case { Nominative, Genitive };

bool repeats(Move move)
{
    return move == Move::Parent || move == Move::Child;
}

// The plain word for a step of a known sex and how many пра- go before it.
const PlainWord *wordFor(const ChainStep &step, int &pra)
{
    if (step.count < 1 || (!repeats(step.move) && step.count != 1))
        return nullptr;
    const int base = qMin(step.count, 2);
    pra = step.count - base;
    for (const PlainWord &word : plainWords)
        if (word.move == step.move && word.count == base && word.sex == step.sex)
            return &word;
    return nullptr;
}

// The forms of each plain word, read from the lexicon once.
struct Forms {
    QString nominative;
    QString genitive;
    QString gloss;
};
const Forms &formsOf(const PlainWord &word)
{
    static const auto forms = [] {
        std::array<Forms, std::size(plainWords)> forms;
        for (size_t i = 0; i < forms.size(); ++i) {
            Forms &f = forms[i];
            f.nominative = QString::fromUtf16(plainWords[i].word);
            const Lexicon::Entry *entry = Lexicon::instance().find(f.nominative);
            f.genitive = entry ? entry->genitive : QString();
            f.gloss = entry ? entry->gloss : QString();
        }
        return forms;
    }();
    return forms[size_t(&word - plainWords)];
}

bool isPlain(const ChainStep &step)
{
    return step.word == StepWord::Plain && !step.former;
}

// The lexicon's entry for a step of known sex that is not plain: "бывшая
// жена", "приёмный сын"; null where the move has no such word.
const Lexicon::Entry *otherEntry(const ChainStep &step)
{
    if (step.count != 1 || step.sex == Sex::Unknown || (step.former && step.move != Move::Spouse))
        return nullptr;
    QString phrase;
    if (step.word == StepWord::Plain) {
        int pra = 0;
        if (const PlainWord *word = wordFor(step, pra))
            phrase = QString::fromUtf16(word->word);
    } else {
        for (const OtherWord &other : otherWords)
            if (other.move == step.move && other.word == step.word)
                phrase = QString::fromUtf16(step.sex == Sex::Male ? other.male : other.female);
    }
    if (phrase.isEmpty())
        return nullptr;
    if (step.former)
        phrase.prepend(step.sex == Sex::Male ? u"бывший " : u"бывшая ");
    return Lexicon::instance().find(phrase);
}

template <typename Form> QString bothSexes(const ChainStep &step, Form form, const QString &joint)
{
    ChainStep male = step, female = step;
    male.sex = Sex::Male;
    female.sex = Sex::Female;
    const QString m = form(male), f = form(female);
    return m.isEmpty() || f.isEmpty() ? QString() : m + joint + f;
}

QString formOf(const ChainStep &step, Case grammaticalCase)
{
    if (step.sex == Sex::Unknown)
        return bothSexes(
            step, [=](const ChainStep &s) { return formOf(s, grammaticalCase); },
            QStringLiteral(" или "));
    if (!isPlain(step)) {
        const Lexicon::Entry *entry = otherEntry(step);
        return !entry                           ? QString()
            : grammaticalCase == Case::Genitive ? entry->genitive
                                                : entry->form;
    }
    int pra = 0;
    const PlainWord *word = wordFor(step, pra);
    if (!word)
        return QString();
    const Forms &forms = formsOf(*word);
    const QString &form = grammaticalCase == Case::Genitive ? forms.genitive : forms.nominative;
    return pra ? Pra.repeated(pra) + form : form;
}

QString glossOf(const ChainStep &step)
{
    if (step.sex == Sex::Unknown)
        return bothSexes(step, glossOf, QStringLiteral(" or "));
    if (!isPlain(step)) {
        const Lexicon::Entry *entry = otherEntry(step);
        return entry ? entry->gloss : QString();
    }
    int pra = 0;
    const PlainWord *word = wordFor(step, pra);
    if (!word)
        return QString();
    const QString &gloss = formsOf(*word).gloss;
    return pra ? GreatEn.repeated(pra) + gloss : gloss;
}

} // namespace

QString ChainWords::text(const QList<ChainStep> &steps)
{
    QString text;
    text.reserve(16 * steps.size());
    for (qsizetype i = steps.size() - 1; i >= 0; --i) {
        const QString form
            = formOf(steps[i], i == steps.size() - 1 ? Case::Nominative : Case::Genitive);
        if (form.isEmpty())
            return QString();
        if (!text.isEmpty())
            text += u' ';
        text += form;
    }
    return text;
}

QString ChainWords::english(const QList<ChainStep> &steps, const QString &owner)
{
    QString text;
    text.reserve(owner.size() + 24 * steps.size());
    text += owner;
    for (const ChainStep &step : steps) {
        const QString gloss = glossOf(step);
        if (gloss.isEmpty())
            return QString();
        text += u"'s ";
        text += gloss;
    }
    return text;
}

std::optional<QList<ChainStep>> ChainWords::parse(QStringView text)
{
    QList<ChainStep> steps;
    const auto words = text.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < words.size(); ++i) {
        QStringView word = words[i];
        int pra = 0;
        while (word.startsWith(Pra)) {
            word = word.sliced(Pra.size());
            ++pra;
        }
        const PlainWord *found = nullptr;
        for (const PlainWord &plain : plainWords) {
            const Forms &forms = formsOf(plain);
            if (word == (i == 0 ? forms.nominative : forms.genitive))
                found = &plain;
        }
        if (!found || (pra > 0 && found->count != 2))
            return std::nullopt;
        steps.prepend({ found->move, found->count + pra, found->sex });
    }
    return steps;
}
