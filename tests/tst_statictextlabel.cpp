#include "widgets/fontsubstitutes.h"
#include "widgets/statictextlabel.h"
#include "widgets/stressstyle.h"

#include <QTest>

namespace {

// A label of each kind side by side on one page, same text, font and size;
// the plain label draws through the style that puts stress marks over their
// vowels.
struct Pair : QWidget {
    Pair()
        : plain(new QLabel(this))
        , cached(new StaticTextLabel(this))
    {
        setAutoFillBackground(true);
        setFont(classicWindowFont());
        resize(500, 160);
        plain->setStyle(StressStyle::instance());
        plain->setWordWrap(true);
        plain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        plain->setGeometry(0, 0, 215, 140);
        cached->setGeometry(250, 0, 215, 140);
    }
    void setText(const QString &text)
    {
        plain->setText(text);
        cached->setText(text);
    }
    // Both labels painted the same, and painted something where they have a
    // text.
    bool samePixels()
    {
        const QImage a = plain->grab().toImage();
        const QImage b = cached->grab().toImage();
        const QImage blank = QLabel(this).grab().toImage().scaled(a.size());
        return a == b && (plain->text().isEmpty() || a != blank);
    }
    QLabel *plain;
    StaticTextLabel *cached;
};

} // namespace

class TestStaticTextLabel : public QObject {
    Q_OBJECT
private slots:
    void paintsAsALabel_data();
    void paintsAsALabel();
    void followsFontAndWidth();
    void keepsTheTextForAccessibility();
};

void TestStaticTextLabel::paintsAsALabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("two lines") << QStringLiteral("21 — отец жены 3\n3 — муж дочери 21");
    QTest::newRow("wrapped") << QStringLiteral(
        "13 — муж правнучки 1, которого здесь называют длинной цепочкой слов");
    QTest::newRow("English lines") << QStringLiteral(
        "21 — отец жены 3\n21 is 3's wife's father\n3 — муж дочери 21\n3 is 21's daughter's "
        "husband");
    QTest::newRow("stress marks") << QStringLiteral("3 — де\u0301верь 8\n8 — золо\u0301вка 3");
    QTest::newRow("blank line") << QStringLiteral("a\n\nb");
}

// The label lays its text out once, but what it paints is what a word-wrapped
// QLabel paints, line breaks, wrapping and stress marks included.
void TestStaticTextLabel::paintsAsALabel()
{
    QFETCH(QString, text);
    Pair pair;
    pair.setText(text);
    QVERIFY(pair.samePixels());
    // Painting from the stored layout again gives the same.
    QVERIFY(pair.samePixels());
}

// Stored layouts belong to one font and width; a change lays the text out anew.
void TestStaticTextLabel::followsFontAndWidth()
{
    Pair pair;
    const QString text = QStringLiteral("внучатый племянник — сын племянника, внук брата");
    pair.setText(text);
    QVERIFY(pair.samePixels());

    QFont big = pair.font();
    big.setPointSize(big.pointSize() + 4);
    pair.plain->setFont(big);
    pair.cached->setFont(big);
    QVERIFY(pair.samePixels());

    pair.plain->resize(120, 140);
    pair.cached->resize(120, 140);
    QVERIFY(pair.samePixels());

    // Back to a text laid out before the changes.
    pair.setText(QStringLiteral("x"));
    pair.setText(text);
    QVERIFY(pair.samePixels());
}

void TestStaticTextLabel::keepsTheTextForAccessibility()
{
    StaticTextLabel label;
    label.setText(QStringLiteral("21 — отец жены 3"));
    QCOMPARE(label.text(), QStringLiteral("21 — отец жены 3"));
    QVERIFY(qobject_cast<QLabel *>(&label));
}

QTEST_MAIN(TestStaticTextLabel)
#include "tst_statictextlabel.moc"
