#pragma once

#include <QtGlobal>

#include <span>
#include <vector>

// A family as the kinship engine reads it: persons, each with a sex, linked
// to their parents (by birth or by adoption) and to their spouses (in a
// marriage that lasts, or one ended by divorce). Persons are numbered from 0
// in the order they were added.
//
// The graph takes any family it is given, including one that cannot be (a
// person who is their own ancestor): it only refuses links to unknown
// persons, a link of a person to themself and a link given twice. Whoever
// searches it must not assume it is a tree.
class FamilyGraph {
public:
    enum class Sex : quint8 { Male, Female, Unknown };
    enum class Parentage : quint8 { Birth, Adoption };
    enum class Marriage : quint8 { Current, Divorced };

    struct ParentLink {
        int person;
        Parentage kind;
        friend bool operator==(const ParentLink &, const ParentLink &) = default;
    };
    struct SpouseLink {
        int person;
        Marriage state;
        friend bool operator==(const SpouseLink &, const SpouseLink &) = default;
    };

    int addPerson(Sex sex);
    int count() const { return int(persons.size()); }
    bool contains(int person) const { return person >= 0 && person < count(); }

    // Throw std::out_of_range for a person the graph does not hold.
    Sex sex(int person) const;
    void setSex(int person, Sex sex);
    std::span<const ParentLink> parents(int person) const;
    // The same links seen from the parent's side: person is the child.
    std::span<const ParentLink> children(int person) const;
    std::span<const SpouseLink> spouses(int person) const;
    // Whether parent is linked to child by adoption, and whether a and b
    // are a couple whose marriage ended; false for persons not so linked.
    bool adopted(int child, int parent) const;
    bool divorced(int a, int b) const;

    // False, and nothing changes, for an unknown person, a person linked to
    // themself or a pair that is already linked.
    bool addParent(int child, int parent, Parentage kind = Parentage::Birth);
    bool addMarriage(int a, int b, Marriage state = Marriage::Current);

private:
    struct Person {
        Sex sex;
        std::vector<ParentLink> parents;
        std::vector<ParentLink> children;
        std::vector<SpouseLink> spouses;
    };
    const Person &at(int person) const;
    Person &at(int person);

    std::vector<Person> persons;
};
