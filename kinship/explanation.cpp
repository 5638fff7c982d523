#include "kinship/explanation.h"

#include "kinship/affinityrules.h"
#include "kinship/siblinghood.h"

namespace {

// The word of a step from one person to the next where the plain word would
// hide how they are linked: adoption, a half brother, a marriage that ended
// or one not known to be of a man and a woman.
void wordOf(const FamilyGraph &graph, int from, int to, ChainStep &step)
{
    switch (step.move) {
    case KinshipMove::Parent:
        if (graph.adopted(from, to))
            step.word = StepWord::Adoptive;
        break;
    case KinshipMove::Child:
        if (graph.adopted(to, from))
            step.word = StepWord::Adoptive;
        break;
    case KinshipMove::Sibling:
        switch (Siblinghood::of(graph, from, to)) {
        case Siblinghood::Kind::SameFather:
            step.word = StepWord::SameFather;
            break;
        case Siblinghood::Kind::SameMother:
            step.word = StepWord::SameMother;
            break;
        case Siblinghood::Kind::Half:
            step.word = StepWord::HalfBlood;
            break;
        case Siblinghood::Kind::None:
        case Siblinghood::Kind::Full:
            break;
        }
        break;
    case KinshipMove::Spouse:
        if (!AffinityRules::manAndWoman(graph.sex(from), graph.sex(to)))
            step.word = StepWord::Spouse;
        step.former = graph.divorced(from, to);
        break;
    }
}

} // namespace

QString Explanation::personNumber(int person)
{
    return QString::number(person + 1);
}

QList<ChainStep> Explanation::steps(const FamilyGraph &graph, const Relation &relation)
{
    QList<ChainStep> steps;
    if (!relation.hasPath())
        return steps;
    steps.reserve(relation.path.size());
    int from = relation.relative;
    for (const PathStep &step : relation.path) {
        const FamilyGraph::Sex sex
            = graph.contains(step.person) ? graph.sex(step.person) : FamilyGraph::Sex::Unknown;
        ChainStep next { step.move, 1, sex };
        if (graph.contains(from) && graph.contains(step.person))
            wordOf(graph, from, step.person, next);
        const bool run = step.move == KinshipMove::Parent || step.move == KinshipMove::Child;
        if (run && next.word == StepWord::Plain && !steps.isEmpty()
            && steps.last().move == step.move && steps.last().word == StepWord::Plain) {
            ++steps.last().count;
            steps.last().sex = sex;
        } else {
            steps.append(next);
        }
        from = step.person;
    }
    return steps;
}

QString Explanation::russian(
    const FamilyGraph &graph, const Relation &relation, int person, int relative, const Namer &name)
{
    return russian(steps(graph, relation), name(person), name(relative));
}

QString Explanation::english(
    const FamilyGraph &graph, const Relation &relation, int person, int relative, const Namer &name)
{
    return english(steps(graph, relation), name(person), name(relative));
}

QString Explanation::russian(
    const QList<ChainStep> &steps, const QString &person, const QString &relative)
{
    const QString chain = ChainWords::text(steps);
    if (chain.isEmpty())
        return QString();
    QString text;
    text.reserve(person.size() + chain.size() + relative.size() + 4);
    text += person;
    text += u" — ";
    text += chain;
    text += u' ';
    text += relative;
    return text;
}

QString Explanation::english(
    const QList<ChainStep> &steps, const QString &person, const QString &relative)
{
    if (steps.isEmpty())
        return QString();
    // The chain starts with the relative's name; the person goes before it.
    QString text = ChainWords::english(steps, relative);
    if (text.isEmpty())
        return QString();
    return text.prepend(person + QStringLiteral(" is "));
}
