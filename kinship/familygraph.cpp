#include "kinship/familygraph.h"

#include <algorithm>
#include <stdexcept>

int FamilyGraph::addPerson(Sex sex)
{
    persons.push_back(Person { sex, {}, {}, {} });
    return count() - 1;
}

const FamilyGraph::Person &FamilyGraph::at(int person) const
{
    if (!contains(person))
        throw std::out_of_range("no such person in the family graph");
    return persons[size_t(person)];
}

FamilyGraph::Person &FamilyGraph::at(int person)
{
    return const_cast<Person &>(std::as_const(*this).at(person));
}

FamilyGraph::Sex FamilyGraph::sex(int person) const
{
    return at(person).sex;
}

void FamilyGraph::setSex(int person, Sex sex)
{
    at(person).sex = sex;
}

std::span<const FamilyGraph::ParentLink> FamilyGraph::parents(int person) const
{
    return at(person).parents;
}

std::span<const FamilyGraph::ParentLink> FamilyGraph::children(int person) const
{
    return at(person).children;
}

std::span<const FamilyGraph::SpouseLink> FamilyGraph::spouses(int person) const
{
    return at(person).spouses;
}

bool FamilyGraph::adopted(int child, int parent) const
{
    const auto links = parents(child);
    return std::any_of(links.begin(), links.end(), [parent](const ParentLink &l) {
        return l.person == parent && l.kind == Parentage::Adoption;
    });
}

bool FamilyGraph::divorced(int a, int b) const
{
    const auto links = spouses(a);
    return std::any_of(links.begin(), links.end(),
        [b](const SpouseLink &l) { return l.person == b && l.state == Marriage::Divorced; });
}

namespace {
template <typename Links> bool linked(const Links &links, int person)
{
    return std::any_of(
        links.begin(), links.end(), [person](const auto &l) { return l.person == person; });
}
} // namespace

bool FamilyGraph::addParent(int child, int parent, Parentage kind)
{
    if (!contains(child) || !contains(parent) || child == parent
        || linked(at(child).parents, parent))
        return false;
    at(child).parents.push_back({ parent, kind });
    at(parent).children.push_back({ child, kind });
    return true;
}

bool FamilyGraph::addMarriage(int a, int b, Marriage state)
{
    if (!contains(a) || !contains(b) || a == b || linked(at(a).spouses, b))
        return false;
    at(a).spouses.push_back({ b, state });
    at(b).spouses.push_back({ a, state });
    return true;
}
