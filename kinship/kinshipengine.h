#pragma once

#include "kinship/familygraph.h"
#include "kinship/relation.h"

#include <vector>

// Finds what one person of a family is to another. The spouse comes first;
// then kinship by blood through the nearest common ancestor; then kinship by
// marriage, the fewest marriages first and then the fewest steps; a pair with
// no term gets the path of its shortest chain of plain words.
//
// Families as they are: a half brother is единокровный or единоутробный
// (see Siblinghood), and the child of a half brother a племянник as of any
// brother; a parent or child by adoption is приёмный, and the adopter's
// relatives are named as by birth; the spouse of a marriage that ended, and
// every in-law through it, is бывший (a step relation through it has no
// term, see AffinityRules); a person of unknown sex gets a neutral word or
// both words (родитель, брат или сестра); a spouse of one's own sex is
// супруг or супруга, with no terms by marriage beyond.
//
// The engine reads the graph as it is when the engine is made and must not
// outlive it. Persons added later are unknown to it. Persons with a cycle in
// their ancestry get CyclicAncestry; everyone else is answered as usual. One
// search costs time linear in the size of the family.
class KinshipEngine {
public:
    explicit KinshipEngine(const FamilyGraph &graph);

    int count() const { return persons; }
    bool contains(int person) const { return person >= 0 && person < persons; }
    bool hasCyclicAncestry(int person) const;

    // What person is to relative.
    Relation relation(int person, int relative) const;
    // What every person of the family is to relative, indexed by person; one
    // search for all of them. Every entry is UnknownPerson when relative is.
    std::vector<Relation> relationsTo(int relative) const;

private:
    struct Search;

    const FamilyGraph &graph;
    int persons;
    std::vector<bool> cyclic;
};

// What person is to relative in graph: one engine for one question.
Relation relation(const FamilyGraph &graph, int person, int relative);
