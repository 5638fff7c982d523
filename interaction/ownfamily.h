#pragma once

#include "gedcom/gedcomfamily.h"
#include "kinship/kinshipengine.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

#include <deque>
#include <memory>

// The user's own family: built relative by relative from one person, "Я", or
// opened from a GEDCOM file (then "Я" is the file's first person). Holds the
// reference person (clicked) and the hovered one, names every person of the
// family by its term to the reference and back with the same engine and
// explanations as the drawn tree, and undoes the last changes.
//
// Persons are the family's indices; a removal moves the persons after it down
// by one, and the reference, hovered and "Я" follow.
class OwnFamily {
public:
    using Sex = FamilyGraph::Sex;
    enum class Kin { Father, Mother, Spouse, Son, Daughter, Brother, Sister };
    enum class Group { Blood, Marriage, NoTerm };
    enum class SortKey { Term, Degree, Name };

    // What one person is to another and back, as the page shows it.
    struct Pair {
        QString term; // hovered to reference
        QString back; // reference to hovered
        QColor colour;
        QString russian; // explanation of term
        QString russianBack;
    };
    // One line of the list "Все родственники".
    struct Row {
        int person = -1;
        QString name;
        QString term; // the person to the reference
        QString back; // the reference to the person
        int degree = 0; // steps on the path
        Group group = Group::NoTerm;
    };

    // The term back needs one search per row: beyond this many rows listed
    // it is left empty (a filter by name brings it back).
    static constexpr int BackLimit = 2000;
    // Undo keeps this many changes back, so that a big family's copies stay few.
    static constexpr int UndoDepth = 50;
    // Pairs kept worked out for the hover.
    static constexpr int PairsKept = 1000;

    explicit OwnFamily(Sex mySex = Sex::Male);

    const GedcomFamily &family() const { return fam; }
    const FamilyGraph &graph() const { return fam.graph(); }
    int count() const { return fam.count(); }
    bool contains(int person) const { return person >= 0 && person < count(); }
    int me() const { return self; }

    // Replaces the family (an opened file); can be undone.
    void open(GedcomFamily family);
    // Starts again from "Я" alone; can be undone.
    void clear(Sex mySex);

    // Adds a relative of the person and returns it, or -1 where the person is
    // unknown or already has that parent. A sibling shares both parents; a
    // parent who is missing is added unnamed first. A child of a person with
    // one spouse is the couple's child.
    int addRelative(int person, Kin kin, const QString &name = QString());
    bool setName(int person, const QString &name);
    bool setSex(int person, Sex sex);
    // Who would no longer be connected to "Я" without the person.
    QList<int> cutOffBy(int person) const;
    // Removes the person alone (never "Я"); those it cut off stay, unrelated.
    bool remove(int person);
    bool canUndo() const { return !history.empty(); }
    bool undo();

    int reference() const { return ref; }
    int hovered() const { return hover; }
    bool setReference(int person);
    // -1 for nobody.
    void setHovered(int person);

    // The name, or for an unnamed person the term to "Я" ("Я" for "Я").
    QString label(int person) const;
    // The person in running Russian text, as its subject and after a word
    // that takes the genitive ("для"): the program's own labels are declined
    // (Я, меня; свёкор, свёкра), a name the user gave stands in quotes as
    // given («Мария»), since names and surnames declined by rule would too
    // often come out wrong.
    QString nominative(int person) const;
    QString genitive(int person) const;
    Pair pair(int hovered, int reference) const;
    // Everyone but the reference, grouped blood, marriage, no term, then
    // sorted by key; only names containing filter (case aside).
    QList<Row> relatives(SortKey key = SortKey::Term, const QString &filter = QString()) const;
    // Everyone's relation to the reference, by person: one search, unsorted.
    std::vector<Relation> relationsToReference() const;
    // The colour of a relation's term: blood, marriage or none.
    static QColor colourOf(const Relation &relation);
    // Tab-separated lines: name, term, term back, degree, group.
    static QString toText(const QList<Row> &rows);
    static QString groupName(Group group);

private:
    void remember();
    void changed();
    int parentOf(int person, Sex sex) const;
    int spouseOf(int person) const;
    QList<int> reachableFromMe(int without) const;
    QString explain(const Relation &relation, int person, int relative) const;

    GedcomFamily fam;
    std::unique_ptr<KinshipEngine> engine;
    std::vector<Relation> toMe; // everyone's relation to "Я", for the labels
    // The pairs shown so far, worked out once while the family stays as it
    // is: a hand moving over the tree comes back to the same persons.
    mutable QHash<QPair<int, int>, Pair> pairs;
    struct State {
        GedcomFamily family;
        int self, ref;
    };
    std::deque<State> history;
    int self = 0;
    int ref = 0;
    int hover = -1;
};
