#include "interaction/ownfamily.h"

#include "interaction/relations.h"
#include "kinship/chainwords.h"
#include "kinship/explanation.h"
#include "kinship/lexicon.h"

#include <QCollator>

#include <algorithm>

OwnFamily::OwnFamily(Sex mySex)
{
    self = fam.addPerson(mySex);
    changed();
}

void OwnFamily::remember()
{
    history.push_back({ fam, self, ref });
    if (int(history.size()) > UndoDepth)
        history.pop_front();
}

void OwnFamily::changed()
{
    // The engine reads the graph as it is when made, so every change makes a
    // new one.
    engine = std::make_unique<KinshipEngine>(fam.graph());
    if (!contains(self))
        self = count() > 0 ? 0 : -1;
    if (!contains(ref))
        ref = self;
    if (!contains(hover))
        hover = -1;
    toMe = engine->relationsTo(self);
    pairs.clear();
}

void OwnFamily::open(GedcomFamily family)
{
    remember();
    fam = std::move(family);
    self = ref = count() > 0 ? 0 : -1;
    hover = -1;
    changed();
}

void OwnFamily::clear(Sex mySex)
{
    open(GedcomFamily());
    self = ref = fam.addPerson(mySex);
    changed();
}

int OwnFamily::parentOf(int person, Sex sex) const
{
    for (const FamilyGraph::ParentLink &l : graph().parents(person))
        if (l.kind == FamilyGraph::Parentage::Birth && graph().sex(l.person) == sex)
            return l.person;
    return -1;
}

int OwnFamily::spouseOf(int person) const
{
    int found = -1;
    for (const FamilyGraph::SpouseLink &l : graph().spouses(person)) {
        if (l.state != FamilyGraph::Marriage::Current)
            continue;
        if (found >= 0)
            return -1; // more than one: whose child it is cannot be guessed
        found = l.person;
    }
    return found;
}

int OwnFamily::addRelative(int person, Kin kin, const QString &name)
{
    if (!contains(person))
        return -1;
    const bool parent = kin == Kin::Father || kin == Kin::Mother;
    const Sex sex = [&] {
        switch (kin) {
        case Kin::Father:
        case Kin::Son:
        case Kin::Brother:
            return Sex::Male;
        case Kin::Mother:
        case Kin::Daughter:
        case Kin::Sister:
            return Sex::Female;
        case Kin::Spouse:
            break;
        }
        const Sex own = graph().sex(person);
        return own == Sex::Male ? Sex::Female : own == Sex::Female ? Sex::Male : Sex::Unknown;
    }();
    if (parent && parentOf(person, sex) >= 0)
        return -1;

    remember();
    const int added = fam.addPerson(sex, name);
    switch (kin) {
    case Kin::Father:
    case Kin::Mother:
        fam.linkParent(person, added);
        break;
    case Kin::Spouse:
        fam.marry(person, added);
        break;
    case Kin::Son:
    case Kin::Daughter:
        if (const int other = spouseOf(person); other < 0 || !fam.linkChild(added, person, other))
            fam.linkParent(added, person);
        break;
    case Kin::Brother:
    case Kin::Sister: {
        // The parents are made real first, so that the sibling shares both.
        int father = parentOf(person, Sex::Male);
        if (father < 0) {
            father = fam.addPerson(Sex::Male);
            fam.linkParent(person, father);
        }
        int mother = parentOf(person, Sex::Female);
        if (mother < 0) {
            mother = fam.addPerson(Sex::Female);
            fam.linkParent(person, mother);
        }
        if (!fam.linkChild(added, father, mother)) {
            fam.linkParent(added, father);
            fam.linkParent(added, mother);
        }
        break;
    }
    }
    changed();
    return added;
}

bool OwnFamily::setName(int person, const QString &name)
{
    if (!contains(person) || fam.displayName(person) == name.simplified())
        return false;
    remember();
    if (!fam.setName(person, name.simplified())) {
        history.pop_back();
        return false;
    }
    changed();
    return true;
}

bool OwnFamily::setSex(int person, Sex sex)
{
    if (!contains(person) || graph().sex(person) == sex)
        return false;
    remember();
    fam.setSex(person, sex);
    changed();
    return true;
}

QList<int> OwnFamily::reachableFromMe(int without) const
{
    QList<int> seen(count(), 0);
    if (!contains(self) || self == without)
        return seen;
    std::vector<int> stack { self };
    seen[self] = 1;
    auto visit = [&](int p) {
        if (p != without && !seen[p]) {
            seen[p] = 1;
            stack.push_back(p);
        }
    };
    while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        for (const auto &l : graph().parents(p))
            visit(l.person);
        for (const auto &l : graph().children(p))
            visit(l.person);
        for (const auto &l : graph().spouses(p))
            visit(l.person);
    }
    return seen;
}

QList<int> OwnFamily::cutOffBy(int person) const
{
    QList<int> cut;
    if (!contains(person) || person == self)
        return cut;
    const QList<int> before = reachableFromMe(-1);
    const QList<int> after = reachableFromMe(person);
    for (int p = 0; p < count(); ++p)
        if (p != person && before[p] && !after[p])
            cut.append(p);
    return cut;
}

bool OwnFamily::remove(int person)
{
    if (!contains(person) || person == self)
        return false;
    remember();
    fam.removePerson(person);
    auto follow = [person](int &p) {
        if (p == person)
            p = -1;
        else if (p > person)
            --p;
    };
    follow(self);
    follow(ref);
    follow(hover);
    changed();
    return true;
}

bool OwnFamily::undo()
{
    if (history.empty())
        return false;
    State s = std::move(history.back());
    history.pop_back();
    fam = std::move(s.family);
    self = s.self;
    ref = s.ref;
    hover = -1;
    changed();
    return true;
}

bool OwnFamily::setReference(int person)
{
    if (!contains(person))
        return false;
    ref = person;
    return true;
}

void OwnFamily::setHovered(int person)
{
    hover = contains(person) ? person : -1;
}

QString OwnFamily::label(int person) const
{
    if (!contains(person))
        return QString();
    const QString name = fam.displayName(person);
    if (!name.isEmpty())
        return name;
    if (person == self)
        return QStringLiteral("Я");
    const QString term = toMe[size_t(person)].term;
    // Without a term to "Я" the person is known by the number in the family.
    return term.isEmpty() ? QStringLiteral("№ %1").arg(person + 1) : term;
}

QString OwnFamily::nominative(int person) const
{
    if (!contains(person))
        return QString();
    const QString name = fam.displayName(person);
    return name.isEmpty() ? label(person) : u'«' + name + u'»';
}

QString OwnFamily::genitive(int person) const
{
    if (!contains(person) || !fam.displayName(person).isEmpty())
        return nominative(person);
    if (person == self)
        return QStringLiteral("меня");
    const QString term = toMe[size_t(person)].term;
    const Lexicon::Entry *entry = term.isEmpty() ? nullptr : Lexicon::instance().find(term);
    if (entry && !entry->genitive.isEmpty())
        return entry->genitive;
    // A number needs no case; a word the lexicon cannot decline is quoted.
    return term.isEmpty() ? label(person) : u'«' + term + u'»';
}

// "тёща — мать жены" and then the relative in the genitive: "тёщи", «Мария»;
// an unnamed "Я" at the end reads "мать моей жены".
QString OwnFamily::explain(const Relation &relation, int person, int relative) const
{
    const QList<ChainStep> steps = Explanation::steps(graph(), relation);
    const bool possessive = relative == self && fam.displayName(self).isEmpty() && !steps.isEmpty()
        && steps.first().sex != FamilyGraph::Sex::Unknown;
    if (!possessive)
        return Explanation::russian(steps, nominative(person), genitive(relative));
    const bool feminine = steps.first().sex == FamilyGraph::Sex::Female;
    const QString chain = ChainWords::text(steps);
    if (chain.isEmpty())
        return QString();
    QString text = nominative(person) + QStringLiteral(" — ");
    if (steps.size() == 1)
        return text + (feminine ? QStringLiteral("моя ") : QStringLiteral("мой ")) + chain;
    // The chain without its first step reads the same up to the first step's
    // word in the genitive, which ends the chain.
    const qsizetype head = ChainWords::text(steps.mid(1)).size();
    return text + chain.left(head)
        + (feminine ? QStringLiteral(" моей ") : QStringLiteral(" моего ")) + chain.mid(head + 1);
}

OwnFamily::Pair OwnFamily::pair(int hovered, int reference) const
{
    Pair p;
    if (!contains(hovered) || !contains(reference) || hovered == reference) {
        p.colour = Relations::Reference;
        return p;
    }
    if (const auto known = pairs.constFind({ hovered, reference }); known != pairs.cend())
        return *known;
    const Relation to = engine->relation(hovered, reference);
    const Relation back = engine->relation(reference, hovered);
    p.term = to.term;
    p.back = back.term;
    p.colour = colourOf(to);
    p.russian = explain(to, hovered, reference);
    p.russianBack = explain(back, reference, hovered);
    // A big family's every pair would not fit: a hand reaches a few hundred.
    if (pairs.size() >= PairsKept)
        pairs.clear();
    pairs.insert({ hovered, reference }, p);
    return p;
}

QColor OwnFamily::colourOf(const Relation &relation)
{
    return relation.term.isEmpty() ? Relations::NoTerm
        : relation.byMarriage      ? Relations::Marriage
                                   : Relations::Blood;
}

std::vector<Relation> OwnFamily::relationsToReference() const
{
    return contains(ref) ? engine->relationsTo(ref) : std::vector<Relation>();
}

QList<OwnFamily::Row> OwnFamily::relatives(SortKey key, const QString &filter) const
{
    QList<Row> rows;
    if (!contains(ref))
        return rows;
    const std::vector<Relation> to = engine->relationsTo(ref);
    const QString wanted = filter.simplified();
    for (int p = 0; p < count(); ++p) {
        if (p == ref)
            continue;
        Row r;
        r.person = p;
        r.name = label(p);
        if (!wanted.isEmpty() && !r.name.contains(wanted, Qt::CaseInsensitive))
            continue;
        const Relation &rel = to[size_t(p)];
        r.term = rel.term;
        r.degree = rel.error == Relation::Error::None ? int(rel.path.size()) : 0;
        r.group = rel.term.isEmpty() ? Group::NoTerm
            : rel.byMarriage         ? Group::Marriage
                                     : Group::Blood;
        rows.append(r);
    }
    if (rows.size() <= BackLimit)
        for (Row &r : rows)
            r.back = engine->relation(ref, r.person).term;
    QCollator collator(QLocale(QLocale::Russian));
    collator.setNumericMode(true);
    std::stable_sort(rows.begin(), rows.end(), [&](const Row &a, const Row &b) {
        if (a.group != b.group)
            return a.group < b.group;
        switch (key) {
        case SortKey::Degree:
            if (a.degree != b.degree)
                return a.degree < b.degree;
            break;
        case SortKey::Term:
            if (const int c = collator.compare(a.term, b.term); c != 0)
                return c < 0;
            break;
        case SortKey::Name:
            break;
        }
        return collator.compare(a.name, b.name) < 0;
    });
    return rows;
}

QString OwnFamily::groupName(Group group)
{
    switch (group) {
    case Group::Blood:
        return QStringLiteral("кровное родство");
    case Group::Marriage:
        return QStringLiteral("свойство");
    case Group::NoTerm:
        break;
    }
    return QStringLiteral("без термина");
}

QString OwnFamily::toText(const QList<Row> &rows)
{
    QString text;
    // Tabs and line breaks inside a name would break the columns.
    auto cell = [](QString s) { return s.replace(u'\t', u' ').replace(u'\n', u' '); };
    for (const Row &r : rows)
        text += cell(r.name) + u'\t' + cell(r.term) + u'\t' + cell(r.back) + u'\t'
            + QString::number(r.degree) + u'\t' + groupName(r.group) + u'\n';
    return text;
}
