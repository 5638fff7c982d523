#include "app/form1.h"
#include "pages/familypage.h"
#include "tests/support/findcontrol.h"
#include "tests/support/testmain.h"
#include "widgets/familytreeview.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// The page driven through its own controls: buttons, clicks and moves over
// the drawn tree, keys.
class Driver {
public:
    explicit Driver(FamilyPage &page)
        : page(page)
    {
    }

    template <typename T = QWidget> T *child(const char *name) const
    {
        return findControl<T>(&page, QString::fromLatin1(name));
    }
    void press(const char *button) const
    {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
    void choose(int person) const
    {
        const QPoint at = page.tree()->pointOf(person);
        QVERIFY2(at.x() >= 0, "the person is not drawn");
        QTest::mouseClick(page.tree(), Qt::LeftButton, {}, at);
    }
    // The move goes through the window, so the box is scrolled into view; a
    // move to the same place as the last is dropped, so it starts off the boxes.
    void hover(int person) const
    {
        const QPoint at = page.tree()->pointOf(person);
        child<QScrollArea>("treeScroll")->ensureVisible(at.x(), at.y(), 80, 40);
        QTest::mouseMove(page.tree(), at - QPoint(0, int(FamilyLayout::BoxHeight)));
        QTest::mouseMove(page.tree(), at);
    }
    QString text(const char *label) const { return child<QLabel>(label)->text(); }
    // Chooses the reference, moves over the other person and checks both
    // labels and the colour of the frame.
    void showsPair(int reference, int hovered, const QString &term, const QString &back,
        const QString &colour) const
    {
        choose(reference);
        hover(hovered);
        QCOMPARE(page.family().hovered(), hovered);
        QCOMPARE(text("termLabel"), term);
        QCOMPARE(text("backLabel"), back);
        const QString style = child<QLabel>("termLabel")->styleSheet();
        QVERIFY2(style.contains(colour), qPrintable(style));
    }
    void name(const QString &name) const
    {
        QLineEdit *edit = child<QLineEdit>("nameEdit");
        edit->setFocus();
        // QTest types only Latin letters; the Return is a real key.
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    FamilyPage &page;
};

class TestFamilyPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void inLawsBothWays_data();
    void inLawsBothWays();
    void stepAndHalfBothWays_data();
    void stepAndHalfBothWays();
    void namesShowInTreeAndExplanation();
    void undoByKey();
    void removalAsksNamingTheCutOff();
    void listFiltersAndCopies();
    void exampleFileNamesItsFamily_data();
    void exampleFileNamesItsFamily();
    void savedFileOpensAgain();
    void badFilesKeepTheFamily_data();
    void badFilesKeepTheFamily();
    void windowOpensAFileOnThePage();

private:
    // A wife's family by marriage, ten persons built with clicks.
    void buildWedding();
    // A mother's second marriage and her new husband's, built with clicks.
    void buildRemarriage();

    std::unique_ptr<FamilyPage> page;
    std::unique_ptr<Driver> d;
};

void TestFamilyPage::init()
{
    page = std::make_unique<FamilyPage>();
    page->resize(1000, 700);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    d = std::make_unique<Driver>(*page);
}

void TestFamilyPage::cleanup()
{
    d.reset();
    page.reset();
}

// 0 Я (a woman), 1 муж, 2 свёкор, 3 свекровь, 4 деверь, 5 золовка, 6 отец,
// 7 мать, 8 сын, 9 жена деверя.
void TestFamilyPage::buildWedding()
{
    QComboBox *sex = d->child<QComboBox>("sexBox");
    sex->setFocus();
    QTest::keyClick(sex, Qt::Key_Down); // женский
    QCOMPARE(page->family().graph().sex(0), FamilyGraph::Sex::Female);
    d->press("spouseButton");
    d->choose(1);
    d->press("fatherButton");
    d->press("motherButton");
    d->press("brotherButton");
    d->press("sisterButton");
    d->choose(0);
    d->press("fatherButton");
    d->press("motherButton");
    d->press("sonButton");
    d->choose(4);
    d->press("spouseButton");
    d->choose(0);
    QCOMPARE(page->family().count(), 10);
}

void TestFamilyPage::inLawsBothWays_data()
{
    QTest::addColumn<int>("reference");
    QTest::addColumn<int>("hovered");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("back");
    QTest::newRow("свёкор") << 0 << 2 << "свёкор — свёкор для меня"
                            << "Я — сноха для свёкра";
    QTest::newRow("свекровь") << 0 << 3 << "свекровь — свекровь для меня"
                              << "Я — сноха для свекрови";
    QTest::newRow("деверь") << 0 << 4 << "деверь — деверь для меня"
                            << "Я — невестка для деверя";
    QTest::newRow("золовка") << 0 << 5 << "золовка — золовка для меня"
                             << "Я — невестка для золовки";
    QTest::newRow("сват") << 6 << 2 << "свёкор — сват для отца"
                          << "отец — сват для свёкра";
    QTest::newRow("сватья") << 2 << 7 << "мать — сватья для свёкра"
                            << "свёкор — сват для матери";
    QTest::newRow("внук") << 3 << 8 << "сын — внук для свекрови"
                          << "свекровь — бабушка для сына";
}

void TestFamilyPage::inLawsBothWays()
{
    QFETCH(int, reference);
    QFETCH(int, hovered);
    QFETCH(QString, term);
    QFETCH(QString, back);
    buildWedding();
    // Blood terms are framed red, terms by marriage blue.
    d->showsPair(reference, hovered, term, back, term.contains("внук") ? "#ff0000" : "#0000ff");
    QVERIFY(!d->text("explanationLabel").isEmpty());
}

// 0 Миша, 1 отец, 2 мать, 3 Олег (her second husband), 4 Коля (their
// son), 5 Олег's other wife, 6 Паша (their son).
void TestFamilyPage::buildRemarriage()
{
    d->name("Миша");
    d->press("fatherButton");
    d->press("motherButton");
    d->choose(2);
    d->press("spouseButton");
    d->choose(3);
    d->name("Олег");
    d->press("sonButton");
    d->press("spouseButton");
    d->choose(4);
    d->name("Коля");
    d->choose(5);
    d->press("sonButton");
    d->choose(6);
    d->name("Паша");
    QCOMPARE(page->family().count(), 7);
}

void TestFamilyPage::stepAndHalfBothWays_data()
{
    QTest::addColumn<int>("reference");
    QTest::addColumn<int>("hovered");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("explanation");
    QTest::newRow("отчим") << 0 << 3 << "«Олег» — отчим для «Миша»"
                           << "«Миша» — пасынок для «Олег»"
                           << "#0000ff"
                           << "«Олег» — муж матери «Миша»\n«Миша» — сын жены «Олег»";
    QTest::newRow("единоутробный") << 0 << 4 << "«Коля» — единоутробный брат для «Миша»"
                                   << "«Миша» — единоутробный брат для «Коля»"
                                   << "#ff0000"
                                   << "«Коля» — сын матери «Миша»\n«Миша» — сын матери «Коля»";
    QTest::newRow("сводный") << 0 << 6 << "«Паша» — сводный брат для «Миша»"
                             << "«Миша» — сводный брат для «Паша»"
                             << "#0000ff"
                             << "«Паша» — сын мужа матери «Миша»\n«Миша» — сын жены отца «Паша»";
    QTest::newRow("единокровный") << 4 << 6 << "«Паша» — единокровный брат для «Коля»"
                                  << "«Коля» — единокровный брат для «Паша»"
                                  << "#ff0000"
                                  << "«Паша» — сын отца «Коля»\n«Коля» — сын отца «Паша»";
}

void TestFamilyPage::stepAndHalfBothWays()
{
    QFETCH(int, reference);
    QFETCH(int, hovered);
    QFETCH(QString, term);
    QFETCH(QString, back);
    QFETCH(QString, colour);
    QFETCH(QString, explanation);
    buildRemarriage();
    d->showsPair(reference, hovered, term, back, colour);
    QCOMPARE(d->text("explanationLabel"), explanation);
}

void TestFamilyPage::namesShowInTreeAndExplanation()
{
    buildWedding();
    d->choose(2);
    d->name("Пётр Иванович");
    d->choose(0);
    d->name("Мария");
    d->hover(2);
    // Names the user gave stand in quotes as given; the program's own labels
    // are declined.
    QCOMPARE(d->text("termLabel"), "«Пётр Иванович» — свёкор для «Мария»");
    QCOMPARE(d->text("explanationLabel"),
        "«Пётр Иванович» — отец мужа «Мария»\n«Мария» — жена сына «Пётр Иванович»");
    // An unnamed person is still known by the term to "Я".
    d->hover(3);
    QCOMPARE(d->text("backLabel"), "«Мария» — сноха для свекрови");
    QCOMPARE(
        d->text("explanationLabel"), "свекровь — мать мужа «Мария»\n«Мария» — жена сына свекрови");
    // A new name reaches the explanation of a pair shown before.
    d->choose(2);
    d->name("Пётр");
    d->choose(0);
    d->hover(2);
    QCOMPARE(d->text("explanationLabel").section(u'\n', 0, 0), "«Пётр» — отец мужа «Мария»");
}

void TestFamilyPage::undoByKey()
{
    d->press("fatherButton");
    d->press("brotherButton");
    QCOMPARE(page->family().count(), 4);
    QVERIFY(d->child<QPushButton>("undoButton")->isEnabled());
    QTest::keyClick(page->tree(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(page->family().count(), 2);
    QTest::keyClick(page->tree(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(page->family().count(), 1);
    QVERIFY(!d->child<QPushButton>("undoButton")->isEnabled());
    // Nothing left to undo: the key does nothing.
    QTest::keyClick(page->tree(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(page->family().count(), 1);
}

void TestFamilyPage::removalAsksNamingTheCutOff()
{
    buildWedding();
    QString asked;
    bool answer = false;
    page->confirm = [&](const QString &question) {
        asked = question;
        return answer;
    };
    d->choose(1); // the husband holds his family to "Я"
    d->press("removeButton");
    QVERIFY2(asked.contains("свёкор") && asked.contains("золовка"), qPrintable(asked));
    QCOMPARE(page->family().count(), 10);
    answer = true;
    d->press("removeButton");
    QCOMPARE(page->family().count(), 9);
    // "Я" cannot be removed.
    d->choose(0);
    QVERIFY(!d->child<QPushButton>("removeButton")->isEnabled());
}

void TestFamilyPage::listFiltersAndCopies()
{
    buildWedding();
    d->choose(2);
    d->name("Пётр Петрович Длиннофамильный-Двойной");
    d->choose(0);
    QTableWidget *table = d->child<QTableWidget>("relativesTable");
    QCOMPARE(table->rowCount(), 9);
    // Every column is as wide as its longest text.
    const QFontMetrics metrics(table->font());
    for (int c = 0; c < table->columnCount(); ++c)
        for (int r = 0; r < table->rowCount(); ++r)
            QVERIFY2(table->columnWidth(c) >= metrics.horizontalAdvance(table->item(r, c)->text()),
                qPrintable(table->item(r, c)->text()));
    d->child<QLineEdit>("filterEdit")->setText("свек");
    QCOMPARE(table->rowCount(), 1);
    table->selectRow(0);
    QCOMPARE(page->copyRows(), "свекровь\tсвекровь\tсноха\t2\tсвойство\n");
}

void TestFamilyPage::exampleFileNamesItsFamily_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("hovered");
    QTest::addColumn<QString>("term");
    // The file's family F0001: Allen Carl Warner and Rita Marie Garner, their
    // children Sarah Suzanne and James Jeffrey.
    QTest::newRow("father") << "I0001"
                            << "I0005"
                            << "отец";
    QTest::newRow("mother") << "I0001"
                            << "I0006"
                            << "мать";
    QTest::newRow("brother") << "I0001"
                             << "I0002"
                             << "брат";
    QTest::newRow("wife") << "I0005"
                          << "I0006"
                          << "жена";
    QTest::newRow("son") << "I0006"
                         << "I0002"
                         << "сын";
}

void TestFamilyPage::exampleFileNamesItsFamily()
{
    QFETCH(QString, reference);
    QFETCH(QString, hovered);
    QFETCH(QString, term);
    QVERIFY2(page->openFile(QStringLiteral(GEDCOM_DATA "/gramps-example.ged")),
        qPrintable(page->message()));
    const GedcomFamily &f = page->family().family();
    QVERIFY(f.count() > 2000);
    // A family this big shows the neighbourhood of the chosen person.
    QVERIFY(page->tree()->layout().limited());
    QVERIFY(page->message().contains("не дальше"));
    page->chooseReference(f.person(reference));
    d->hover(f.person(hovered));
    QVERIFY2(d->text("termLabel").contains(QStringLiteral("— %1 для").arg(term)),
        qPrintable(d->text("termLabel")));
}

void TestFamilyPage::savedFileOpensAgain()
{
    buildWedding();
    d->choose(2);
    d->name("Пётр");
    QTemporaryDir dir;
    const QString path = dir.filePath("семья.ged");
    QVERIFY(page->saveFile(path));
    FamilyPage other;
    QVERIFY2(other.openFile(path), qPrintable(other.message()));
    QCOMPARE(other.family().count(), 10);
    QCOMPARE(other.family().label(2), "Пётр");
    QCOMPARE(other.family().pair(2, 0).term, "свёкор");
}

void TestFamilyPage::badFilesKeepTheFamily_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("junk") << QByteArray("\x01\x02\xff\xfe junk\n", 10) << "Строка 1";
    QTest::newRow("empty") << QByteArray() << "не открыт";
    QTest::newRow("no persons") << QByteArray("0 HEAD\n1 CHAR UTF-8\n0 TRLR\n")
                                << "нет ни одного человека";
}

void TestFamilyPage::badFilesKeepTheFamily()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    d->press("spouseButton");
    QTemporaryDir dir;
    QFile file(dir.filePath("bad.ged"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QVERIFY(!page->openFile(file.fileName()));
    QVERIFY2(page->message().contains(message), qPrintable(page->message()));
    QCOMPARE(page->family().count(), 2);
    QVERIFY(!page->openFile(dir.filePath("missing.ged")));
    QCOMPARE(page->family().count(), 2);
}

void TestFamilyPage::windowOpensAFileOnThePage()
{
    TForm1 form;
    auto *tabs = form.findChild<QTabWidget *>("PageControl1");
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(form.openFamilyFile(QStringLiteral(GEDCOM_DATA "/family-551.ged")));
    auto *own = form.findChild<FamilyPage *>("FamilyTab");
    QCOMPARE(tabs->currentWidget(), own);
    QCOMPARE(tabs->tabText(tabs->currentIndex()), "Моя семья");
    QVERIFY(own->family().count() > 1);
}

VETVITSA_WINDOW_TEST_MAIN(TestFamilyPage)
#include "tst_familypage.moc"
