#pragma once

#include "family/kinshiptable.h"
#include "kinship/familygraph.h"

#include <QColor>
#include <QLocale>
#include <QString>
#include <QStringList>

// The rules of the page "Калькулятор": a chain of kinship words typed in
// ordinary Russian ("муж сестры жены") becomes the term for what that person
// is to the speaker and for what the speaker is to them, in the colours of
// the tree's legend, with the chain in plain words both ways and the pairs of
// the drawn tree that stand in that relation. A single term ("деверь") lists
// the chains of up to four plain words that it names and the pairs of the
// tree the table gives it now. Typed stress marks are ignored, and е and ё
// count as one letter. Where the references disagree on a term's
// usage, the lexicon's note goes with it. Wrong input gives a message and no
// result.
class Calculator {
public:
    enum class Speaker { Man, Woman };

    // The term shown where the engine has none.
    static const QString NoTermText;

    struct Result {
        QString message; // what is wrong with the input; empty when it is not
        QString forward; // what that person is to me
        QString backward; // what I am to that person
        QColor color; // Relations::Blood, Marriage or NoTerm; invalid without a result
        QString explanation; // both ways, one line each
        QString english; // the same in English, or empty
        QString treePairs; // "На древе: 21 и 3, 22 и 3"
        QString meanings; // "зять — муж дочери; муж сестры; …"
        QString usage; // "Употребление: … (sources)" for the terms shown, one a line
        Speaker speaker = Speaker::Man; // the sex the answer was found for
        bool speakerFromChain = false; // the chain itself decided it
        QString speakerNote;

        friend bool operator==(const Result &, const Result &) = default;
    };

    // English lines are added when the locale is not Russian. The table is
    // read afresh at every call, so an edit of the grid shows at once.
    explicit Calculator(const KinshipTable &table, const QLocale &locale = QLocale::system());

    Result compute(QStringView text, Speaker chosen) const;

    // The text with one more word at its end: the word as given (a plain
    // word in the nominative) when the text has none yet, else its genitive.
    static QString appendWord(QStringView text, const QString &word);
    // The text without its last word (and the degree adjective before it).
    static QString removeLastWord(QStringView text);

    // Every chain of one to four plain words that names term, shortest first.
    static QStringList chainsFor(const QString &term);
    // The lexicon's usage notes of the terms, each once with its sources.
    static QString usageOf(const QStringList &terms);

private:
    QString pairsWithTerm(const QString &term) const;

    const KinshipTable &table;
    bool english;
};
