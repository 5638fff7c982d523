#pragma once

#include "kinship/familygraph.h"
#include "kinship/siblinghood.h"

#include <QString>

// The Russian term for kinship by blood, from the number of generations up
// from a person to the nearest common ancestor and down from it to the
// relative. The direct line repeats пра- (прадед, праправнучка); brothers,
// sisters and cousins take the degree adjective (двоюродный, троюродный,
// четвероюродный, …); an uncle a generation up keeps the degree of the
// cousins, a relative two or more generations up takes the next one (a
// grandparent's brother is двоюродный дед), and the relatives below them are
// named from their side (a brother's grandson is внучатый племянник).
//
// A person of unknown sex is named by the neutral word where Russian has one
// (родитель, ребёнок) and by both words otherwise ("брат или сестра"), never
// by a word made up for the purpose.
class BloodTerms {
public:
    // Empty for the person themself and beyond the last degree Russian
    // names; a pair is named either both ways or neither.
    static QString term(int up, int down, FamilyGraph::Sex sex);
    // The parent or child of a link by adoption (приёмный отец, приёмная
    // дочь, приёмный родитель): the adopter where parent is true, else the
    // adopted child.
    static QString adoptive(bool parent, FamilyGraph::Sex sex);
    // A half brother or sister (единокровный брат, единоутробная сестра);
    // empty for full siblings and for none.
    static QString halfSibling(Siblinghood::Kind kind, FamilyGraph::Sex sex);
    // The highest degree with an adjective (десятиюродный).
    static int maxDegree();
};
