#include "family/kinshiptable.h"
#include "interaction/relations.h"
#include "kinship/lexicon.h"
#include "pages/calculatorpage.h"
#include "widgets/autosizelabel.h"
#include "widgets/markerbar.h"
#include "widgets/speakbutton.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The page "Калькулятор" through its real widgets: chains typed key by key,
// the word buttons, the speaker's sex, terms and their meanings, messages,
// the tree's pairs after an edit of the table, the English line, the terms'
// stress, the speaker buttons, the usage notes and what a screen reader is
// told.
class tst_CalculatorPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typedChainsGiveBothTerms_data();
    void typedChainsGiveBothTerms();
    void theSexChoiceChangesTheAnswer();
    void theChainDecidesTheSex();
    void buttonsBuildTheChain();
    void aTermListsItsMeanings();
    void termsShowTheirStress_data();
    void termsShowTheirStress();
    void speakButtonsBesideTheTerms();
    void usageNotesShown_data();
    void usageNotesShown();
    void wrongInputShowsAMessageAndNoResult_data();
    void wrongInputShowsAMessageAndNoResult();
    void treePairsFollowAGridEdit();
    void englishLineOnlyOutsideRussian();
    void enterDoesNoHarm();
    void fieldsAreNamedAndTold();
    void controlsKeepTheirPlaces();

private:
    // The words a label shows, its stress marks aside.
    QString text(const char *name) const { return Lexicon::plain(shown(name)); }
    QString shown(const char *name) const
    {
        return page->findChild<QLabel *>(QLatin1String(name))->text();
    }
    // Key by key, as a Russian keyboard types: QTest::keyClicks takes only
    // Latin-1 letters.
    void type(const QString &chain)
    {
        edit->clear();
        for (QChar c : chain)
            QTest::sendKeyEvent(QTest::Click, edit, c == u' ' ? Qt::Key_Space : Qt::Key_unknown,
                QString(c), Qt::NoModifier);
    }
    template <typename T = QPushButton> T *child(const char *name) const
    {
        return page->findChild<T *>(QLatin1String(name));
    }

    KinshipTable table;
    CalculatorPage *page = nullptr;
    QLineEdit *edit = nullptr;
};

void tst_CalculatorPage::init()
{
    table = KinshipTable::initial();
    page = new CalculatorPage;
    page->setTable(&table);
    page->setLanguage(QLocale(QLocale::Russian));
    page->resize(775, 480);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    edit = child<QLineEdit>("ChainEdit");
    QVERIFY(edit);
    edit->setFocus();
}

void tst_CalculatorPage::cleanup()
{
    delete page;
    page = nullptr;
}

void tst_CalculatorPage::typedChainsGiveBothTerms_data()
{
    QTest::addColumn<QString>("chain");
    QTest::addColumn<QString>("forward");
    QTest::addColumn<QString>("backward");
    QTest::addColumn<QColor>("color");
    const QColor blood = Relations::Blood, marriage = Relations::Marriage;
    QTest::newRow("свояк") << "муж сестры жены"
                           << "свояк"
                           << "свояк" << marriage;
    QTest::newRow("сват") << "отец жены сына"
                          << "сват"
                          << "сват" << marriage;
    QTest::newRow("троюродный брат") << "сын двоюродного брата отца"
                                     << "троюродный брат"
                                     << "троюродный брат" << blood;
    QTest::newRow("capitals and blanks") << "  Дочь  СЕСТРЫ матери "
                                         << "двоюродная сестра"
                                         << "двоюродный брат" << blood;
    QTest::newRow("тетя with е") << "тетя"
                                 << "тётя"
                                 << "племянник" << blood;
    // Typed with stress marks, or with е for ё, the words are the same.
    QTest::newRow("marks typed") << "сы́н двою́родного бра́та отца́"
                                 << "троюродный брат"
                                 << "троюродный брат" << blood;
    QTest::newRow("ё and a mark typed") << "СЫ́Н тёти"
                                        << "двоюродный брат"
                                        << "двоюродный брат" << blood;
    QTest::newRow("е for ё") << "сын тети"
                             << "двоюродный брат"
                             << "двоюродный брат" << blood;
    // The engine calls a woman her husband's mother's сноха; the usage note
    // says that many say невестка.
    QTest::newRow("свекровь") << "мать мужа"
                              << "свекровь"
                              << "сноха" << marriage;
    QTest::newRow("no term") << "муж правнучки"
                             << "нет определения"
                             << "нет определения" << QColor(Relations::NoTerm);
}

void tst_CalculatorPage::typedChainsGiveBothTerms()
{
    QFETCH(QString, chain);
    type(chain);
    QTEST(text("Forward"), "forward");
    QTEST(text("Backward"), "backward");
    QTEST(child<MarkerBar>("ForwardColor")->color(), "color");
    QTEST(child<MarkerBar>("BackwardColor")->color(), "color");
    QVERIFY(child<MarkerBar>("ForwardColor")->isVisible());
    QCOMPARE(text("Message"), QString());
    QVERIFY(text("Explanation").startsWith(u"Он — ") || text("Explanation").startsWith(u"Она — "));
}

void tst_CalculatorPage::theSexChoiceChangesTheAnswer()
{
    type(QStringLiteral("сестра"));
    QCOMPARE(text("Backward"), QStringLiteral("брат"));
    QTest::mouseClick(child<QRadioButton>("Woman"), Qt::LeftButton);
    QCOMPARE(text("Backward"), QStringLiteral("сестра"));
    // The choice stays for the next chain.
    type(QStringLiteral("сын брата"));
    QCOMPARE(text("Backward"), QStringLiteral("тётя"));
}

void tst_CalculatorPage::theChainDecidesTheSex()
{
    auto *box = child<QGroupBox>("SpeakerBox");
    QTest::mouseClick(child<QRadioButton>("Woman"), Qt::LeftButton);
    type(QStringLiteral("брат жены"));
    QCOMPARE(text("Forward"), QStringLiteral("шурин"));
    QCOMPARE(text("Backward"), QStringLiteral("зять"));
    QVERIFY(child<QRadioButton>("Man")->isChecked());
    QVERIFY(!box->isEnabled());
    QCOMPARE(text("SpeakerNote"), QStringLiteral("По слову «жены» вы — мужчина"));
    // A chain that leaves it open gives the user's own choice back.
    type(QStringLiteral("брат"));
    QVERIFY(child<QRadioButton>("Woman")->isChecked());
    QVERIFY(box->isEnabled());
    QCOMPARE(text("SpeakerNote"), QString());
    QCOMPARE(text("Backward"), QStringLiteral("сестра"));
}

void tst_CalculatorPage::buttonsBuildTheChain()
{
    QTest::mouseClick(child("WordMuzh"), Qt::LeftButton);
    QTest::mouseClick(child("WordSestra"), Qt::LeftButton);
    QTest::mouseClick(child("WordZhena"), Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("муж сестры жены"));
    QCOMPARE(text("Forward"), QStringLiteral("свояк"));
    QTest::mouseClick(child("RemoveWord"), Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("муж сестры"));
    QCOMPARE(text("Forward"), QStringLiteral("зять"));
    type(QStringLiteral("сын двоюродного брата"));
    QTest::mouseClick(child("RemoveWord"), Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("сын"));
    QTest::mouseClick(child("RemoveWord"), Qt::LeftButton);
    QTest::mouseClick(child("RemoveWord"), Qt::LeftButton);
    QCOMPARE(edit->text(), QString());
    QCOMPARE(text("Forward"), QString());
}

void tst_CalculatorPage::aTermListsItsMeanings()
{
    type(QStringLiteral("зять"));
    QVERIFY2(text("Meanings").startsWith(QStringLiteral("зять — муж дочери; муж сестры; ")),
        qPrintable(text("Meanings")));
    QVERIFY(text("TreePairs").startsWith(QStringLiteral("На древе: ")));
    QCOMPARE(text("Forward"), QString());
    QVERIFY(!child<MarkerBar>("ForwardColor")->isVisible());
    type(QStringLiteral("деверь"));
    QCOMPARE(text("Meanings"), QStringLiteral("деверь — брат мужа"));
    // A term typed with its stress mark, or with е for ё, is the same term.
    type(QStringLiteral("де́верь"));
    QCOMPARE(text("Meanings"), QStringLiteral("деверь — брат мужа"));
    type(QStringLiteral("свекор"));
    const QString svekor = text("Meanings");
    QVERIFY2(svekor.startsWith(QStringLiteral("свёкор — отец мужа")), qPrintable(svekor));
    type(QStringLiteral("свёкор"));
    QCOMPARE(text("Meanings"), svekor);
}

void tst_CalculatorPage::termsShowTheirStress_data()
{
    QTest::addColumn<QString>("chain");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("stressed");
    QTest::newRow("forward") << "сестра мужа"
                             << "Forward"
                             << "золо́вка";
    QTest::newRow("backward") << "сестра мужа"
                              << "Backward"
                              << "неве́стка";
    QTest::newRow("two words") << "сын двоюродного брата"
                               << "Forward"
                               << "двою́родный племя́нник";
    QTest::newRow("chain words") << "брат мужа"
                                 << "Explanation"
                                 << "Он — брат моего́ му́жа\nЯ — жена́ его́ бра́та";
    QTest::newRow("meanings") << "деверь"
                              << "Meanings"
                              << "де́верь — брат му́жа";
}

void tst_CalculatorPage::termsShowTheirStress()
{
    QFETCH(QString, chain);
    QFETCH(QString, field);
    QFETCH(QString, stressed);
    type(chain);
    const QByteArray name = field.toLatin1();
    QLabel *label = child<QLabel>(name.constData());
    // The learner sees the marks; a screen reader is given the words.
    QCOMPARE(shown(name.constData()), Lexicon::instance().stressed(Lexicon::plain(stressed)));
    QVERIFY2(label->text().contains(Lexicon::StressMark), qPrintable(label->text()));
    QCOMPARE(label->accessibleName(), Lexicon::plain(label->text()));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(label);
    QVERIFY(!a->text(QAccessible::Name).contains(Lexicon::StressMark));
    QVERIFY(!a->text(QAccessible::Description).contains(Lexicon::StressMark));
}

void tst_CalculatorPage::speakButtonsBesideTheTerms()
{
    auto *forwardSpeak = child<SpeakButton>("ForwardSpeak");
    auto *backwardSpeak = child<SpeakButton>("BackwardSpeak");
    QVERIFY(forwardSpeak && backwardSpeak);
    // Nothing to say without a result.
    QVERIFY(!forwardSpeak->isVisible() && !backwardSpeak->isVisible());
    type(QStringLiteral("сестра жены"));
    for (auto [button, field] :
        { std::pair { forwardSpeak, "Forward" }, std::pair { backwardSpeak, "Backward" } }) {
        QVERIFY(button->isVisible());
        // The word goes to the speech engine without its marks.
        QCOMPARE(button->word(), text(field));
        QVERIFY(!button->accessibleName().contains(Lexicon::StressMark));
        QVERIFY(button->accessibleName().contains(button->word()));
        // Just after the term, within its row and not over the other term.
        QLabel *label = child<QLabel>(field);
        const int textEnd = label->x() + label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY(button->x() >= textEnd);
        QVERIFY(button->x() - textEnd <= 8);
        QVERIFY(button->geometry().right() <= label->geometry().right());
        QVERIFY(
            button->y() >= label->y() && button->geometry().bottom() <= label->geometry().bottom());
    }
    QCOMPARE(forwardSpeak->word(), QStringLiteral("свояченица"));
    QCOMPARE(backwardSpeak->word(), QStringLiteral("зять"));
    // The buttons follow the next answer; with no term there is none to say.
    type(QStringLiteral("брат мужа"));
    QCOMPARE(forwardSpeak->word(), QStringLiteral("деверь"));
    type(QStringLiteral("муж правнучки"));
    QVERIFY(!forwardSpeak->isVisible() && !backwardSpeak->isVisible());
    type(QStringLiteral("шуряк"));
    QVERIFY(!forwardSpeak->isVisible() && !backwardSpeak->isVisible());
}

void tst_CalculatorPage::usageNotesShown_data()
{
    QTest::addColumn<QString>("chain");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("сноха") << "сноха"
                           << QStringList { "Употребление: у Ушакова и Ожегова сноха",
                                  "(Ушаков; Даль; Ожегов; ru.wikipedia «Свойство (родство)»)" };
    QTest::newRow("сноха in a result")
        << "жена сына" << QStringList { "Употребление: у Ушакова и Ожегова" };
    QTest::newRow("сватья")
        << "сватья"
        << QStringList { "Употребление: словари дают «сватья»",
               "(ru.wikipedia «Свойство (родство)»; ru.wiktionary «сват», «сваха»; Ожегов)" };
    QTest::newRow("сватья in a result")
        << "мать жены сына" << QStringList { "Употребление: словари дают «сватья»" };
    QTest::newRow("невестка, the longest")
        << "невестка" << QStringList { "Употребление: у Ушакова и Ожегова невестка" };
    QTest::newRow("отец: none") << "отец" << QStringList {};
    QTest::newRow("шурин: none") << "брат жены" << QStringList {};
}

void tst_CalculatorPage::usageNotesShown()
{
    QFETCH(QString, chain);
    QFETCH(QStringList, expected);
    type(chain);
    const QString meanings = text("Meanings");
    for (const QString &part : expected)
        QVERIFY2(meanings.contains(part), qPrintable(meanings));
    QCOMPARE(meanings.contains(u"Употребление:"), !expected.isEmpty());
    // It fits the label.
    QLabel *label = child<QLabel>("Meanings");
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(meanings));
}

void tst_CalculatorPage::wrongInputShowsAMessageAndNoResult_data()
{
    QTest::addColumn<QString>("chain");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown") << "шуряк"
                             << "«шуряк» — неизвестное слово";
    QTest::newRow("close") << "свояченеца"
                           << "«свояченеца» — неизвестное слово. Вы имели в виду «свояченица»?";
    QTest::newRow("муж мужа") << "муж мужа"
                              << "«муж мужа» — такого родства не бывает";
    QTest::newRow("too long") << QString("брата ").repeated(12).prepend("сын ")
                              << "Цепочка длиннее 12 слов";
}

void tst_CalculatorPage::wrongInputShowsAMessageAndNoResult()
{
    type(QStringLiteral("муж сестры жены")); // a result that must go
    QFETCH(QString, chain);
    type(chain);
    QTEST(text("Message"), "message");
    for (const char *field : { "Forward", "Backward", "Explanation", "TreePairs", "Meanings" })
        QCOMPARE(text(field), QString());
}

void tst_CalculatorPage::treePairsFollowAGridEdit()
{
    type(QStringLiteral("отец жены"));
    QVERIFY(text("TreePairs").contains(QStringLiteral("21 и 3")));
    type(QStringLiteral("тесть"));
    QVERIFY(text("TreePairs").contains(QStringLiteral("21 и 3")));
    QVERIFY(!text("TreePairs").contains(QStringLiteral("1 и 2,")));
    // An edit on the grid while the page is hidden shows when it comes back.
    page->hide();
    table.PasteText({ 1, 2, 1, 2 }, u"тесть");
    page->show();
    QVERIFY(text("TreePairs").startsWith(QStringLiteral("На древе: 1 и 2, ")));
}

void tst_CalculatorPage::englishLineOnlyOutsideRussian()
{
    type(QStringLiteral("отец жены"));
    QVERIFY(!child<QLabel>("English")->isVisible());
    page->setLanguage(QLocale(QLocale::German));
    QCOMPARE(
        text("English"), QStringLiteral("He is my wife's father\nI am his daughter's husband"));
    QVERIFY(child<QLabel>("English")->isVisible());
    page->setLanguage(QLocale(QLocale::Russian));
    QVERIFY(!child<QLabel>("English")->isVisible());
}

void tst_CalculatorPage::enterDoesNoHarm()
{
    type(QStringLiteral("брат мужа"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);
    QCOMPARE(edit->text(), QStringLiteral("брат мужа"));
    QCOMPARE(text("Forward"), QStringLiteral("деверь"));
    QVERIFY(page->isVisible());
}

void tst_CalculatorPage::fieldsAreNamedAndTold()
{
    QList<QAccessible::Event> heard;
    QList<QObject *> from;
    static auto *sink = &heard;
    static auto *sources = &from;
    QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
        sink->append(event->type());
        sources->append(event->object());
    });
    type(QStringLiteral("брат мужа"));
    QAccessible::installUpdateHandler(nullptr);
    for (const char *field : { "Forward", "Backward", "Explanation", "TreePairs" }) {
        QLabel *label = child<QLabel>(field);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(label);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), Lexicon::plain(label->text()));
        QVERIFY2(!a->text(QAccessible::Description).isEmpty(), field);
        if (QAccessible::isActive())
            QVERIFY2(from.contains(label), field);
    }
    QVERIFY(!QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name).isEmpty());
}

void tst_CalculatorPage::controlsKeepTheirPlaces()
{
    QWidget *line = edit, *pairs = child<QLabel>("TreePairs");
    const QRect lineAt = line->geometry(), pairsAt = pairs->geometry();
    page->resize(1200, 900);
    type(QStringLiteral("зять"));
    QCOMPARE(line->geometry(), lineAt);
    QCOMPARE(pairs->geometry(), pairsAt);
}

QTEST_MAIN(tst_CalculatorPage)
#include "tst_calculatorpage.moc"
