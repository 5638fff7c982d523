#include "interaction/pairexplanations.h"
#include "kinship/affinityrules.h"
#include "kinship/bloodterms.h"
#include "kinship/lexicon.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

using Sex = FamilyGraph::Sex;

class tst_Stress : public QObject {
    Q_OBJECT

private slots:
    void referenceForms_data();
    void referenceForms();
    void builtForms_data();
    void builtForms();
    void everyNamedTermIsStressed();
    void plainAndMatchKey_data();
    void plainAndMatchKey();
    void usageNotes();
    void espeakAgrees();
};

namespace {

const QChar Mark = Lexicon::StressMark;

bool isVowel(QChar c)
{
    return QStringView(u"аеёиоуыэюяАЕЁИОУЫЭЮЯ").contains(c);
}

// The position among its vowels of the stressed vowel of a word: the one
// before the mark, or ё; -1 for none.
int stressedVowel(QStringView word)
{
    int vowels = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (word[i] == Mark)
            return vowels - 1;
        if (isVowel(word[i])) {
            if (word[i] == u'ё' || word[i] == u'Ё')
                return vowels;
            ++vowels;
        }
    }
    return vowels == 1 ? 0 : -1;
}

} // namespace

void tst_Stress::referenceForms_data()
{
    QTest::addColumn<QString>("stressed");
    // The stress as ru.wiktionary gives it (with Зализняк's accent types) for
    // each word; ё and one-syllable words carry no mark.
    const char16_t *const forms[] = { u"оте́ц", u"мать", u"сын", u"дочь", u"брат", u"сестра́", u"муж",
        u"жена́", u"дед", u"ба́бушка", u"де́душка", u"ба́бка", u"внук", u"вну́чка", u"пра́дед",
        u"праба́бушка", u"праба́бка", u"пра́внук", u"пра́внучка", u"дя́дя", u"тётя", u"тётка",
        u"племя́нник", u"племя́нница", u"двою́родный брат", u"двою́родная сестра́", u"трою́родный брат",
        u"трою́родная сестра́", u"внуча́тый племя́нник", u"внуча́тая племя́нница", u"тесть", u"тёща",
        u"свёкор", u"свекро́вь", u"зять", u"сноха́", u"неве́стка", u"шу́рин", u"своя́ченица", u"де́верь",
        u"золо́вка", u"своя́к", u"сноше́нница", u"сват", u"сва́тья", u"сва́ха", u"о́тчим", u"ма́чеха",
        u"па́сынок", u"па́дчерица", u"сво́дный брат", u"сво́дная сестра́", u"роди́тель", u"ребёнок",
        u"супру́г", u"супру́га", u"бы́вший муж", u"бы́вшая жена́", u"единокро́вный брат",
        u"единоутро́бная сестра́", u"неполноро́дный брат", u"приёмный оте́ц", u"приёмная дочь",
        u"приёмыш" };
    for (const char16_t *form : forms) {
        const QString s = QString::fromUtf16(form);
        QTest::newRow(qPrintable(Lexicon::plain(s))) << s;
    }
}

void tst_Stress::referenceForms()
{
    QFETCH(QString, stressed);
    const Lexicon &lexicon = Lexicon::instance();
    const Lexicon::Entry *entry = lexicon.find(Lexicon::plain(stressed));
    QVERIFY(entry);
    QCOMPARE(entry->stressed, stressed);
    QCOMPARE(lexicon.stressed(entry->form), stressed);
}

void tst_Stress::builtForms_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("stressed");
    // Forms no row lists: the stress comes from the rules for пра- and for
    // the degree adjectives.
    QTest::newRow("прапрадед") << "прапрадед"
                               << "прапра́дед";
    QTest::newRow("прапрапрадед") << "прапрапрадед"
                                  << "прапрапра́дед";
    QTest::newRow("праправнучка") << "праправнучка"
                                  << "прапра́внучка";
    QTest::newRow("прапрабабушка") << "прапрабабушка"
                                   << "прапраба́бушка";
    QTest::newRow("правнучатый") << "правнучатый племянник"
                                 << "правнуча́тый племя́нник";
    QTest::newRow("четвероюродный") << "четвероюродный брат"
                                    << "четверою́родный брат";
    QTest::newRow("пятиюродная") << "пятиюродная сестра"
                                 << "пятию́родная сестра́";
    QTest::newRow("десятиюродный дед") << "десятиюродный прадед"
                                       << "десятию́родный пра́дед";
    QTest::newRow("троюродная тётя") << "троюродная тётя"
                                     << "трою́родная тётя";
    QTest::newRow("capital") << "Двоюродный дед"
                             << "Двою́родный дед";
    QTest::newRow("unknown word kept") << "кум и кума"
                                       << "кум и кума";
    QTest::newRow("marks kept") << "сноха́"
                                << "сноха́";
    // The chains of the explanations: the genitives carry their own stress.
    QTest::newRow("genitives") << "21 — муж сестры жены 3"
                               << "21 — муж сестры́ жены́ 3";
    QTest::newRow("genitive on the ending") << "Оте́ц отца и сын снохи"
                                            << "Оте́ц отца́ и сын снохи́";
    QTest::newRow("degree in the genitive") << "брат двоюродного деда"
                                            << "брат двою́родного де́да";
}

void tst_Stress::builtForms()
{
    QFETCH(QString, term);
    QFETCH(QString, stressed);
    QCOMPARE(Lexicon::instance().stressed(term), stressed);
    QCOMPARE(Lexicon::plain(stressed), Lexicon::plain(term));
}

void tst_Stress::everyNamedTermIsStressed()
{
    // Every term the engine names, on the drawn tree and by blood up to the
    // last degree, has every word of two or more syllables stressed.
    QStringList terms;
    const PairExplanations pairs;
    for (int a = 1; a <= PairExplanations::Size; ++a)
        for (int b = 1; b <= PairExplanations::Size; ++b)
            if (a != b && !pairs.term(a, b).isEmpty())
                terms << pairs.term(a, b);
    QVERIFY(terms.size() > 200);
    for (int up = 0; up <= 14; ++up)
        for (int down = 0; down <= 14; ++down)
            for (Sex sex : { Sex::Male, Sex::Female })
                if (const QString t = BloodTerms::term(up, down, sex); !t.isEmpty())
                    terms << t;
    // The terms of families the tree does not have: a person of unknown sex,
    // adoption, half brothers, spouses of every kind and everything through
    // a marriage that ended.
    for (Sex sex : { Sex::Male, Sex::Female, Sex::Unknown }) {
        for (int up = 0; up <= 3; ++up)
            for (int down = 0; down <= 3; ++down)
                terms << BloodTerms::term(up, down, sex);
        terms << BloodTerms::adoptive(true, sex) << BloodTerms::adoptive(false, sex);
        for (auto kind : { Siblinghood::Kind::SameFather, Siblinghood::Kind::SameMother,
                 Siblinghood::Kind::Half })
            terms << BloodTerms::halfSibling(kind, sex);
        for (Sex own : { Sex::Male, Sex::Female, Sex::Unknown }) {
            const QString spouse = AffinityRules::spouse(own, sex);
            terms << spouse << AffinityRules::former(spouse, sex);
        }
    }
    for (const AffinityRules::Rule &rule : AffinityRules::rules()) {
        terms << rule.eitherSex;
        if (!rule.stepFamily)
            terms << AffinityRules::former(rule.term, rule.steps.last().sex)
                  << AffinityRules::former(rule.eitherSex, Sex::Unknown);
    }
    terms.removeAll(QString());
    const Lexicon &lexicon = Lexicon::instance();
    // A term has its own row, or is two terms with rows joined by "или", or
    // бывший before a term with a row.
    const auto one = [&lexicon](const QString &term) {
        if (term.startsWith(u"бывший ") || term.startsWith(u"бывшая "))
            return lexicon.find(term) || lexicon.find(term.section(u' ', 1));
        return lexicon.find(term) || term.contains(u"юродн") || term.contains(u"пра");
    };
    const auto listed = [&](const QString &term) {
        if (lexicon.find(term))
            return true;
        const QStringList parts = term.split(QStringLiteral(" или "));
        return std::all_of(parts.begin(), parts.end(), one);
    };
    for (const QString &term : std::as_const(terms)) {
        // A term of the tree's table in its dictionary form has its own row.
        if (!term.contains(u"юродн") && !term.startsWith(u"прапра"))
            QVERIFY2(listed(term) || term.contains(u"пра"), qPrintable(term));
        const QString stressed = lexicon.stressed(term);
        for (QStringView word : QStringView(stressed).split(u' '))
            QVERIFY2(stressedVowel(word) >= 0, qPrintable(stressed));
    }
}

void tst_Stress::plainAndMatchKey_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");
    QTest::newRow("marks") << "своя́ченица"
                           << "свояченица";
    QTest::newRow("ё") << "свёкор"
                       << "свекор";
    QTest::newRow("е") << "свекор"
                       << "свекор";
    QTest::newRow("capital Ё, spaces") << "  Двою́родная   Тётя "
                                       << "двоюродная тетя";
    QTest::newRow("grave") << "сноха\u0300"
                           << "сноха";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_Stress::plainAndMatchKey()
{
    QFETCH(QString, typed);
    QFETCH(QString, key);
    QCOMPARE(Lexicon::matchKey(typed), key);
    QVERIFY(!Lexicon::plain(typed).contains(Mark));
}

void tst_Stress::usageNotes()
{
    const Lexicon &lexicon = Lexicon::instance();
    for (const char16_t *form : { u"сноха", u"невестка", u"сватья", u"сваха", u"тётя", u"тётка",
             u"свояк", u"двоюродный дед", u"двоюродный дедушка", u"золовка" }) {
        const Lexicon::Entry *e = lexicon.find(QString::fromUtf16(form));
        QVERIFY(e);
        QVERIFY2(e->usage.startsWith(u"Употребление: "), qPrintable(e->form));
        QVERIFY2(!e->usageSource.isEmpty(), qPrintable(e->form));
    }
    for (const char16_t *name : { u"Ушаков", u"Даль", u"Ожегов", u"«Свойство (родство)»" })
        QVERIFY(lexicon.find(u"сноха")->usageSource.contains(QString::fromUtf16(name)));
    QVERIFY(lexicon.find(u"отец")->usage.isEmpty());
    // A usage note without its sources is refused.
    QVERIFY_THROWS_EXCEPTION(
        std::runtime_error, Lexicon::fromData("сноха\t\tf\tснохи\tx\t\tsrc\tУпотребление: …\t\n"));
    QVERIFY_THROWS_EXCEPTION(
        std::runtime_error, Lexicon::fromData("сноха\t\tf\tснохи\tx\t\tsrc\tзаметка\tsrc\n"));
    QVERIFY_THROWS_EXCEPTION(
        std::runtime_error, Lexicon::fromData("сноха\tсно́ха́х\tf\tснохи\tx\t\tsrc\n"));
}

// The stressed syllable espeak-ng reads in a word: its phonemes mark the
// stressed syllable with ' before it, so the vowels before the mark count.
static int espeakStress(const QString &espeak, const QString &word)
{
    QProcess p;
    p.start(espeak,
        { QStringLiteral("-v"), QStringLiteral("ru"), QStringLiteral("-x"), QStringLiteral("-q"),
            word });
    if (!p.waitForFinished(10000))
        return -2;
    // "@-" is the short vowel espeak-ng puts between two consonants (пр),
    // not a syllable of the word.
    const QString phonemes
        = QString::fromUtf8(p.readAllStandardOutput()).trimmed().remove(QStringLiteral("@-"));
    const qsizetype mark = phonemes.indexOf(u'\'');
    if (mark < 0)
        return -1;
    int vowels = 0;
    for (QChar c : QStringView(phonemes).first(mark))
        vowels += QStringView(u"aAVeEiIyou@8").contains(c) ? 1 : 0;
    return vowels;
}

void tst_Stress::espeakAgrees()
{
    const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (espeak.isEmpty())
        QSKIP("espeak-ng is not installed");
    // Words whose stress espeak-ng reads otherwise than the dictionaries:
    // it stresses неполно́родный, the dictionaries give -ро́дный as in
    // благоро́дный; genitives it reads as the plural (се́стры, жёны, сно́хи) or
    // with the stress moved (едино́кровной, единоу́тробного). The speak buttons
    // say only the dictionary forms.
    const QStringList known { QStringLiteral("сестры́"), QStringLiteral("жены́"),
        QStringLiteral("пра́внучки"), QStringLiteral("снохи́"), QStringLiteral("своя́ченицы"),
        QStringLiteral("единокро́вной"), QStringLiteral("единоутро́бного"),
        QStringLiteral("неполноро́дный"), QStringLiteral("неполноро́дного"),
        QStringLiteral("неполноро́дная"), QStringLiteral("неполноро́дной") };
    QStringList differing;
    for (const Lexicon::Entry &e : Lexicon::instance().entries()) {
        const QString forms = e.stressed + u' ' + e.stressedGenitive;
        for (QStringView word : QStringView(forms).split(u' ', Qt::SkipEmptyParts)) {
            const int ours = stressedVowel(word);
            // Words of one syllable carry no stress to compare.
            if (ours < 0 || (!word.contains(Mark) && !word.contains(u'ё')))
                continue;
            const int theirs = espeakStress(espeak, Lexicon::plain(word.toString()));
            if (theirs != ours && !differing.contains(word.toString()))
                differing << word.toString();
        }
    }
    qInfo().noquote() << "espeak-ng differs on:" << differing.join(QStringLiteral(", "));
    QCOMPARE(differing, known);
}

QTEST_GUILESS_MAIN(tst_Stress)
#include "tst_stress.moc"
