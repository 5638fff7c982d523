#include "pages/calculatorpage.h"

#include "kinship/lexicon.h"
#include "ui_calculatorpage.h"
#include "widgets/fontsubstitutes.h"
#include "widgets/speakbutton.h"

#include <QPushButton>

#include <algorithm>

CalculatorPage::CalculatorPage(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CalculatorPage>())
    , ownTable(KinshipTable::initial())
{
    // As on the other pages, the captions are measured in the classic face
    // at a height in pixels, so the font is set before they are made.
    setFont(classicFont(13));
    ui->setupUi(this);
    QFont termFont = classicFont(16);
    termFont.setBold(true);
    ui->Forward->setFont(termFont);
    ui->Backward->setFont(termFont);
    QPalette warning = ui->Message->palette();
    warning.setColor(QPalette::WindowText, QColor(0xA0, 0x00, 0x00));
    ui->Message->setPalette(warning);

    const std::pair<QPushButton *, QString> words[] = {
        { ui->WordOtec, QStringLiteral("отец") },
        { ui->WordMat, QStringLiteral("мать") },
        { ui->WordSyn, QStringLiteral("сын") },
        { ui->WordDoch, QStringLiteral("дочь") },
        { ui->WordBrat, QStringLiteral("брат") },
        { ui->WordSestra, QStringLiteral("сестра") },
        { ui->WordMuzh, QStringLiteral("муж") },
        { ui->WordZhena, QStringLiteral("жена") },
    };
    for (const auto &[button, word] : words)
        connect(button, &QPushButton::clicked, this, [this, word = word] { appendWord(word); });
    connect(ui->RemoveWord, &QPushButton::clicked, this, &CalculatorPage::removeLastWord);
    connect(ui->ChainEdit, &QLineEdit::textChanged, this, &CalculatorPage::recompute);
    connect(ui->Man, &QRadioButton::clicked, this, [this] {
        chosen = Calculator::Speaker::Man;
        recompute();
    });
    connect(ui->Woman, &QRadioButton::clicked, this, [this] {
        chosen = Calculator::Speaker::Woman;
        recompute();
    });
    setLanguage(language);
}

CalculatorPage::~CalculatorPage() = default;

void CalculatorPage::setTable(const KinshipTable *t)
{
    table = t ? t : &ownTable;
    calculator = std::make_unique<Calculator>(*table, language);
    recompute();
}

void CalculatorPage::setLanguage(const QLocale &locale)
{
    language = locale;
    calculator = std::make_unique<Calculator>(*table, language);
    recompute();
}

void CalculatorPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    recompute();
}

void CalculatorPage::recompute()
{
    showResult(calculator->compute(ui->ChainEdit->text(), chosen));
}

// Writes only what changed, so that a keystroke repaints no more than it
// must and a screen reader hears only the fields that changed. The terms and
// the chains' words show their stress; assistive technology gets the words
// without the marks, which a screen reader would read as characters.
void CalculatorPage::showResult(const Calculator::Result &r)
{
    const Lexicon &lexicon = Lexicon::instance();
    auto set = [](AutoSizeLabel *label, const QString &text) {
        if (label->text() == text)
            return;
        label->setText(text);
        label->setAccessibleName(Lexicon::plain(text));
    };
    set(ui->Message, r.message);
    set(ui->Forward, lexicon.stressed(r.forward));
    set(ui->Backward, lexicon.stressed(r.backward));
    set(ui->Explanation, lexicon.stressed(r.explanation));
    set(ui->English, r.english);
    ui->English->setVisible(!r.english.isEmpty());
    QString meanings = lexicon.stressed(r.meanings);
    if (!r.usage.isEmpty())
        meanings += (meanings.isEmpty() ? QString() : QStringLiteral("\n")) + r.usage;
    set(ui->Meanings, meanings);
    set(ui->TreePairs, r.treePairs);
    set(ui->SpeakerNote, r.speakerNote);
    placeSpeakButton(ui->ForwardSpeak, ui->Forward, r.color.isValid() ? r.forward : QString());
    placeSpeakButton(ui->BackwardSpeak, ui->Backward, r.color.isValid() ? r.backward : QString());
    // Without a result the colour bars stand in the page colour.
    const QColor color = r.color.isValid() ? r.color : palette().color(QPalette::Window);
    if (ui->ForwardColor->color() != color) {
        ui->ForwardColor->setColor(color);
        ui->BackwardColor->setColor(color);
    }
    ui->ForwardColor->setVisible(r.color.isValid());
    ui->BackwardColor->setVisible(r.color.isValid());

    // The chain may decide the speaker's sex: the choice shows it and
    // cannot be changed until the chain leaves it open again.
    QRadioButton *speaker = r.speaker == Calculator::Speaker::Man ? ui->Man : ui->Woman;
    if (!speaker->isChecked())
        speaker->setChecked(true);
    ui->SpeakerBox->setEnabled(!r.speakerFromChain);
    shown = r;
}

// The button stands just after the term it says, within the term's field;
// it is hidden where there is no term to say.
void CalculatorPage::placeSpeakButton(SpeakButton *button, QLabel *label, const QString &term)
{
    const bool sayable = !term.isEmpty() && term != Calculator::NoTermText;
    button->setVisible(sayable);
    if (!sayable)
        return;
    button->setWord(term);
    const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
    const int x = label->x() + std::min(textWidth + 6, label->width() - button->width());
    button->move(x, label->y() + (label->height() - button->height()) / 2);
}

void CalculatorPage::appendWord(const QString &word)
{
    ui->ChainEdit->setText(Calculator::appendWord(ui->ChainEdit->text(), word));
}

void CalculatorPage::removeLastWord()
{
    ui->ChainEdit->setText(Calculator::removeLastWord(ui->ChainEdit->text()));
}
