#pragma once

#include "tools/gedcomgen/syntheticfamily.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Writes the generated family of that many persons into the folder as
// "PERSONS.ged" and returns its path; a benchmark cannot go on without it.
inline QString writeSyntheticFamily(const QTemporaryDir &dir, int persons)
{
    const QString path = dir.filePath(QStringLiteral("%1.ged").arg(persons));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(SyntheticFamily::generate(persons)) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}
