#pragma once

#include "gedcom/gedcomdocument.h"
#include "gedcom/gedcomlog.h"
#include "kinship/familygraph.h"

#include <QHash>
#include <QStringList>

#include <vector>

// A family read from GEDCOM lines: every INDI record is a person of the
// graph (in file order), every FAM record's HUSB and WIFE a couple (divorced
// when the family has a DIV line with no MARR after it, unless another family
// of the same couple records them married again), its children linked to
// both partners, by adoption where the file says so (PEDI adopted under the
// child's FAMC, an ADOP event naming the family and the adopting parent, or
// the _FREL/_MREL lines some programs write).
//
// The lines stay the source of truth: each edit changes the lines and the
// graph is read from them again, so the graph never disagrees with what a
// save writes, and the lines the program does not interpret stay as they
// were.
class GedcomFamily {
public:
    using Sex = FamilyGraph::Sex;
    using Parentage = FamilyGraph::Parentage;
    using Marriage = FamilyGraph::Marriage;

    // A family of nobody, with a fresh header.
    GedcomFamily();
    // Reads the family out of the lines; problems go to messages().
    explicit GedcomFamily(GedcomDocument document);

    const GedcomDocument &document() const { return doc; }
    const FamilyGraph &graph() const { return family; }
    int count() const { return family.count(); }

    // The NAME with the surname's slashes taken out ("Иван Петров"), or an
    // empty string for a person without a name.
    QString displayName(int person) const;
    QString xref(int person) const;
    // The person of an xref ("I1", without the @), or -1.
    int person(QStringView xref) const;
    // The file line of the person's record (0 for a person added here).
    int line(int person) const;
    // The person's notes, shared note records included, CONC/CONT joined.
    QStringList notes(int person) const;
    // What did not fit the family model when it was last read: broken or
    // duplicate references, a person who is their own ancestor.
    QList<GedcomMessage> messages() const { return log.messages(); }
    const GedcomLog &messageLog() const { return log; }

    // Edits. Each returns false, changing nothing, for an unknown person or
    // a change that is already so.
    int addPerson(Sex sex, const QString &name = QString());
    bool setName(int person, const QString &name);
    bool setSex(int person, Sex sex);
    // Links a parent. The child joins a family the parent already heads
    // alone, or the parent joins the child's family where that family lacks
    // one partner (which makes the two partners a couple, as GEDCOM records
    // parents); otherwise a new family holds the link.
    bool linkParent(int child, int parent, Parentage kind = Parentage::Birth);
    // Links a child to both partners of a couple through the couple's own
    // family, so that the file keeps one family per couple. False for a pair
    // that is not a couple or a child already linked to either of them.
    bool linkChild(int child, int a, int b);
    // Marries two persons, or changes whether their marriage ended.
    bool marry(int a, int b, Marriage state = Marriage::Current);
    // Removes the person's record and every line that points to it; a family
    // left with nobody in it goes too. Persons after it move down by one.
    bool removePerson(int person);

    // Writes UTF-8 GEDCOM (5.5.1, or 7.0 for a file read as 7.0) with the
    // header stamped by the program; an existing file is replaced only when
    // overwrite is true. On failure returns false and a message.
    bool save(const QString &path, bool overwrite, QString *error) const;

private:
    struct Family {
        int record = -1;
        int partners[2] = { -1, -1 }; // HUSB, WIFE
        bool divorced = false;
        struct Child {
            int person;
            quint8 adopted; // bit 0: by partners[0], bit 1: by partners[1]
        };
        std::vector<Child> children;
    };

    void rebuild();
    void readFamilies();
    void readPersonLinks(int person, const std::vector<int> &recordFamily);
    void reportOwnAncestors();
    int pointer(int r, int i, QStringView expectedTag);
    QString encoded(const QString &text) const;
    QString newXref(QChar prefix);
    void appendLine(int record, int level, QStringView tag, QStringView value);
    void removePointers(const QString &xref);
    int familyOf(int a, int b) const;

    GedcomDocument doc;
    FamilyGraph family;
    std::vector<int> personRecord;
    std::vector<int> recordPerson;
    std::vector<Family> families;
    QHash<QString, int> xrefRecord;
    GedcomLog log;
    int nextXref = 1;
};
