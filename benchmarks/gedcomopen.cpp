// Opening GEDCOM files of synthetic families of 1,000, 10,000 and 100,000
// persons against the least any reader must do with the same file: read its
// bytes, decode them and find its lines. The peak memory of opening the
// largest is measured in a process of its own, against the same floor.
//
// bench_gedcom --open FILE opens FILE once and prints the milliseconds and
// the peak memory in kilobytes.
//
// Where Gramps is installed, its command-line import of the same files
// (gramps -C NAME -i FILE, into a new family tree under a throw-away HOME and
// GRAMPSHOME) is timed in turns with this program opening the file in a
// process of its own: both figures are whole processes, start-up included.
#include "benchmarks/figuretable.h"
#include "benchmarks/pairedrounds.h"
#include "benchmarks/syntheticfile.h"
#include "gedcom/gedcomreader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The least work: bytes, text, lines.
qsizetype readFloor(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromUtf8(file.readAll());
    return text.count(u'\n');
}

int readFamily(const QString &path)
{
    const GedcomReader::Result result = GedcomReader::readFile(path);
    return result.family ? result.family->count() : -1;
}

qint64 peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Runs this program on one file in a child process: milliseconds, kilobytes.
std::pair<double, double> child(const QString &mode, const QString &path)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), { mode, path });
    p.waitForFinished(-1);
    const QList<QByteArray> fields = p.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2)
        qFatal("bench_gedcom %s failed", qPrintable(mode));
    return { fields[0].toDouble(), fields[1].toDouble() };
}

// The wall time of a process in milliseconds, or -1 where it failed.
double timedProcess(const QString &program, const QStringList &args,
    const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    p.start(program, args);
    const bool ok
        = p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    const double ms = timer.nsecsElapsed() / 1e6;
    // Gramps reports a failed import on its output and still exits with 0.
    const QByteArray output = p.readAll();
    if (!ok || output.contains("Traceback") || output.contains("Error")) {
        std::fprintf(
            stderr, "%s failed:\n%s\n", qPrintable(program), output.right(2000).constData());
        return -1;
    }
    return ms;
}

// Gramps' import of the file into a new family tree in a folder of its own,
// removed afterwards so that nothing is left behind and no round finds the
// database of another.
double grampsImport(const QString &gramps, const QString &path)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("GRAMPSHOME"), home.path());
    return timedProcess(gramps,
        { QStringLiteral("-y"), QStringLiteral("-C"), QStringLiteral("bench"), QStringLiteral("-i"),
            path },
        env);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && (args[1] == u"--open" || args[1] == u"--floor")) {
        QElapsedTimer timer;
        timer.start();
        const bool ok = args[1] == u"--open" ? readFamily(args[2]) >= 0 : readFloor(args[2]) >= 0;
        std::printf("%.1f %lld\n", timer.nsecsElapsed() / 1e6, peakKilobytes());
        return ok ? 0 : 1;
    }

    QTemporaryDir dir;
    FigureTable table;
    QString largest;
    QStringList files;
    for (int persons : { 1000, 10000, 100000 }) {
        const QString path = writeSyntheticFamily(dir, persons);
        largest = path;
        files.append(path);

        PairedRounds rounds(persons >= 100000 ? 5 : 11);
        rounds.run([&] { readFamily(path); }, [&] { readFloor(path); });
        const double ms = rounds.measuredNs / 1e6, floorMs = rounds.floorNs / 1e6;
        table.add({ QStringLiteral("open GEDCOM, %1 persons").arg(QLocale::c().toString(persons)),
            FigureTable::number(ms, QStringLiteral("ms")),
            FigureTable::number(floorMs, QStringLiteral("ms")), FigureTable::ratio(ms, floorMs),
            QStringLiteral("≤ 2000 ms"), ms <= 2000 });
    }
    const double peak = child(QStringLiteral("--open"), largest).second / 1024;
    const double floorPeak = child(QStringLiteral("--floor"), largest).second / 1024;
    table.add({ QStringLiteral("peak memory opening 100,000 persons"),
        FigureTable::number(peak, QStringLiteral("MB")),
        FigureTable::number(floorPeak, QStringLiteral("MB")), FigureTable::ratio(peak, floorPeak),
        QStringLiteral("≤ 300 MB"), peak <= 300 });

    const QString gramps = QStandardPaths::findExecutable(QStringLiteral("gramps"));
    if (gramps.isEmpty()) {
        std::fputs("gramps not installed: the comparison with its import is left out\n", stderr);
        files.clear();
    }
    for (const QString &path : std::as_const(files)) {
        const int persons = QFileInfo(path).baseName().toInt();
        bool failed = false;
        const auto ours = [&] {
            const double ms = timedProcess(
                QCoreApplication::applicationFilePath(), { QStringLiteral("--open"), path });
            failed |= ms < 0;
            return ms * 1e6;
        };
        const auto theirs = [&] {
            const double ms = grampsImport(gramps, path);
            failed |= ms < 0;
            return ms * 1e6;
        };
        PairedRounds rounds(3);
        if (persons < 100000) {
            rounds.runTimed(ours, theirs);
        } else {
            // Gramps takes minutes here: one import, no warming round.
            rounds.measuredNs = ours();
            rounds.floorNs = theirs();
        }
        if (failed)
            return 1;
        const double ms = rounds.measuredNs / 1e6, grampsMs = rounds.floorNs / 1e6;
        table.add({ QStringLiteral("open %1 persons, whole process (floor: gramps -C -i, the same)")
                        .arg(QLocale::c().toString(persons)),
            FigureTable::number(ms, QStringLiteral("ms")),
            FigureTable::number(grampsMs, QStringLiteral("ms")), FigureTable::ratio(ms, grampsMs),
            QStringLiteral("≤ 1× gramps"), ms <= grampsMs });
    }
    table.print();
    return 0;
}
