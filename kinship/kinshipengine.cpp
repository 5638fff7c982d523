#include "kinship/kinshipengine.h"

#include "kinship/affinityrules.h"
#include "kinship/bloodterms.h"
#include "kinship/siblinghood.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <queue>
#include <tuple>

using Sex = FamilyGraph::Sex;
using Move = KinshipMove;

KinshipEngine::KinshipEngine(const FamilyGraph &graph)
    : graph(graph)
    , persons(graph.count())
    , cyclic(size_t(persons), true)
{
    // Peel the family from the persons without parents down: whoever is
    // never reached has a cycle in their ancestry.
    std::vector<int> parentsLeft(static_cast<size_t>(persons));
    std::vector<int> ready;
    for (int p = 0; p < persons; ++p) {
        parentsLeft[size_t(p)] = int(graph.parents(p).size());
        if (parentsLeft[size_t(p)] == 0)
            ready.push_back(p);
    }
    while (!ready.empty()) {
        const int p = ready.back();
        ready.pop_back();
        cyclic[size_t(p)] = false;
        for (const auto &child : graph.children(p))
            if (contains(child.person) && --parentsLeft[size_t(child.person)] == 0)
                ready.push_back(child.person);
    }
}

bool KinshipEngine::hasCyclicAncestry(int person) const
{
    return contains(person) && cyclic[size_t(person)];
}

// One search from the relative: for every person (or only the target), the
// first relation found in the engine's order.
struct KinshipEngine::Search {
    const KinshipEngine &engine;
    const FamilyGraph &graph;
    const int relative;
    const int target; // -1: every person
    std::vector<Relation> &result;
    std::vector<bool> named;

    Search(const KinshipEngine &engine, int relative, int target, std::vector<Relation> &result)
        : engine(engine)
        , graph(engine.graph)
        , relative(relative)
        , target(target)
        , result(result)
        , named(size_t(engine.persons))
    {
    }

    size_t n() const { return size_t(engine.persons); }
    bool wanted(int person) const { return target < 0 || person == target; }
    bool done() const { return target >= 0 && named[size_t(target)]; }

    // A term by marriage through a marriage that ended says so: бывшая тёща.
    void name(int person, const QString &term, bool marriage, const QList<PathStep> &path)
    {
        Relation &r = result[size_t(person)];
        r.byMarriage = marriage && !term.isEmpty();
        r.path = path;
        r.relative = relative;
        r.throughDivorce = divorced(path);
        r.term = r.byMarriage && r.throughDivorce ? AffinityRules::former(term, graph.sex(person))
                                                  : term;
        named[size_t(person)] = true;
    }

    bool divorced(const QList<PathStep> &path) const
    {
        int from = relative;
        for (const PathStep &step : path) {
            if (step.move == Move::Spouse && graph.divorced(from, step.person))
                return true;
            from = step.person;
        }
        return false;
    }

    bool isParent(int parent, int child) const
    {
        const auto parents = graph.parents(child);
        return std::any_of(parents.begin(), parents.end(),
            [parent](const auto &link) { return link.person == parent; });
    }

    // Calls f(person) for every person one move away; persons with a cycle
    // in their ancestry are left out.
    template <typename F> void forEachMove(int from, Move move, F f) const
    {
        auto usable = [this](int p) { return engine.contains(p) && !engine.cyclic[size_t(p)]; };
        switch (move) {
        case Move::Parent:
            for (const auto &link : graph.parents(from))
                if (usable(link.person))
                    f(link.person);
            break;
        case Move::Child:
            for (const auto &link : graph.children(from))
                if (usable(link.person))
                    f(link.person);
            break;
        case Move::Spouse:
            for (const auto &link : graph.spouses(from))
                if (usable(link.person))
                    f(link.person);
            break;
        case Move::Sibling: {
            const auto parents = graph.parents(from);
            for (size_t i = 0; i < parents.size(); ++i) {
                if (!usable(parents[i].person))
                    continue;
                for (const auto &link : graph.children(parents[i].person)) {
                    const int sibling = link.person;
                    if (sibling == from || !usable(sibling))
                        continue;
                    // A brother by both parents is met through each: once is enough.
                    bool seen = false;
                    for (size_t j = 0; j < i && !seen; ++j)
                        seen = isParent(parents[j].person, sibling);
                    if (!seen)
                        f(sibling);
                }
            }
            break;
        }
        }
    }

    void matchRule(const AffinityRules::Rule &rule, qsizetype index, int repeat, int from,
        QList<PathStep> &path)
    {
        if (done())
            return;
        if (index == rule.steps.size()) {
            // A person of unknown sex at the end gets both words of the pair.
            if (!named[size_t(from)] && wanted(from) && !(rule.stepFamily && divorced(path)))
                name(
                    from, graph.sex(from) == Sex::Unknown ? rule.eitherSex : rule.term, true, path);
            return;
        }
        const ChainStep &step = rule.steps[index];
        const bool last = repeat + 1 >= step.count;
        const bool end = last && index + 1 == rule.steps.size();
        forEachMove(from, step.move, [&](int to) {
            const Sex sex = graph.sex(to);
            if (last && sex != step.sex
                && !(end && sex == Sex::Unknown && !rule.eitherSex.isEmpty()))
                return;
            if (step.move == Move::Spouse
                && !AffinityRules::manAndWoman(graph.sex(from), graph.sex(to)))
                return;
            if (to == relative || std::any_of(path.begin(), path.end(), [to](const PathStep &s) {
                    return s.person == to;
                }))
                return;
            path.append({ step.move, to });
            if (last)
                matchRule(rule, index + 1, 0, to, path);
            else
                matchRule(rule, index, repeat + 1, to, path);
            path.removeLast();
        });
    }

    void matchRules()
    {
        QList<PathStep> path;
        for (const AffinityRules::Rule &rule : AffinityRules::rules())
            matchRule(rule, 0, 0, relative, path);
    }

    // The spouses, of every marriage, before anyone else.
    void spouses()
    {
        forEachMove(relative, Move::Spouse, [&](int spouse) {
            if (!named[size_t(spouse)] && wanted(spouse))
                name(spouse, AffinityRules::spouse(graph.sex(relative), graph.sex(spouse)), true,
                    { { Move::Spouse, spouse } });
        });
    }

    // Kinship by blood: up from the relative to every ancestor, then down
    // from the ancestors in order of the whole distance, so that everyone is
    // reached from a nearest common ancestor. Of equally near ones the one
    // more evenly between the two is taken, which is the same seen from
    // either side.
    void blood()
    {
        std::vector<int> up(n(), -1), towards(n(), -1);
        std::vector<int> ancestors { relative };
        up[size_t(relative)] = 0;
        for (size_t i = 0; i < ancestors.size(); ++i) {
            const int x = ancestors[i];
            forEachMove(x, Move::Parent, [&](int p) {
                if (up[size_t(p)] < 0) {
                    up[size_t(p)] = up[size_t(x)] + 1;
                    towards[size_t(p)] = x;
                    ancestors.push_back(p);
                }
            });
        }

        std::vector<int> total(n(), -1), upPart(n(), -1), from(n(), -1);
        struct Entry {
            int person;
            int up;
            int parent;
        };
        std::vector<std::vector<Entry>> buckets;
        auto expand = [&](int x) {
            const int t = total[size_t(x)] + 1;
            forEachMove(x, Move::Child, [&](int c) {
                if (total[size_t(c)] >= 0)
                    return;
                if (buckets.size() <= size_t(t))
                    buckets.resize(size_t(t) + 1);
                buckets[size_t(t)].push_back({ c, upPart[size_t(x)], x });
            });
        };
        for (int x : ancestors)
            total[size_t(x)] = upPart[size_t(x)] = up[size_t(x)];
        for (int x : ancestors)
            expand(x);
        for (size_t t = 1; t < buckets.size(); ++t) {
            std::vector<int> settled;
            for (const Entry &e : buckets[t]) {
                const size_t p = size_t(e.person);
                if (total[p] >= 0 && size_t(total[p]) < t)
                    continue;
                const auto evenness = [t](int u) { return std::abs(2 * u - int(t)); };
                if (total[p] < 0) {
                    total[p] = int(t);
                    settled.push_back(e.person);
                } else if (evenness(e.up) > evenness(upPart[p])
                    || (evenness(e.up) == evenness(upPart[p]) && e.up >= upPart[p])) {
                    continue;
                }
                upPart[p] = e.up;
                from[p] = e.parent;
            }
            for (int p : settled)
                expand(p);
        }

        for (int a = 0; a < engine.persons; ++a) {
            if (named[size_t(a)] || total[size_t(a)] < 0 || !wanted(a))
                continue;
            const int u = upPart[size_t(a)], d = total[size_t(a)] - u;
            QString term = BloodTerms::term(u, d, graph.sex(a));
            if (term.isEmpty())
                continue;
            // A parent or child by adoption is named so; the relatives beyond
            // the adoption are named as by birth, as the law has them.
            if (u + d == 1 && (u == 1 ? graph.adopted(relative, a) : graph.adopted(a, relative)))
                term = BloodTerms::adoptive(u == 1, graph.sex(a));
            // A half brother is explained through the one common parent.
            if (u == 1 && d == 1) {
                const Siblinghood::Kind kind = Siblinghood::of(graph, relative, a);
                if (Siblinghood::isHalf(kind)) {
                    const int parent = Siblinghood::commonParent(graph, relative, a);
                    name(a, BloodTerms::halfSibling(kind, graph.sex(a)), false,
                        { { Move::Parent, parent }, { Move::Child, a } });
                    continue;
                }
            }
            // The line from the relative up to the common ancestor and down to a.
            std::vector<int> line;
            int top = a;
            std::vector<int> down;
            while (from[size_t(top)] >= 0) {
                down.push_back(top);
                top = from[size_t(top)];
            }
            for (int x = top; x >= 0 && x != relative; x = towards[size_t(x)])
                line.push_back(x);
            line.push_back(relative);
            std::reverse(line.begin(), line.end());
            line.insert(line.end(), down.rbegin(), down.rend());

            QList<PathStep> path;
            path.reserve(u + d);
            for (int i = 1; i <= u + d; ++i) {
                const int p = line[size_t(i)];
                if (d == 0)
                    path.append({ Move::Parent, p });
                else if (u == 0)
                    path.append({ Move::Child, p });
                else if (i < u)
                    path.append({ Move::Parent, p });
                else if (i == u + 1)
                    path.append({ Move::Sibling, p });
                else if (i > u + 1)
                    path.append({ Move::Child, p });
            }
            name(a, term, false, path);
        }
    }

    // The shortest chain of plain words to everyone still unnamed: a run of
    // moves to parents, or to children, is one word (прадед, внук), a
    // brother, sister or spouse one word each; of equally short chains the
    // one with fewer moves. Going up and straight down again is a brother or
    // sister, so that move is left out.
    void shortestChains()
    {
        enum Last { None, Up, Down, Other, Lasts };
        using Cost = std::pair<int, int>; // words, moves
        const size_t states = n() * Lasts;
        std::vector<Cost> cost(states, { INT_MAX, INT_MAX });
        std::vector<int> previous(states, -1);
        std::vector<Move> moveInto(states, Move::Parent);
        using Item = std::tuple<int, int, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
        const int start = relative * Lasts + None;
        cost[size_t(start)] = { 0, 0 };
        queue.push({ 0, 0, start });
        int reachedTarget = -1;
        while (!queue.empty()) {
            // Plain variables, not a structured binding: the lambdas below
            // capture them, which clang before 16 does not allow.
            const auto top = queue.top();
            const int words = std::get<0>(top);
            const int moves = std::get<1>(top);
            const int state = std::get<2>(top);
            queue.pop();
            if (Cost { words, moves } != cost[size_t(state)])
                continue;
            const int x = state / Lasts;
            const int last = state % Lasts;
            if (x == target) {
                reachedTarget = state;
                break;
            }
            auto relax = [&](Move move, int nextLast, int addWords) {
                forEachMove(x, move, [&](int to) {
                    const int next = to * Lasts + nextLast;
                    const Cost c { words + addWords, moves + 1 };
                    if (c < cost[size_t(next)]) {
                        cost[size_t(next)] = c;
                        previous[size_t(next)] = state;
                        moveInto[size_t(next)] = move;
                        queue.push({ c.first, c.second, next });
                    }
                });
            };
            relax(Move::Parent, Up, last == Up ? 0 : 1);
            if (last != Up)
                relax(Move::Child, Down, last == Down ? 0 : 1);
            relax(Move::Sibling, Other, 1);
            relax(Move::Spouse, Other, 1);
        }

        for (int a = 0; a < engine.persons; ++a) {
            if (named[size_t(a)] || !wanted(a))
                continue;
            int best = -1;
            if (target >= 0) {
                best = reachedTarget;
            } else {
                for (int last = None; last < Lasts; ++last) {
                    const int s = a * Lasts + last;
                    if (cost[size_t(s)].first != INT_MAX
                        && (best < 0 || cost[size_t(s)] < cost[size_t(best)]))
                        best = s;
                }
            }
            if (best < 0) {
                result[size_t(a)].error = Relation::Error::NotRelated;
                continue;
            }
            QList<PathStep> path;
            for (int s = best; s != start; s = previous[size_t(s)])
                path.append({ moveInto[size_t(s)], s / Lasts });
            std::reverse(path.begin(), path.end());
            name(a, QString(), false, path);
        }
    }

    void run()
    {
        for (int a = 0; a < engine.persons; ++a) {
            if (engine.cyclic[size_t(a)]) {
                result[size_t(a)].error = Relation::Error::CyclicAncestry;
                named[size_t(a)] = true;
            }
        }
        result[size_t(relative)] = {};
        result[size_t(relative)].error = Relation::Error::SamePerson;
        named[size_t(relative)] = true;
        if (done())
            return;
        spouses();
        if (!done())
            blood();
        if (!done())
            matchRules();
        if (!done())
            shortestChains();
    }
};

std::vector<Relation> KinshipEngine::relationsTo(int relative) const
{
    std::vector<Relation> result(static_cast<size_t>(persons));
    if (!contains(relative)) {
        for (Relation &r : result)
            r.error = Relation::Error::UnknownPerson;
        return result;
    }
    if (cyclic[size_t(relative)]) {
        for (Relation &r : result)
            r.error = Relation::Error::CyclicAncestry;
        result[size_t(relative)].error = Relation::Error::SamePerson;
        return result;
    }
    Search(*this, relative, -1, result).run();
    return result;
}

Relation KinshipEngine::relation(int person, int relative) const
{
    Relation r;
    if (!contains(person) || !contains(relative))
        r.error = Relation::Error::UnknownPerson;
    else if (person == relative)
        r.error = Relation::Error::SamePerson;
    else if (cyclic[size_t(person)] || cyclic[size_t(relative)])
        r.error = Relation::Error::CyclicAncestry;
    if (r.error != Relation::Error::None)
        return r;
    std::vector<Relation> result(static_cast<size_t>(persons));
    Search(*this, relative, person, result).run();
    return std::move(result[size_t(person)]);
}

Relation relation(const FamilyGraph &graph, int person, int relative)
{
    return KinshipEngine(graph).relation(person, relative);
}
