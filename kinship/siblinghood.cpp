#include "kinship/siblinghood.h"

#include <algorithm>

namespace {

using Link = FamilyGraph::ParentLink;

const Link *linkTo(std::span<const Link> links, int parent)
{
    const auto it = std::find_if(
        links.begin(), links.end(), [parent](const Link &l) { return l.person == parent; });
    return it == links.end() ? nullptr : &*it;
}

bool hasOwnParent(std::span<const Link> own, std::span<const Link> other)
{
    return std::any_of(
        own.begin(), own.end(), [other](const Link &l) { return !linkTo(other, l.person); });
}

} // namespace

int Siblinghood::commonParent(const FamilyGraph &graph, int a, int b)
{
    if (!graph.contains(a) || !graph.contains(b) || a == b)
        return -1;
    for (const Link &l : graph.parents(a))
        if (linkTo(graph.parents(b), l.person))
            return l.person;
    return -1;
}

Siblinghood::Kind Siblinghood::of(const FamilyGraph &graph, int a, int b)
{
    const int common = commonParent(graph, a, b);
    if (common < 0)
        return Kind::None;
    const auto parentsA = graph.parents(a), parentsB = graph.parents(b);
    const auto shared = std::count_if(parentsA.begin(), parentsA.end(),
        [parentsB](const Link &l) { return linkTo(parentsB, l.person) != nullptr; });
    if (shared > 1 || !hasOwnParent(parentsA, parentsB) || !hasOwnParent(parentsB, parentsA))
        return Kind::Full;
    const bool byBirth = linkTo(parentsA, common)->kind == FamilyGraph::Parentage::Birth
        && linkTo(parentsB, common)->kind == FamilyGraph::Parentage::Birth;
    if (!byBirth)
        return Kind::Half;
    switch (graph.sex(common)) {
    case FamilyGraph::Sex::Male:
        return Kind::SameFather;
    case FamilyGraph::Sex::Female:
        return Kind::SameMother;
    case FamilyGraph::Sex::Unknown:
        break;
    }
    return Kind::Half;
}
