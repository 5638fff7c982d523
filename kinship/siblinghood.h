#pragma once

#include "kinship/familygraph.h"

// What two children of a common parent are to each other. They are half
// brothers or sisters only where the family says so: each of them has a
// parent the other lacks. Children who share every parent the family records
// for them are full brothers and sisters, even where a parent is missing.
//
// Of half siblings, those whose only common parent is the father by birth are
// единокровные, by the mother единоутробные; where that parent's sex is not
// known, or the parent adopted one of them, they are неполнородные, the word
// of the law for both.
class Siblinghood {
public:
    enum class Kind : quint8 { None, Full, SameFather, SameMother, Half };

    // None for persons without a common parent, for unknown persons and for a
    // person and themself.
    static Kind of(const FamilyGraph &graph, int a, int b);
    // The common parent a half sibling is reached through, or -1.
    static int commonParent(const FamilyGraph &graph, int a, int b);
    static bool isHalf(Kind kind) { return kind != Kind::None && kind != Kind::Full; }
};
