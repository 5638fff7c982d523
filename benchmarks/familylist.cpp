// The list "Все родственники" of the page "Моя семья" for a family of
// 10,000 persons: a generated file opened on the page, then another person
// made the reference through the page's own path (the tree laid out around
// them, every relative named by the engine, the rows sorted and written into
// the page's table, the repaint), and the list sorted again by another key.
// The floor is the least any such list costs: as many rows of five cells
// written into a plain QTableWidget of the same size, and its repaint.
#include "benchmarks/figuretable.h"
#include "benchmarks/pairedrounds.h"
#include "benchmarks/syntheticfile.h"
#include "pages/familypage.h"

#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

constexpr int Persons = 10000;

void fillFloor(QTableWidget *table, int rows, int round)
{
    table->setRowCount(0);
    table->setRowCount(rows);
    for (int i = 0; i < rows; ++i)
        for (int c = 0; c < 5; ++c)
            table->setItem(
                i, c, new QTableWidgetItem(QStringLiteral("Строка %1.%2").arg(i).arg(round)));
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QTemporaryDir dir;
    const QString path = writeSyntheticFamily(dir, Persons);
    FamilyPage page;
    page.resize(1000, 700);
    page.show();
    QTableWidget floor(0, 5);
    floor.resize(page.findChild<QTableWidget *>(QStringLiteral("relativesTable"))->size());
    floor.show();
    if (!QTest::qWaitForWindowExposed(&page) || !QTest::qWaitForWindowExposed(&floor)) {
        std::fputs("the windows were not shown\n", stderr);
        return 2;
    }
    if (!page.openFile(path) || page.family().count() != Persons) {
        std::fprintf(stderr, "the file was not opened: %s\n", qPrintable(page.message()));
        return 2;
    }
    auto *table = page.findChild<QTableWidget *>(QStringLiteral("relativesTable"));
    auto *sortBox = page.findChild<QComboBox *>(QStringLiteral("sortBox"));

    // Two persons far apart in the file, chosen in turn, so that every round
    // names the family anew.
    const int people[] = { Persons / 2, Persons / 3 };
    int round = 0;
    FigureTable figures;
    const QString ms = QStringLiteral("ms");
    const auto add = [&](const QString &figure, const PairedRounds &r) {
        const double value = r.measuredNs / 1e6, floorMs = r.floorNs / 1e6;
        figures.add({ figure, FigureTable::number(value, ms), FigureTable::number(floorMs, ms),
            FigureTable::ratio(value, floorMs), QStringLiteral("≤ 100 ms"), value <= 100 });
    };

    {
        PairedRounds rounds(7);
        rounds.run(
            [&] {
                page.chooseReference(people[++round % 2]);
                QApplication::processEvents();
            },
            [&] {
                fillFloor(&floor, Persons - 1, round);
                QApplication::processEvents();
            });
        if (table->rowCount() != Persons - 1) {
            std::fprintf(stderr, "the list has %d rows\n", table->rowCount());
            return 2;
        }
        add(QStringLiteral("family page: choose a person of %1, list of every relative "
                           "(floor: as many rows into a QTableWidget)")
                .arg(QLocale::c().toString(Persons)),
            rounds);
    }
    {
        PairedRounds rounds(7);
        rounds.run(
            [&] {
                sortBox->setCurrentIndex(++round % sortBox->count());
                QApplication::processEvents();
            },
            [&] {
                fillFloor(&floor, Persons - 1, round);
                QApplication::processEvents();
            });
        add(QStringLiteral("family page: sort that list by another key (same floor)"), rounds);
    }
    figures.print();
    return 0;
}
