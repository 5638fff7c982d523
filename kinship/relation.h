#pragma once

#include "kinship/kinshipmove.h"

#include <QList>
#include <QString>

// One step of the path a relation was found on: the move and the person it
// lands on.
struct PathStep {
    KinshipMove move;
    int person;
    friend bool operator==(const PathStep &, const PathStep &) = default;
};

// What one person is to another: the Russian term (empty where Russian has
// none), whether it runs through a marriage, and the path from the other
// person to this one that it was found on. A pair with no term has the path
// of its shortest chain of plain words.
struct Relation {
    enum class Error : quint8 {
        None,
        UnknownPerson, // a person the graph does not hold
        SamePerson, // a person and themself
        CyclicAncestry, // a person who is their own ancestor, or descends from one
        NotRelated, // no path at all
    };

    Error error = Error::None;
    QString term;
    bool byMarriage = false;
    // Some marriage on the path has ended in divorce.
    bool throughDivorce = false;
    // The person the path starts at.
    int relative = -1;
    QList<PathStep> path;

    bool hasPath() const { return error == Error::None && !path.isEmpty(); }
};
