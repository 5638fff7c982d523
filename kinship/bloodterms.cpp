#include "kinship/bloodterms.h"

#include <cstdlib>
#include <iterator>

namespace {

using Sex = FamilyGraph::Sex;

struct Heads {
    const char16_t *male;
    const char16_t *female;
};

// The degree adjectives by degree: 1 is the brother himself, 2 the first
// cousins (двоюродный), 3 the second cousins (троюродный), and on.
const char16_t *const degreeStems[] = { nullptr, nullptr, u"двоюродн", u"троюродн", u"четвероюродн",
    u"пятиюродн", u"шестиюродн", u"семиюродн", u"восьмиюродн", u"девятиюродн", u"десятиюродн" };

// The direct line: one generation, two, and пра- for every further one.
const Heads ancestorHeads[] = { { u"отец", u"мать" }, { u"дед", u"бабушка" } };
const Heads descendantHeads[] = { { u"сын", u"дочь" }, { u"внук", u"внучка" } };

// The side lines by how many generations the relative stands above the
// person (negative: below). The rows at both ends repeat пра- for every
// generation beyond theirs; shift is added to the degree of the pair.
struct SideLine {
    int generations;
    Heads heads;
    int shift;
};
const SideLine sideLines[] = {
    { 2, { u"дед", u"бабушка" }, 1 },
    { 1, { u"дядя", u"тётя" }, 0 },
    { 0, { u"брат", u"сестра" }, 0 },
    { -1, { u"племянник", u"племянница" }, 0 },
    { -2, { u"внучатый племянник", u"внучатая племянница" }, 0 },
};

QString head(const Heads &heads, Sex sex)
{
    return QString::fromUtf16(sex == Sex::Male ? heads.male : heads.female);
}

QString line(const Heads (&heads)[2], int generations, Sex sex)
{
    const int index = qMin(generations, 2) - 1;
    return QStringLiteral("пра").repeated(generations - 1 - index) + head(heads[index], sex);
}

// Both words for a person of unknown sex.
template <typename Term> QString either(Term term)
{
    const QString male = term(Sex::Male), female = term(Sex::Female);
    return male.isEmpty() || female.isEmpty() ? QString() : male + QStringLiteral(" или ") + female;
}

} // namespace

QString BloodTerms::adoptive(bool parent, Sex sex)
{
    switch (sex) {
    case Sex::Male:
        return parent ? QStringLiteral("приёмный отец") : QStringLiteral("приёмный сын");
    case Sex::Female:
        return parent ? QStringLiteral("приёмная мать") : QStringLiteral("приёмная дочь");
    case Sex::Unknown:
        break;
    }
    return parent ? QStringLiteral("приёмный родитель") : QStringLiteral("приёмный ребёнок");
}

QString BloodTerms::halfSibling(Siblinghood::Kind kind, Sex sex)
{
    if (sex == Sex::Unknown)
        return either([=](Sex s) { return halfSibling(kind, s); });
    const bool male = sex == Sex::Male;
    switch (kind) {
    case Siblinghood::Kind::SameFather:
        return male ? QStringLiteral("единокровный брат") : QStringLiteral("единокровная сестра");
    case Siblinghood::Kind::SameMother:
        return male ? QStringLiteral("единоутробный брат") : QStringLiteral("единоутробная сестра");
    case Siblinghood::Kind::Half:
        return male ? QStringLiteral("неполнородный брат") : QStringLiteral("неполнородная сестра");
    case Siblinghood::Kind::None:
    case Siblinghood::Kind::Full:
        break;
    }
    return QString();
}

int BloodTerms::maxDegree()
{
    return int(std::size(degreeStems)) - 1;
}

QString BloodTerms::term(int up, int down, Sex sex)
{
    if (up < 0 || down < 0 || (up == 0 && down == 0))
        return QString();
    if (sex == Sex::Unknown) {
        if (up == 1 && down == 0)
            return QStringLiteral("родитель");
        if (up == 0 && down == 1)
            return QStringLiteral("ребёнок");
        return either([=](Sex s) { return term(up, down, s); });
    }
    if (down == 0)
        return line(ancestorHeads, up, sex);
    if (up == 0)
        return line(descendantHeads, down, sex);

    const int generations = up - down;
    const SideLine &side = generations >= sideLines[0].generations ? sideLines[0]
        : generations <= std::end(sideLines)[-1].generations
        ? std::end(sideLines)[-1]
        : sideLines[sideLines[0].generations - generations];
    const int pra = std::abs(generations - side.generations);
    const int degree = qMin(up, down) + side.shift;
    // The pair seen from the other side needs one degree more when the two
    // stand two or more generations apart: both are named or neither is.
    const int degreeBothWays = qMin(up, down) + (std::abs(generations) >= 2 ? 1 : 0);
    if (degreeBothWays > maxDegree())
        return QString();
    QString term = QStringLiteral("пра").repeated(pra) + head(side.heads, sex);
    if (degree > 1) {
        const bool adjectiveFeminine = sex == Sex::Female;
        term.prepend(QString::fromUtf16(degreeStems[degree])
            + (adjectiveFeminine ? QStringLiteral("ая ") : QStringLiteral("ый ")));
    }
    return term;
}
