// Builds a family graph from the bytes (persons, parent and marriage links,
// cycles and all) and asks the kinship engine about pairs of persons, some of
// them out of range. Checks that every answer is well formed: an error where
// a person is unknown, a path that really leads through the graph to the
// person, a term only with a path, and one search agreeing with single pairs.
#include "kinship/explanation.h"
#include "kinship/kinshipengine.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

static void check(bool ok, const char *what)
{
    if (!ok) {
        fprintf(stderr, "invariant broken: %s\n", what);
        abort();
    }
}

template <typename Links> static bool linked(const Links &links, int person)
{
    return std::any_of(
        links.begin(), links.end(), [person](const auto &l) { return l.person == person; });
}

static bool stepIsInGraph(const FamilyGraph &g, int from, const PathStep &step)
{
    if (!g.contains(step.person) || step.person == from)
        return false;
    switch (step.move) {
    case KinshipMove::Parent:
        return linked(g.parents(from), step.person);
    case KinshipMove::Child:
        return linked(g.children(from), step.person);
    case KinshipMove::Spouse:
        return linked(g.spouses(from), step.person);
    case KinshipMove::Sibling:
        for (const auto &parent : g.parents(from))
            if (linked(g.children(parent.person), step.person))
                return true;
        return false;
    }
    return false;
}

static void checkRelation(const FamilyGraph &g, const Relation &r, int a, int b)
{
    const bool known = g.contains(a) && g.contains(b);
    check(known == (r.error != Relation::Error::UnknownPerson), "unknown person");
    check((a == b && known) == (r.error == Relation::Error::SamePerson), "same person");
    check(r.error == Relation::Error::None || (r.term.isEmpty() && r.path.isEmpty()),
        "an error with a term or a path");
    check(r.error != Relation::Error::None || !r.path.isEmpty(), "no error and no path");
    check(!r.byMarriage || !r.term.isEmpty(), "a marriage flag without a term");
    int from = b;
    for (const PathStep &step : r.path) {
        check(stepIsInGraph(g, from, step), "a path step not in the graph");
        from = step.person;
    }
    if (r.hasPath())
        check(from == a, "the path does not end at the person");
    check(Explanation::russian(g, r, a, b).isEmpty() == !r.hasPath(), "explanation");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const int persons = 1 + data[0] % 40;
    const size_t sexBytes = size_t(persons + 3) / 4;
    if (size < 1 + sexBytes)
        return 0;
    FamilyGraph g;
    for (int p = 0; p < persons; ++p)
        g.addPerson(FamilyGraph::Sex((data[1 + size_t(p / 4)] >> (2 * (p % 4))) % 3));
    size_t at = 1 + sexBytes;

    // Links: kind, person, person; a zero kind byte ends them.
    while (at + 3 <= size && data[at] != 0) {
        const int kind = data[at] % 4;
        const int x = data[at + 1] % (persons + 2), y = data[at + 2] % (persons + 2);
        if (kind < 2)
            g.addParent(
                x, y, kind ? FamilyGraph::Parentage::Adoption : FamilyGraph::Parentage::Birth);
        else
            g.addMarriage(
                x, y, kind == 3 ? FamilyGraph::Marriage::Divorced : FamilyGraph::Marriage::Current);
        at += 3;
    }
    ++at;

    const KinshipEngine engine(g);
    // Pairs: persons from -2 to persons + 1.
    for (int queries = 0; at + 2 <= size && queries < 16; at += 2, ++queries) {
        const int a = data[at] % (persons + 4) - 2, b = data[at + 1] % (persons + 4) - 2;
        const Relation r = engine.relation(a, b);
        checkRelation(g, r, a, b);
        if (!g.contains(b))
            continue;
        const std::vector<Relation> all = engine.relationsTo(b);
        check(int(all.size()) == persons, "one search gives every person");
        for (int p = 0; p < persons; ++p)
            checkRelation(g, all[size_t(p)], p, b);
        if (g.contains(a)) {
            check(all[size_t(a)].term == r.term && all[size_t(a)].path == r.path,
                "one search and the single pair disagree");
            const Relation back = engine.relation(b, a);
            if (!engine.hasCyclicAncestry(a) && !engine.hasCyclicAncestry(b)) {
                check(r.byMarriage == back.byMarriage || r.term.isEmpty() || back.term.isEmpty(),
                    "the flag differs between the two ways");
                check(r.term.isEmpty() == back.term.isEmpty(), "a pair named one way only");
            }
        }
    }
    return 0;
}
