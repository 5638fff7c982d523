#include "kinship/affinityrules.h"

#include <algorithm>
#include <stdexcept>

namespace {

struct Definition {
    const char16_t *chain;
    const char16_t *term;
    bool stepFamily = false;
};

// Each term both ways: the rule for a term has its partner for the other
// person of the pair, so a pair is named either both ways or neither.
const Definition definitions[] = {
    // A blood relative's spouse and the spouse's blood relatives.
    { u"жена сына", u"сноха" },
    { u"отец мужа", u"свёкор" },
    { u"мать мужа", u"свекровь" },
    { u"муж дочери", u"зять" },
    { u"отец жены", u"тесть" },
    { u"мать жены", u"тёща" },
    { u"жена брата", u"невестка" },
    { u"брат мужа", u"деверь" },
    { u"сестра мужа", u"золовка" },
    { u"муж сестры", u"зять" },
    { u"брат жены", u"шурин" },
    { u"сестра жены", u"свояченица" },
    { u"муж матери", u"отчим", true },
    { u"жена отца", u"мачеха", true },
    { u"сын жены", u"пасынок", true },
    { u"сын мужа", u"пасынок", true },
    { u"дочь жены", u"падчерица", true },
    { u"дочь мужа", u"падчерица", true },
    // A marriage in the middle: the parents of the two spouses.
    { u"отец жены сына", u"сват" },
    { u"мать жены сына", u"сватья" },
    { u"отец мужа дочери", u"сват" },
    { u"мать мужа дочери", u"сватья" },
    // The children of a stepparent.
    { u"сын жены отца", u"сводный брат", true },
    { u"дочь жены отца", u"сводная сестра", true },
    { u"сын мужа матери", u"сводный брат", true },
    { u"дочь мужа матери", u"сводная сестра", true },
    // Two marriages: the spouses of a brother or sister of one's spouse.
    { u"муж сестры жены", u"свояк" },
    { u"жена брата мужа", u"сношенница" },
    { u"муж сестры мужа", u"зять" },
    { u"жена брата жены", u"невестка" },
};

} // namespace

const QList<AffinityRules::Rule> &AffinityRules::rules()
{
    static const QList<Rule> list = [] {
        QList<Rule> rules;
        for (const Definition &definition : definitions) {
            Rule rule;
            rule.chain = QString::fromUtf16(definition.chain);
            rule.term = QString::fromUtf16(definition.term);
            rule.stepFamily = definition.stepFamily;
            const auto steps = ChainWords::parse(rule.chain);
            if (!steps)
                throw std::logic_error("an affinity rule is not a chain of plain words");
            rule.steps = *steps;
            rule.marriages = int(std::count_if(rule.steps.begin(), rule.steps.end(),
                [](const ChainStep &step) { return step.move == KinshipMove::Spouse; }));
            rules.append(rule);
        }
        for (Rule &rule : rules) {
            const ChainStep &last = rule.steps.last();
            if (last.sex != FamilyGraph::Sex::Male || last.move == KinshipMove::Spouse)
                continue;
            for (const Rule &other : std::as_const(rules)) {
                if (other.steps.size() != rule.steps.size()
                    || other.steps.last().sex != FamilyGraph::Sex::Female)
                    continue;
                QList<ChainStep> steps = other.steps;
                steps.last().sex = FamilyGraph::Sex::Male;
                if (steps == rule.steps)
                    rule.eitherSex = rule.term + QStringLiteral(" или ") + other.term;
            }
        }
        std::stable_sort(rules.begin(), rules.end(), [](const Rule &a, const Rule &b) {
            if (a.marriages != b.marriages)
                return a.marriages < b.marriages;
            return a.steps.size() < b.steps.size();
        });
        return rules;
    }();
    return list;
}

bool AffinityRules::manAndWoman(FamilyGraph::Sex a, FamilyGraph::Sex b)
{
    return a != FamilyGraph::Sex::Unknown && b != FamilyGraph::Sex::Unknown && a != b;
}

QString AffinityRules::spouse(FamilyGraph::Sex own, FamilyGraph::Sex spouse)
{
    const bool female = spouse == FamilyGraph::Sex::Female;
    if (manAndWoman(own, spouse))
        return female ? QStringLiteral("жена") : QStringLiteral("муж");
    // A spouse of unknown sex is супруг, the word the law uses for either.
    return female ? QStringLiteral("супруга") : QStringLiteral("супруг");
}

QString AffinityRules::former(const QString &term, FamilyGraph::Sex sex)
{
    if (term.isEmpty())
        return term;
    const QString either = QStringLiteral(" или ");
    if (sex == FamilyGraph::Sex::Unknown && term.contains(either))
        return former(term.section(either, 0, 0), FamilyGraph::Sex::Male) + either
            + former(term.section(either, 1), FamilyGraph::Sex::Female);
    return (sex == FamilyGraph::Sex::Female ? QStringLiteral("бывшая ") : QStringLiteral("бывший "))
        + term;
}
