#pragma once

#include "kinship/chainwords.h"

#include <QList>
#include <QString>

// The Russian terms of kinship by marriage, each with the chain of plain
// words that defines it ("отец жены" is тесть, "муж сестры жены" свояк). The
// sex of every person on the chain is part of it: the father of a wife is
// тесть, of a husband свёкор. The terms hold only through marriages of a man
// and a woman: Russian has none for the relatives of a spouse of one's own
// sex, nor of a spouse of unknown sex.
//
// The spouse is муж or жена in a marriage of a man and a woman, otherwise
// супруг or супруга by the spouse's own sex. A relation through a marriage
// that ended in divorce takes бывший or бывшая (бывшая жена, бывшая тёща),
// except the step family, which has no term through it.
class AffinityRules {
public:
    struct Rule {
        QString chain;
        QList<ChainStep> steps; // from the person the chain starts at
        QString term;
        // The term for a person of unknown sex at the end of the chain, both
        // words of the pair ("пасынок или падчерица"); empty where the chain
        // ends in a marriage or has no partner of the other sex.
        QString eitherSex;
        int marriages = 0;
        // A stepparent, stepchild or stepbrother: named only through a
        // marriage that lasts. Through one that ended, the family does not
        // say whether the two ever were a family (the child may have been
        // born after the divorce), so only the chain is given.
        bool stepFamily = false;
    };

    // Ordered as the engine tries them: the fewest marriages, then the fewest
    // steps. The spouse is not among them.
    static const QList<Rule> &rules();

    // Whether two persons are a man and a woman, as the terms need.
    static bool manAndWoman(FamilyGraph::Sex a, FamilyGraph::Sex b);
    // What a spouse of the given sex is to the person: муж, жена, супруг, супруга.
    static QString spouse(FamilyGraph::Sex own, FamilyGraph::Sex spouse);
    // The term for a relation through a marriage that ended: бывший муж,
    // бывшая тёща; the adjective agrees with the person's sex, or with each
    // word of a pair for a person of unknown sex.
    static QString former(const QString &term, FamilyGraph::Sex sex);
};
