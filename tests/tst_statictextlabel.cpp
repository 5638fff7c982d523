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
        // Shown, so that a grab paints the labels as they are: a grab of a
        // hidden widget sends it a resize first, which would draw anew.
        show();
        exposed = QTest::qWaitForWindowExposed(this);
    }
    void setText(const QString &text)
    {
        plain->setText(text);
        cached->setText(text);
    }
    // Both labels painted the same, and painted something where they have a
    // text. The cached label blends its text once into an image and the image
    // onto the page, which may round a pixel's channel by one.
    bool samePixels()
    {
        const QImage a = plain->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage b = cached->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage blank = QLabel(this).grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (a.size() != b.size() || (!plain->text().isEmpty() && a == blank))
            return false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                if (qAbs(qRed(p) - qRed(q)) > 1 || qAbs(qGreen(p) - qGreen(q)) > 1
                    || qAbs(qBlue(p) - qBlue(q)) > 1)
                    return false;
            }
        return true;
    }
    QLabel *plain;
    StaticTextLabel *cached;
    bool exposed = false;
};

} // namespace

class TestStaticTextLabel : public QObject {
    Q_OBJECT
private slots:
    void paintsAsALabel_data();
    void paintsAsALabel();
    void followsFontColourAndWidth();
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
    QVERIFY(pair.exposed);
    pair.setText(text);
    QVERIFY(pair.samePixels());
    // Painting from the stored layout again gives the same.
    QVERIFY(pair.samePixels());
    // Its lines take the height a label gives them, at its own width and at
    // another.
    for (int width : { 215, 120 })
        QCOMPARE(pair.cached->heightForWidth(width), pair.plain->heightForWidth(width));
}

// A text drawn once belongs to one font, colour and width; a change of any
// draws it anew.
void TestStaticTextLabel::followsFontColourAndWidth()
{
    Pair pair;
    QVERIFY(pair.exposed);
    const QString text = QStringLiteral("внучатый племянник — сын племянника, внук брата");
    pair.setText(text);
    QVERIFY(pair.samePixels());

    QFont big = pair.font();
    big.setPointSize(big.pointSize() + 4);
    pair.plain->setFont(big);
    pair.cached->setFont(big);
    QVERIFY(pair.samePixels());

    QPalette red = pair.palette();
    red.setColor(QPalette::WindowText, Qt::red);
    pair.plain->setPalette(red);
    pair.cached->setPalette(red);
    QVERIFY(pair.samePixels());
    pair.plain->setEnabled(false);
    pair.cached->setEnabled(false);
    QVERIFY(pair.samePixels());

    // A label sized to its text changes height with the text: the text drawn
    // while it was low shows whole once it is high again.
    pair.plain->resize(215, 12);
    pair.cached->resize(215, 12);
    QVERIFY(pair.samePixels());
    pair.plain->resize(215, 140);
    pair.cached->resize(215, 140);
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
