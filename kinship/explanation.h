#pragma once

#include "kinship/chainwords.h"
#include "kinship/familygraph.h"
#include "kinship/relation.h"

#include <QString>

#include <functional>

// Explains a relation in plain words along the path it was found on: "21 —
// отец жены 3" (21 is the father of 3's wife), or in English "21 is 3's
// wife's father". Persons are named by a function the caller gives, so that
// a family of named persons reads as well as the numbered tree.
class Explanation {
public:
    using Namer = std::function<QString(int person)>;

    // Numbers from 1 for the persons of the graph, numbered from 0.
    static QString personNumber(int person);

    // The path's moves as plain words: runs of moves to parents or to
    // children become one word each (дед, правнучка). A link by adoption, a
    // half brother, a marriage that ended and a spouse of one's own sex take
    // their own word ("отец приёмной матери", "сын единокровного брата").
    static QList<ChainStep> steps(const FamilyGraph &graph, const Relation &relation);
    // Empty where the relation has no path.
    static QString russian(const FamilyGraph &graph, const Relation &relation, int person,
        int relative, const Namer &name = personNumber);
    static QString english(const FamilyGraph &graph, const Relation &relation, int person,
        int relative, const Namer &name = personNumber);
    // The same from steps worked out once, for callers that want both texts.
    static QString russian(
        const QList<ChainStep> &steps, const QString &person, const QString &relative);
    static QString english(
        const QList<ChainStep> &steps, const QString &person, const QString &relative);
};
