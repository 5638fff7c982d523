#pragma once

#include "kinship/familygraph.h"
#include "kinship/kinshipmove.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Which word of its move a step takes where the plain word would hide how
// the two persons are linked: приёмный отец or приёмная дочь for a link by
// adoption, единокровный, единоутробный or неполнородный брат for a half
// brother, супруг or супруга for a couple not known to be a man and a woman.
enum class StepWord : quint8 { Plain, Adoptive, SameFather, SameMother, HalfBlood, Spouse };

// One word of a chain of plain kinship words: a move taken count times in a
// row (a grandfather is two moves to a parent) ending at a person of the
// given sex. Brothers, sisters and spouses are always one move, and so is a
// step of any word but the plain one. A spouse of a marriage that ended is
// бывший муж or бывшая жена.
struct ChainStep {
    KinshipMove move = KinshipMove::Parent;
    int count = 1;
    FamilyGraph::Sex sex = FamilyGraph::Sex::Unknown;
    StepWord word = StepWord::Plain;
    bool former = false;
    friend bool operator==(const ChainStep &, const ChainStep &) = default;
};

// Chains of the plain words (отец, мать, сын, дочь, брат, сестра, муж, жена;
// дед, бабушка, внук, внучка and their пра- forms) as Russian text: the steps
// are listed from the person the chain starts at, the text reads from the
// far end, its first word in the nominative and the rest in the genitive:
// the steps "wife, father" read "отец жены". A person of unknown sex is
// named by both words ("отец или мать").
class ChainWords {
public:
    static QString text(const QList<ChainStep> &steps);
    // The same chain in English, after the name of the person it starts at:
    // "3's wife's father".
    static QString english(const QList<ChainStep> &steps, const QString &owner);
    // The steps of a text that text() could have written for persons of
    // known sex with the plain words only; nothing for any other text.
    static std::optional<QList<ChainStep>> parse(QStringView text);
};
