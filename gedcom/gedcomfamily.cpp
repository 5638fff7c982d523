#include "gedcom/gedcomfamily.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString pointerTo(QStringView xref)
{
    return u'@' + xref.toString() + u'@';
}

bool isAdopted(QStringView value)
{
    return value.trimmed().compare(u"adopted", Qt::CaseInsensitive) == 0;
}

FamilyGraph::Sex sexOf(QStringView value)
{
    const QStringView v = value.trimmed();
    if (v.startsWith(u'M', Qt::CaseInsensitive))
        return FamilyGraph::Sex::Male;
    if (v.startsWith(u'F', Qt::CaseInsensitive))
        return FamilyGraph::Sex::Female;
    return FamilyGraph::Sex::Unknown;
}

QStringView sexCode(FamilyGraph::Sex sex)
{
    switch (sex) {
    case FamilyGraph::Sex::Male:
        return u"M";
    case FamilyGraph::Sex::Female:
        return u"F";
    case FamilyGraph::Sex::Unknown:
        break;
    }
    return u"U";
}

} // namespace

GedcomFamily::GedcomFamily()
    : GedcomFamily(GedcomDocument::createNew())
{
}

GedcomFamily::GedcomFamily(GedcomDocument document)
    : doc(std::move(document))
{
    rebuild();
}

QString GedcomFamily::displayName(int p) const
{
    const int r = personRecord.at(size_t(p));
    const int name = doc.child(r, 0, u"NAME");
    if (name < 0)
        return {};
    QString text = doc.joinedValue(r, name);
    text.remove(u'/');
    text = text.simplified();
    if (text.isEmpty()) {
        // A name given only by its parts.
        for (QStringView part : { u"GIVN", u"SURN" }) {
            const int i = doc.child(r, name, part);
            if (i >= 0)
                text += u' ' + doc.joinedValue(r, i);
        }
        text = text.simplified();
    }
    return text;
}

QString GedcomFamily::xref(int p) const
{
    return doc.recordXref(personRecord.at(size_t(p))).toString();
}

int GedcomFamily::person(QStringView xref) const
{
    const int r = xrefRecord.value(QString::fromRawData(xref.data(), xref.size()), -1);
    return r < 0 ? -1 : recordPerson[size_t(r)];
}

int GedcomFamily::line(int p) const
{
    return doc.record(personRecord.at(size_t(p))).front().number;
}

QStringList GedcomFamily::notes(int p) const
{
    const int r = personRecord.at(size_t(p));
    QStringList texts;
    const GedcomDocument::Record &rec = doc.record(r);
    for (int i = 1; i < int(rec.size()); ++i) {
        const QStringView tag = doc.tag(rec[size_t(i)]);
        if (rec[size_t(i)].level != 1 || (tag != u"NOTE" && tag != u"SNOTE"))
            continue;
        const QStringView value = doc.value(rec[size_t(i)]).trimmed();
        const int shared = value.size() > 2 && value.startsWith(u'@') && value.endsWith(u'@')
            ? xrefRecord.value(value.sliced(1, value.size() - 2).toString(), -1)
            : -1;
        texts << (shared >= 0 ? doc.joinedValue(shared, 0) : doc.joinedValue(r, i));
    }
    return texts;
}

// The person (for INDI) or family record (for FAM) line i points to, or -1
// with a warning when it points nowhere or to the wrong kind of record.
int GedcomFamily::pointer(int r, int i, QStringView expectedTag)
{
    const GedcomDocument::Line &line = doc.record(r)[size_t(i)];
    const QStringView value = doc.value(line).trimmed();
    if (value.size() < 3 || !value.startsWith(u'@') || !value.endsWith(u'@')) {
        log.warn(line.number,
            QStringLiteral("у %1 должна быть ссылка вида @I1@, а не «%2».")
                .arg(doc.tag(line).toString(), value.left(40).toString()));
        return -1;
    }
    const QStringView id = value.sliced(1, value.size() - 2);
    if (id == u"VOID") // GEDCOM 7.0: a pointer to nobody on purpose
        return -1;
    const int target = xrefRecord.value(QString::fromRawData(id.data(), id.size()), -1);
    if (target < 0) {
        log.warn(line.number,
            QStringLiteral("ссылка %1 ведёт на запись, которой нет в файле.").arg(value.left(40)));
        return -1;
    }
    if (doc.recordTag(target) != expectedTag) {
        log.warn(line.number,
            QStringLiteral("ссылка %1 у %2 ведёт на запись %3, а не %4.")
                .arg(value.left(40), doc.tag(line), doc.recordTag(target), expectedTag));
        return -1;
    }
    return target;
}

void GedcomFamily::rebuild()
{
    family = FamilyGraph();
    personRecord.clear();
    families.clear();
    xrefRecord.clear();
    log = GedcomLog();
    recordPerson.assign(size_t(doc.recordCount()), -1);
    std::vector<int> recordFamily(size_t(doc.recordCount()), -1);
    xrefRecord.reserve(doc.recordCount());

    for (int r = 0; r < doc.recordCount(); ++r) {
        const QStringView id = doc.recordXref(r);
        if (!id.isEmpty()) {
            const QString key = id.toString();
            const auto it = xrefRecord.constFind(key);
            if (it != xrefRecord.constEnd())
                log.warn(doc.record(r).front().number,
                    QStringLiteral("идентификатор @%1@ уже встречался в строке %2; ссылки "
                                   "на него ведут к первой записи.")
                        .arg(id.left(40))
                        .arg(doc.record(it.value()).front().number));
            else
                xrefRecord.insert(key, r);
        }
        const QStringView tag = doc.recordTag(r);
        if (tag == u"INDI") {
            const int sex = doc.child(r, 0, u"SEX");
            recordPerson[size_t(r)] = family.addPerson(
                sex < 0 ? Sex::Unknown : sexOf(doc.value(doc.record(r)[size_t(sex)])));
            personRecord.push_back(r);
        } else if (tag == u"FAM") {
            recordFamily[size_t(r)] = int(families.size());
            families.push_back({ r, { -1, -1 }, false, {} });
        }
    }
    readFamilies();
    for (int p = 0; p < count(); ++p)
        readPersonLinks(p, recordFamily);

    // A couple recorded in several families (divorced, then married again)
    // is married while any of them is.
    QHash<QPair<int, int>, bool> married;
    for (const Family &f : families) {
        const int a = f.partners[0], b = f.partners[1];
        if (a >= 0 && b >= 0 && a != b)
            married[{ qMin(a, b), qMax(a, b) }] |= !f.divorced;
    }
    for (const Family &f : families) {
        const int a = f.partners[0], b = f.partners[1];
        if (a >= 0 && b >= 0 && a != b)
            family.addMarriage(a, b,
                married.value({ qMin(a, b), qMax(a, b) }) ? Marriage::Current : Marriage::Divorced);
        for (const Family::Child &c : f.children)
            for (int s = 0; s < 2; ++s) {
                if (f.partners[s] < 0)
                    continue;
                if (f.partners[s] == c.person) {
                    log.warn(line(c.person),
                        QStringLiteral("%1 записан ребёнком в своей же семье; эта связь "
                                       "пропущена.")
                            .arg(pointerTo(xref(c.person))));
                    continue;
                }
                family.addParent(c.person, f.partners[s],
                    c.adopted & (1 << s) ? Parentage::Adoption : Parentage::Birth);
            }
    }
    reportOwnAncestors();
    for (auto it = xrefRecord.keyBegin(); it != xrefRecord.keyEnd(); ++it) {
        // New xrefs continue the file's numbering.
        bool ok = false;
        const int n = QStringView(*it).sliced(1).toInt(&ok);
        if (ok && n >= nextXref)
            nextXref = n + 1;
    }
}

void GedcomFamily::readFamilies()
{
    for (Family &f : families) {
        const int r = f.record;
        const GedcomDocument::Record &rec = doc.record(r);
        for (int i = 1; i < int(rec.size()); ++i) {
            if (rec[size_t(i)].level != 1)
                continue;
            const QStringView tag = doc.tag(rec[size_t(i)]);
            if (tag == u"HUSB" || tag == u"WIFE") {
                const int target = pointer(r, i, u"INDI");
                if (target < 0)
                    continue;
                int &slot = f.partners[tag == u"HUSB" ? 0 : 1];
                if (slot >= 0 && slot != recordPerson[size_t(target)])
                    log.warn(rec[size_t(i)].number,
                        QStringLiteral("у семьи второй %1; он пропущен.")
                            .arg(tag == u"HUSB" ? u"муж (HUSB)" : u"жена (WIFE)"));
                else
                    slot = recordPerson[size_t(target)];
            } else if (tag == u"CHIL") {
                const int target = pointer(r, i, u"INDI");
                if (target < 0)
                    continue;
                quint8 adopted = 0;
                const int frel = doc.child(r, i, u"_FREL");
                const int mrel = doc.child(r, i, u"_MREL");
                if (frel >= 0 && isAdopted(doc.value(rec[size_t(frel)])))
                    adopted |= 1;
                if (mrel >= 0 && isAdopted(doc.value(rec[size_t(mrel)])))
                    adopted |= 2;
                f.children.push_back({ recordPerson[size_t(target)], adopted });
            } else if (tag == u"DIV") {
                f.divorced = true;
            } else if (tag == u"MARR") {
                // A marriage after the divorce: the couple married again.
                f.divorced = false;
            }
        }
    }
}

// The child's side: FAMC with its pedigree, ADOP events, FAMS. A link the
// family record lacks is taken from here, since some programs write only one
// side.
void GedcomFamily::readPersonLinks(int p, const std::vector<int> &recordFamily)
{
    const int r = personRecord[size_t(p)];
    const GedcomDocument::Record &rec = doc.record(r);
    auto childEntry = [&](Family &f) -> Family::Child & {
        for (Family::Child &c : f.children)
            if (c.person == p)
                return c;
        f.children.push_back({ p, 0 });
        return f.children.back();
    };
    for (int i = 1; i < int(rec.size()); ++i) {
        if (rec[size_t(i)].level != 1)
            continue;
        const QStringView tag = doc.tag(rec[size_t(i)]);
        if (tag == u"FAMC") {
            const int target = pointer(r, i, u"FAM");
            if (target < 0)
                continue;
            Family::Child &c = childEntry(families[size_t(recordFamily[size_t(target)])]);
            const int pedi = doc.child(r, i, u"PEDI");
            if (pedi >= 0 && isAdopted(doc.value(rec[size_t(pedi)])))
                c.adopted |= 3;
            const int frel = doc.child(r, i, u"_FREL");
            const int mrel = doc.child(r, i, u"_MREL");
            if (frel >= 0 && isAdopted(doc.value(rec[size_t(frel)])))
                c.adopted |= 1;
            if (mrel >= 0 && isAdopted(doc.value(rec[size_t(mrel)])))
                c.adopted |= 2;
        } else if (tag == u"ADOP") {
            const int famc = doc.child(r, i, u"FAMC");
            if (famc < 0)
                continue;
            const int target = pointer(r, famc, u"FAM");
            if (target < 0)
                continue;
            const int by = doc.child(r, famc, u"ADOP");
            const QStringView who = by >= 0 ? doc.value(rec[size_t(by)]).trimmed() : u"BOTH";
            Family::Child &c = childEntry(families[size_t(recordFamily[size_t(target)])]);
            c.adopted |= who.compare(u"HUSB", Qt::CaseInsensitive) == 0 ? 1
                : who.compare(u"WIFE", Qt::CaseInsensitive) == 0        ? 2
                                                                        : 3;
        } else if (tag == u"FAMS") {
            const int target = pointer(r, i, u"FAM");
            if (target < 0)
                continue;
            Family &f = families[size_t(recordFamily[size_t(target)])];
            if (f.partners[0] == p || f.partners[1] == p)
                continue;
            const int preferred = family.sex(p) == Sex::Female ? 1 : 0;
            if (f.partners[preferred] < 0)
                f.partners[preferred] = p;
            else if (f.partners[1 - preferred] < 0)
                f.partners[1 - preferred] = p;
            else
                log.warn(rec[size_t(i)].number,
                    QStringLiteral("семья %1 уже имеет двух супругов; ссылка FAMS пропущена.")
                        .arg(doc.value(rec[size_t(i)]).trimmed().left(40)));
        }
    }
}

// A person who is their own ancestor cannot be, but a file can say so. The
// graph keeps the links (the engine copes); the user is told once per cycle.
void GedcomFamily::reportOwnAncestors()
{
    enum : quint8 { Unseen, OnPath, Done };
    std::vector<quint8> state(size_t(count()), Unseen);
    std::vector<std::pair<int, size_t>> stack;
    for (int start = 0; start < count(); ++start) {
        if (state[size_t(start)] != Unseen)
            continue;
        stack.push_back({ start, 0 });
        state[size_t(start)] = OnPath;
        while (!stack.empty()) {
            auto &[p, next] = stack.back();
            const auto parents = family.parents(p);
            if (next == parents.size()) {
                state[size_t(p)] = Done;
                stack.pop_back();
                continue;
            }
            const int parent = parents[next++].person;
            if (state[size_t(parent)] == OnPath) {
                const QString name = displayName(parent);
                log.warn(line(parent),
                    QStringLiteral("%1%2 оказывается своим собственным предком; связи "
                                   "сохранены как в файле.")
                        .arg(name.isEmpty() ? QString() : name + u' ', pointerTo(xref(parent))));
            } else if (state[size_t(parent)] == Unseen) {
                state[size_t(parent)] = OnPath;
                stack.push_back({ parent, 0 });
            }
        }
    }
}

// ---- Edits -------------------------------------------------------------

// A value as GEDCOM wants it: one line, and "@" escaped.
QString GedcomFamily::encoded(const QString &text) const
{
    QString v = text;
    for (QChar &c : v)
        if (c.unicode() < 0x20 || c == QChar(0x7f))
            c = u' ';
    v = v.trimmed();
    if (doc.version() == GedcomDocument::Version::Gedcom7) {
        if (v.startsWith(u'@'))
            v.prepend(u'@');
    } else {
        v.replace(u'@', QStringLiteral("@@"));
    }
    return v;
}

QString GedcomFamily::newXref(QChar prefix)
{
    QString id;
    do
        id = prefix + QString::number(nextXref++);
    while (xrefRecord.contains(id));
    return id;
}

void GedcomFamily::appendLine(int r, int level, QStringView tag, QStringView value)
{
    doc.insertLines(r, int(doc.record(r).size()), { doc.makeLine(level, {}, tag, value) });
}

int GedcomFamily::familyOf(int a, int b) const
{
    for (const Family &f : families)
        if ((f.partners[0] == a && f.partners[1] == b)
            || (f.partners[0] == b && f.partners[1] == a))
            return int(&f - families.data());
    return -1;
}

int GedcomFamily::addPerson(Sex sex, const QString &name)
{
    const QString id = newXref(u'I');
    GedcomDocument::Record rec { doc.makeLine(0, id, u"INDI", {}) };
    const QString value = encoded(name);
    if (!value.isEmpty())
        rec.push_back(doc.makeLine(1, {}, u"NAME", value));
    rec.push_back(doc.makeLine(1, {}, u"SEX", sexCode(sex)));
    doc.insertRecord(std::move(rec));
    rebuild();
    return person(id);
}

bool GedcomFamily::setName(int p, const QString &name)
{
    if (!family.contains(p) || displayName(p) == name.simplified())
        return false;
    const int r = personRecord[size_t(p)];
    const QString value = encoded(name);
    const int i = doc.child(r, 0, u"NAME");
    if (i < 0) {
        doc.insertLines(r, 1, { doc.makeLine(1, {}, u"NAME", value) });
    } else if (value.isEmpty()) {
        doc.removeLines(r, i, doc.subtreeEnd(r, i));
    } else {
        // The parts and continuations of the old name would contradict it.
        for (QStringView part : { u"CONC", u"CONT", u"GIVN", u"SURN" })
            for (int j; (j = doc.child(r, i, part)) >= 0;)
                doc.removeLines(r, j, doc.subtreeEnd(r, j));
        doc.setValue(r, i, value);
    }
    rebuild();
    return true;
}

bool GedcomFamily::setSex(int p, Sex sex)
{
    if (!family.contains(p) || family.sex(p) == sex)
        return false;
    const int r = personRecord[size_t(p)];
    const int i = doc.child(r, 0, u"SEX");
    if (i >= 0) {
        doc.setValue(r, i, sexCode(sex));
    } else {
        const int name = doc.child(r, 0, u"NAME");
        doc.insertLines(r, name < 0 ? 1 : doc.subtreeEnd(r, name),
            { doc.makeLine(1, {}, u"SEX", sexCode(sex)) });
    }
    rebuild();
    return true;
}

bool GedcomFamily::linkParent(int child, int parent, Parentage kind)
{
    if (!family.contains(child) || !family.contains(parent) || child == parent)
        return false;
    for (const FamilyGraph::ParentLink &l : family.parents(child))
        if (l.person == parent)
            return false;
    const int preferred = family.sex(parent) == Sex::Female ? 1 : 0;
    const quint8 adopted = kind == Parentage::Adoption ? 3 : 0;
    const QString parentId = pointerTo(xref(parent));

    // The child's family with a free place for this parent.
    for (const Family &f : families) {
        for (const Family::Child &c : f.children) {
            if (c.person != child || c.adopted != adopted)
                continue;
            for (int s : { preferred, 1 - preferred }) {
                if (f.partners[s] >= 0)
                    continue;
                doc.insertLines(
                    f.record, 1, { doc.makeLine(1, {}, s == 0 ? u"HUSB" : u"WIFE", parentId) });
                appendLine(
                    personRecord[size_t(parent)], 1, u"FAMS", pointerTo(doc.recordXref(f.record)));
                rebuild();
                return true;
            }
        }
    }
    // A family the parent heads alone, or a new one.
    int r = -1;
    for (const Family &f : families)
        if ((f.partners[0] == parent && f.partners[1] < 0)
            || (f.partners[1] == parent && f.partners[0] < 0))
            r = f.record;
    if (r < 0) {
        const QString id = newXref(u'F');
        r = doc.insertRecord({ doc.makeLine(0, id, u"FAM", {}),
            doc.makeLine(1, {}, preferred == 0 ? u"HUSB" : u"WIFE", parentId) });
        appendLine(personRecord[size_t(parent)], 1, u"FAMS", pointerTo(id));
    }
    appendLine(r, 1, u"CHIL", pointerTo(xref(child)));
    const int childRecord = personRecord[size_t(child)];
    appendLine(childRecord, 1, u"FAMC", pointerTo(doc.recordXref(r)));
    if (kind == Parentage::Adoption)
        appendLine(childRecord, 2, u"PEDI",
            doc.version() == GedcomDocument::Version::Gedcom7 ? u"ADOPTED" : u"adopted");
    rebuild();
    return true;
}

bool GedcomFamily::linkChild(int child, int a, int b)
{
    if (!family.contains(child) || child == a || child == b)
        return false;
    const int f = familyOf(a, b);
    if (f < 0)
        return false;
    for (const FamilyGraph::ParentLink &l : family.parents(child))
        if (l.person == a || l.person == b)
            return false;
    const int r = families[size_t(f)].record;
    appendLine(r, 1, u"CHIL", pointerTo(xref(child)));
    appendLine(personRecord[size_t(child)], 1, u"FAMC", pointerTo(doc.recordXref(r)));
    rebuild();
    return true;
}

bool GedcomFamily::marry(int a, int b, Marriage state)
{
    if (!family.contains(a) || !family.contains(b) || a == b)
        return false;
    const int existing = familyOf(a, b);
    if (existing >= 0) {
        const Family &f = families[size_t(existing)];
        if (f.divorced == (state == Marriage::Divorced))
            return false;
        if (state == Marriage::Divorced) {
            appendLine(f.record, 1, u"DIV", u"Y");
        } else {
            for (int i; (i = doc.child(f.record, 0, u"DIV")) >= 0;)
                doc.removeLines(f.record, i, doc.subtreeEnd(f.record, i));
        }
        rebuild();
        return true;
    }
    // The husband's place goes to a man, or to the first of the two.
    if (family.sex(b) == Sex::Male && family.sex(a) != Sex::Male)
        std::swap(a, b);
    else if (family.sex(a) == Sex::Female && family.sex(b) != Sex::Female)
        std::swap(a, b);
    const QString id = newXref(u'F');
    GedcomDocument::Record rec { doc.makeLine(0, id, u"FAM", {}),
        doc.makeLine(1, {}, u"HUSB", pointerTo(xref(a))),
        doc.makeLine(1, {}, u"WIFE", pointerTo(xref(b))) };
    if (state == Marriage::Divorced)
        rec.push_back(doc.makeLine(1, {}, u"DIV", u"Y"));
    // Record indices after the new one shift, so the persons' records are
    // looked up by xref once it is in.
    const QString idA = xref(a), idB = xref(b);
    doc.insertRecord(std::move(rec));
    for (const QString &spouse : { idA, idB })
        for (int r = 0; r < doc.recordCount(); ++r)
            if (doc.recordXref(r) == spouse && doc.recordTag(r) == u"INDI") {
                appendLine(r, 1, u"FAMS", pointerTo(id));
                break;
            }
    rebuild();
    return true;
}

// Removes every line (with its sub-lines) whose value points to the xref.
void GedcomFamily::removePointers(const QString &id)
{
    const QString target = pointerTo(id);
    for (int r = 0; r < doc.recordCount(); ++r) {
        for (int i = 1; i < int(doc.record(r).size());) {
            if (doc.value(doc.record(r)[size_t(i)]).trimmed() == target)
                doc.removeLines(r, i, doc.subtreeEnd(r, i));
            else
                ++i;
        }
    }
}

bool GedcomFamily::removePerson(int p)
{
    if (!family.contains(p))
        return false;
    const QString id = xref(p);
    doc.removeRecord(personRecord[size_t(p)]);
    if (!id.isEmpty())
        removePointers(id);
    // Families with nobody left in them.
    for (int r = doc.recordCount() - 1; r >= 0; --r) {
        if (doc.recordTag(r) != u"FAM")
            continue;
        if (doc.child(r, 0, u"HUSB") < 0 && doc.child(r, 0, u"WIFE") < 0
            && doc.child(r, 0, u"CHIL") < 0) {
            const QString fam = doc.recordXref(r).toString();
            doc.removeRecord(r);
            if (!fam.isEmpty())
                removePointers(fam);
        }
    }
    rebuild();
    return true;
}

bool GedcomFamily::save(const QString &path, bool overwrite, QString *error) const
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (!overwrite && QFileInfo::exists(path))
        return fail(QStringLiteral("Файл «%1» уже существует.").arg(path));
    GedcomDocument out = doc;
    out.ensureTrailer();
    out.stampHeader(QCoreApplication::applicationVersion());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out.toUtf8()) < 0 || !file.commit())
        return fail(
            QStringLiteral("Не удалось записать файл «%1»: %2.").arg(path, file.errorString()));
    return true;
}
