#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

// The words the kinship engine speaks: every term and plain word in its
// dictionary form, with its stressed form (a combining acute after the
// stressed vowel, empty where not known), its grammatical sex, its genitive
// singular (stressed the same way), an English gloss, a short note with its
// source and, where the references disagree, a usage note «Употребление: …»
// with its sources. The program's own lexicon is compiled in and read once. Any term the engine
// builds (прапрадед, четвероюродная бабушка) gets its stress by rule.
class Lexicon {
public:
    struct Entry {
        QString form;
        QString stressed;
        bool feminine = false;
        QString genitive;
        QString gloss;
        QString note;
        QString source;
        QString usage;
        QString usageSource;
        // The genitive with its stress mark; empty where not known.
        QString stressedGenitive;
    };

    static constexpr QChar StressMark = QChar(0x0301);

    // The compiled-in lexicon. Throws std::runtime_error if it is missing or
    // malformed, which only a broken build can cause.
    static const Lexicon &instance();
    // Reads the data format: UTF-8, one entry a line, seven TAB-separated
    // fields or nine with the usage note and its sources; lines starting with
    // '#' are comments; the genitive may carry its stress mark. Throws on
    // malformed data.
    static Lexicon fromData(const QByteArray &utf8);

    const QList<Entry> &entries() const { return list; }
    // Null when the lexicon has no such word.
    const Entry *find(QStringView form) const;
    const Entry *findGenitive(QStringView genitive) const;

    // The text with a stress mark on every word the lexicon or its rules
    // know; other words are left as they are.
    QString stressed(QStringView text) const;
    // The text without stress marks, for screen readers and speech engines.
    static QString plain(QStringView text);
    // A key that matches typed text however it was written: no stress marks,
    // е for ё, lower case, single spaces.
    static QString matchKey(QStringView text);

private:
    QString stressedWord(QStringView word) const;

    QList<Entry> list;
    // Each word of every entry's stressed form, by its bare spelling.
    QHash<QString, QString> words;
};
