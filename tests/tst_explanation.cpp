#include "app/form1.h"
#include "family/kinshiptable.h"
#include "kinship/lexicon.h"
#include "tests/support/testmain.h"
#include "tests/support/windowdriver.h"
#include "widgets/kinshipgrid.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTabWidget>
#include <QTest>

// The explanation beside the terms of the relations page: the pair the
// labels show, both ways, in plain words; an English line under each where
// the system's language is not Russian; the terms and the chains' words with
// their stress, which the window's fonts draw over the vowel. CTest runs this
// program once with a Russian and once with an English locale.
class TestExplanation : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(form.open()); }
    void cleanup() { form.close(); }

    void explainsThePairTheLabelsShow_data();
    void explainsThePairTheLabelsShow();
    void keepsItsTextUntilTheLabelsChange();
    void explainsTheFamilyAfterAGridEdit();
    void fitsItsPlace();
    void showsTheStressAndTellsTheWords();
    void stressMarksSitOverTheVowel_data();
    void stressMarksSitOverTheVowel();

private:
    static bool english() { return QLocale::system().language() != QLocale::Russian; }
    // The label's text for the two directions, each with its English line
    // where one is shown.
    static QString expected(const QStringList &russian, const QStringList &english)
    {
        QStringList lines;
        for (qsizetype i = 0; i < russian.size(); ++i) {
            lines << russian[i];
            if (TestExplanation::english())
                lines << english[i];
        }
        return lines.join(u'\n');
    }
    // The words the label shows, its stress marks aside.
    QString shown() const { return Lexicon::plain(form.child<QLabel>("PairExplanation")->text()); }
    void hover(int reference, int person)
    {
        form.clickPicture(WindowDriver::head(reference));
        form.movePicture(WindowDriver::head(person) + QPoint(1, 0));
    }

    WindowDriver form;
};

void TestExplanation::explainsThePairTheLabelsShow_data()
{
    QTest::addColumn<int>("reference");
    QTest::addColumn<int>("person");
    QTest::addColumn<QStringList>("russian");
    QTest::addColumn<QStringList>("english");

    QTest::newRow("3 -> 21, тесть")
        << 3 << 21 << QStringList { "3 — муж дочери 21", "21 — отец жены 3" }
        << QStringList { "3 is 21's daughter's husband", "21 is 3's wife's father" };
    QTest::newRow("21 -> 3, the other way")
        << 21 << 3 << QStringList { "21 — отец жены 3", "3 — муж дочери 21" }
        << QStringList { "21 is 3's wife's father", "3 is 21's daughter's husband" };
    QTest::newRow("3 -> 8, blood") << 3 << 8 << QStringList { "3 — отец 8", "8 — дочь 3" }
                                   << QStringList { "3 is 8's father", "8 is 3's daughter" };
    // A pair with no term still has its shortest chain.
    QTest::newRow("1 -> 13, no term")
        << 1 << 13 << QStringList { "1 — прадед жены 13", "13 — муж правнучки 1" }
        << QStringList { "1 is 13's wife's great-grandfather",
               "13 is 1's great-granddaughter's husband" };
}

void TestExplanation::explainsThePairTheLabelsShow()
{
    QFETCH(int, reference);
    QFETCH(int, person);
    QFETCH(QStringList, russian);
    QFETCH(QStringList, english);

    // At start: the first couple, as the labels show them.
    QCOMPARE(
        shown(), expected({ "1 — муж 2", "2 — жена 1" }, { "1 is 2's husband", "2 is 1's wife" }));
    hover(reference, person);
    QCOMPARE(form->relations().FromPerson(), reference);
    QCOMPARE(form->relations().ToPerson(), person);
    QCOMPARE(shown(), expected(russian, english));
}

void TestExplanation::keepsItsTextUntilTheLabelsChange()
{
    hover(3, 21);
    const QString explained = shown();
    // Within the box, over a gap, off the picture, on another page and back:
    // the labels keep their pair, so does the explanation.
    form.movePicture(WindowDriver::head(21) + QPoint(3, 2));
    QCOMPARE(shown(), explained);
    form.movePicture(QPoint(2, 2));
    QCOMPARE(shown(), explained);
    form.parkPointer();
    QCOMPARE(shown(), explained);
    form.showPage(2);
    form.showPage(0);
    QCOMPARE(shown(), explained);
    // The same person as reference and hovered: no explanation.
    hover(4, 4);
    QCOMPARE(shown(), QString());
}

void TestExplanation::explainsTheFamilyAfterAGridEdit()
{
    // Cut 3's term for 8 on the grid: the labels show the edit, the
    // explanation still explains the family.
    form.showPage(2);
    auto *grid = form.child<KinshipGrid>("RodGrid");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(3, 8).center());
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ShiftModifier);
    QVERIFY(form->table().term(3, 8).isEmpty());
    form.showPage(0);
    hover(3, 8);
    QCOMPARE(form.child<QLabel>("NameFrom")->text(), QString());
    QCOMPARE(shown(),
        expected({ "3 — отец 8", "8 — дочь 3" }, { "3 is 8's father", "8 is 3's daughter" }));
}

void TestExplanation::fitsItsPlace()
{
    // Between NameTo and the legend, whatever pair it explains.
    auto *label = form.child<QLabel>("PairExplanation");
    QCOMPARE(label->geometry(), QRect(560, 190, 215, 140));
    QCOMPARE(label->accessibleName(), "Объяснение");
    int tallest = 0;
    for (int a = 1; a <= KinshipTable::Size; ++a)
        for (int b = 1; b <= KinshipTable::Size; ++b) {
            if (a == b)
                continue;
            hover(a, b);
            tallest = qMax(tallest, label->heightForWidth(label->width()));
            // The first page's own labels show the stored table as it is.
            QVERIFY(!form.child<QLabel>("NameFrom")->text().contains(Lexicon::StressMark));
            QVERIFY(!form.child<QLabel>("NameTo")->text().contains(Lexicon::StressMark));
        }
    QVERIFY2(tallest <= label->height(), qPrintable(QString::number(tallest)));
}

void TestExplanation::showsTheStressAndTellsTheWords()
{
    hover(3, 21);
    auto *label = form.child<QLabel>("PairExplanation");
    const QString text = label->text();
    QVERIFY2(text.startsWith(QStringLiteral("3 — муж до́чери 21\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\n21 — оте́ц жены́ 3")), qPrintable(text));
    // Nothing a screen reader is given carries a mark.
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(label);
    QVERIFY(a);
    for (QAccessible::Text t : { QAccessible::Name, QAccessible::Description, QAccessible::Value })
        QVERIFY2(!a->text(t).contains(Lexicon::StressMark), qPrintable(a->text(t)));
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Объяснение"));
    // The explanation itself is the label's description, in bare words.
    QCOMPARE(a->text(QAccessible::Description), Lexicon::plain(text));
    QVERIFY(a->text(QAccessible::Description).startsWith(QStringLiteral("3 — муж дочери 21\n")));
    hover(3, 8);
    QCOMPARE(a->text(QAccessible::Description), Lexicon::plain(label->text()));
}

namespace {

void setShownText(QWidget *w, const QString &text)
{
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
}

// The pixels where two grabs of a control differ.
QList<QPoint> changed(const QImage &a, const QImage &b)
{
    QList<QPoint> points;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 60)
                points << QPoint(x, y);
    return points;
}

QRect bounds(const QList<QPoint> &points)
{
    QRect r;
    for (const QPoint &p : points)
        r |= QRect(p, QSize(1, 1));
    return r;
}

} // namespace

void TestExplanation::stressMarksSitOverTheVowel_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<QString>("word");
    // The controls that show stressed terms, each in its own font, and an
    // answer button in the colours of a right answer. Words of letters no
    // taller than the x-height, so the mark is the only ink above it.
    const QString right
        = QStringLiteral("QPushButton { background-color: #00a000; color: white; }");
    const std::pair<const char *, QString> controls[]
        = { { "PairExplanation", QString() }, { "Forward", QString() }, { "Meanings", QString() },
              { "Answer1", QString() }, { "Answer2", right }, { "Verdict", QString() } };
    for (const auto &[control, styleSheet] : controls)
        for (const char16_t *word : { u"золо́вка", u"де́верь", u"своя́ченица", u"сноха́", u"о́тчим" })
            QTest::addRow("%s%s %s", control, styleSheet.isEmpty() ? "" : " coloured",
                qPrintable(Lexicon::plain(QString::fromUtf16(word))))
                << QString::fromLatin1(control) << styleSheet << QString::fromUtf16(word);
}

// Grabs of the real controls, with the word bare and with its mark: the mark
// draws as an accent just over its vowel, above the letters, and takes no
// room of its own. A font without the mark would draw a box, and a mark
// placed apart lands beside the letter or far above it: either moves pixels
// outside that place or widens the word.
void TestExplanation::stressMarksSitOverTheVowel()
{
    QFETCH(QString, control);
    QFETCH(QString, styleSheet);
    QFETCH(QString, word);
    QWidget *w = form.child<QWidget>(control);
    auto *tabs = form.child<QTabWidget>("PageControl1");
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(w))
            form.showPage(i);
    w->setStyleSheet(styleSheet);
    const QString plain = Lexicon::plain(word);
    const QFontMetricsF metrics(w->font());
    QCOMPARE(metrics.horizontalAdvance(word), metrics.horizontalAdvance(plain));

    setShownText(w, QString());
    const QImage empty = w->grab().toImage();
    setShownText(w, plain);
    const QImage bare = w->grab().toImage();
    setShownText(w, word);
    const QImage marked = w->grab().toImage();
    w->setStyleSheet(QString());

    const QRect ink = bounds(changed(empty, bare));
    QVERIFY(!ink.isEmpty());
    const QList<QPoint> accent = changed(bare, marked);
    const QString where = QStringLiteral("%1 in %2 %3px, the word's ink %4,%5 %6x%7, the mark's %8")
                              .arg(word, w->font().family())
                              .arg(w->font().pixelSize())
                              .arg(ink.x())
                              .arg(ink.y())
                              .arg(ink.width())
                              .arg(ink.height());
    QVERIFY2(accent.size() >= 2, qPrintable(where.arg(QStringLiteral("nowhere"))));
    const QRect mark = bounds(accent);
    const QString at = where.arg(QStringLiteral("%1,%2 %3x%4")
                                     .arg(mark.x())
                                     .arg(mark.y())
                                     .arg(mark.width())
                                     .arg(mark.height()));
    // Over the vowel: within its advance, a pixel or two of slant aside.
    const qsizetype vowel = word.indexOf(Lexicon::StressMark) - 1;
    const qreal vowelLeft = ink.left() + metrics.horizontalAdvance(plain.left(vowel));
    const qreal vowelRight = ink.left() + metrics.horizontalAdvance(plain.left(vowel + 1));
    QVERIFY2(mark.left() >= vowelLeft - 3 && mark.right() <= vowelRight + 3, qPrintable(at));
    // Above the letters, and close above them.
    const int gap = qMax(3, qRound(metrics.xHeight() / 2));
    QVERIFY2(mark.bottom() < ink.top() && mark.bottom() >= ink.top() - gap, qPrintable(at));
}

VETVITSA_WINDOW_TEST_MAIN(TestExplanation)
#include "tst_explanation.moc"
