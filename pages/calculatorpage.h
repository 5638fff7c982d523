#pragma once

#include "family/kinshiptable.h"
#include "interaction/calculator.h"

#include <QLocale>
#include <QWidget>

#include <memory>

class QLabel;
class SpeakButton;

namespace Ui {
class CalculatorPage;
}

// The page "Калькулятор": a line for a chain of kinship words, buttons that
// add the eight plain words or take the last word away, the speaker's sex,
// and the answer, recomputed as the user types: both terms in the colours of
// the tree's legend, the chain in plain words both ways (and in English
// outside a Russian locale), the pairs of the drawn tree, a term's meanings
// with the usage notes where the references disagree, or a message about the
// input. The terms show their stress and a speaker button beside each says
// it aloud. Its controls are laid out in calculatorpage.ui and keep their
// places whatever the page's size.
class CalculatorPage : public QWidget {
    Q_OBJECT

public:
    explicit CalculatorPage(QWidget *parent = nullptr);
    ~CalculatorPage() override;

    // The window's table, read afresh at every answer; until one is set the
    // page reads a table of its own as it is at start.
    void setTable(const KinshipTable *table);
    // Whether the English lines are shown follows this locale.
    void setLanguage(const QLocale &locale);

    const Calculator::Result &result() const { return shown; }

protected:
    // The table may have changed on the grid while the page was hidden.
    void showEvent(QShowEvent *event) override;

private:
    void recompute();
    void showResult(const Calculator::Result &r);
    void placeSpeakButton(SpeakButton *button, QLabel *label, const QString &term);
    void appendWord(const QString &word);
    void removeLastWord();

    std::unique_ptr<Ui::CalculatorPage> ui;
    KinshipTable ownTable;
    const KinshipTable *table = &ownTable;
    QLocale language = QLocale::system();
    std::unique_ptr<Calculator> calculator;
    Calculator::Speaker chosen = Calculator::Speaker::Man;
    Calculator::Result shown;
};
