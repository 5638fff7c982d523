// A hover on the drawn tree of "Моя семья" against a hover on the relations
// page, in the same run. Two main windows: one shows the relations page, the
// other the page "Моя семья" with the relations page's own 22 persons (saved
// as a GEDCOM file and opened through the page). Both get the same kinds of
// streams of mouse moves through the window system's event path, each move
// followed by the repaints it caused: ten moves across each person's box in
// turn, and a new person at every move.
#include "app/application.h"
#include "app/form1.h"
#include "benchmarks/figuretable.h"
#include "benchmarks/mousemoves.h"
#include "benchmarks/pairedrounds.h"
#include "family/personboxes.h"
#include "gedcom/gedcomfamily.h"
#include "interaction/treefamily.h"
#include "pages/familypage.h"
#include "widgets/familytreeview.h"

#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <numeric>

namespace {

constexpr int MovesPerStream = 5000;

// The drawn tree's family as GEDCOM lines: couples first, then each child
// through its parents' family.
GedcomFamily treeAsGedcom()
{
    const FamilyGraph tree = TreeFamily::graph();
    GedcomFamily family;
    for (int p = 0; p < tree.count(); ++p)
        family.addPerson(tree.sex(p));
    for (int p = 0; p < tree.count(); ++p)
        for (const FamilyGraph::SpouseLink &l : tree.spouses(p))
            if (p < l.person)
                family.marry(p, l.person, l.state);
    for (int p = 0; p < tree.count(); ++p) {
        const auto parents = tree.parents(p);
        if (parents.size() == 2 && family.linkChild(p, parents[0].person, parents[1].person))
            continue;
        for (const FamilyGraph::ParentLink &l : parents)
            family.linkParent(p, l.person, l.kind);
    }
    return family;
}

// Ten moves across each box before going on to the next, as a hand makes
// them, or every move in another box.
QList<QPoint> glidingStream(const QList<QRect> &boxes)
{
    QList<QPoint> moves;
    for (int k = 0; moves.size() < MovesPerStream; ++k) {
        const QRect &box = boxes[k / 10 % boxes.size()];
        const int step = k % 10;
        moves.append(box.topLeft()
            + QPoint(box.width() * (10 + 8 * step) / 100, box.height() * (20 + 6 * step) / 100));
    }
    return moves;
}

QList<QPoint> jumpingStream(const QList<QRect> &boxes)
{
    QList<QPoint> moves;
    // A step that shares no factor with the number of boxes visits them all.
    int stride = 7;
    while (std::gcd(stride, int(boxes.size())) != 1)
        ++stride;
    for (int k = 0; moves.size() < MovesPerStream; ++k)
        moves.append(boxes[k * stride % boxes.size()].center() + QPoint(k % 3, k % 5));
    return moves;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tree.ged"));
    QString error;
    if (!treeAsGedcom().save(path, false, &error))
        qFatal("%s", qPrintable(error));

    TForm1 relationsForm, familyForm;
    relationsForm.showMaximized();
    familyForm.showMaximized();
    if (!QTest::qWaitForWindowExposed(&relationsForm)
        || !QTest::qWaitForWindowExposed(&familyForm)) {
        std::fputs("the windows were not shown\n", stderr);
        return 2;
    }
    auto *page = familyForm.findChild<FamilyPage *>(QStringLiteral("FamilyTab"));
    if (!familyForm.openFamilyFile(path) || page->family().count() != TreeFamily::graph().count()
        || !QTest::qWaitForWindowExposed(page)) {
        std::fprintf(stderr, "the tree's family was not opened: %s\n", qPrintable(page->message()));
        return 2;
    }

    // Person 3 of the picture is the reference on both pages.
    const int reference = 3;
    QWidget *image = relationsForm.findChild<QWidget *>(QStringLiteral("Image1"));
    const QPoint origin = image->mapTo(&relationsForm, QPoint());
    QTest::mouseClick(relationsForm.windowHandle(), Qt::LeftButton, {},
        origin + PersonBoxes::box(reference).center());
    QList<QRect> relationsBoxes;
    for (int p = 1; p <= PersonBoxes::Count; ++p)
        relationsBoxes.append(PersonBoxes::box(p).translated(origin));

    FamilyTreeView *tree = page->tree();
    const QPoint treeOrigin = tree->mapTo(&familyForm, QPoint());
    QTest::mouseClick(familyForm.windowHandle(), Qt::LeftButton, {},
        treeOrigin + tree->pointOf(TreeFamily::personOf(reference)));
    if (page->family().reference() != TreeFamily::personOf(reference)) {
        std::fputs("the click did not choose the reference on the family page\n", stderr);
        return 2;
    }
    // The boxes the scroll area shows without scrolling.
    const auto *scroll = familyForm.findChild<QScrollArea *>(QStringLiteral("treeScroll"));
    const QRect shown(scroll->viewport()->mapTo(&familyForm, QPoint()), scroll->viewport()->size());
    QList<QRect> familyBoxes;
    for (const FamilyLayout::Box &b : tree->layout().boxes()) {
        const QRect r = b.rect.toRect().translated(treeOrigin);
        if (shown.contains(r))
            familyBoxes.append(r);
    }
    if (familyBoxes.size() < 8) {
        std::fprintf(stderr, "only %d boxes of the tree are shown\n", int(familyBoxes.size()));
        return 2;
    }

    // The figures count only if the moves reach the page's hover.
    sendMoves(familyForm.windowHandle(), jumpingStream(familyBoxes).first(50));
    if (page->family().hovered() < 0) {
        std::fputs("the moves do not reach the family tree\n", stderr);
        return 2;
    }

    FigureTable table;
    const auto measure = [&](const QString &figure, auto stream) {
        const QList<QPoint> family = stream(familyBoxes), relations = stream(relationsBoxes);
        PairedRounds rounds(5);
        rounds.run([&] { sendMoves(familyForm.windowHandle(), family); },
            [&] { sendMoves(relationsForm.windowHandle(), relations); }, MovesPerStream);
        table.addRatio(figure, rounds.measuredNs / 1000, rounds.floorNs / 1000,
            QStringLiteral("µs/move"), 1.2);
    };
    measure(QStringLiteral("family tree hover, 10 moves a person (floor: the relations page)"),
        glidingStream);
    measure(QStringLiteral("family tree hover, a new person every move (floor: the relations "
                           "page)"),
        jumpingStream);
    table.print();
    return 0;
}
