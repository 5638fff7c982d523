#include "pages/familypage.h"
#include "ui_familypage.h"

#include "gedcom/gedcomreader.h"
#include "widgets/familytreeview.h"

#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QMimeData>

namespace {
QString quoted(const QString &s)
{
    return u'«' + s + u'»';
}
} // namespace

FamilyPage::FamilyPage(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::FamilyPage>())
    , own(OwnFamily::Sex::Male)
{
    ui->setupUi(this);
    treeView = new FamilyTreeView;
    ui->treeScroll->setWidget(treeView);
    ui->splitter->setStretchFactor(0, 3);
    ui->splitter->setStretchFactor(1, 2);

    confirm = [this](const QString &question) {
        return QMessageBox::question(this, QStringLiteral("Удалить"), question) == QMessageBox::Yes;
    };

    // The keys act while the page is shown, whatever of it has the focus.
    auto key = [this](QKeySequence keys, auto slot) {
        auto *a = new QAction(this);
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
    };
    key(QKeySequence(Qt::CTRL | Qt::Key_O), &FamilyPage::openAsked);
    key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &FamilyPage::saveAsked);
    key(QKeySequence(Qt::CTRL | Qt::Key_Z), &FamilyPage::undo);
    auto *copy = new QAction(ui->relativesTable);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &FamilyPage::copyRows);
    ui->relativesTable->addAction(copy);

    connect(ui->openButton, &QPushButton::clicked, this, &FamilyPage::openAsked);
    connect(ui->saveButton, &QPushButton::clicked, this, &FamilyPage::saveAsked);
    connect(ui->undoButton, &QPushButton::clicked, this, &FamilyPage::undo);
    connect(ui->removeButton, &QPushButton::clicked, this, &FamilyPage::removeReference);
    const std::pair<QPushButton *, OwnFamily::Kin> kins[] = {
        { ui->fatherButton, OwnFamily::Kin::Father },
        { ui->motherButton, OwnFamily::Kin::Mother },
        { ui->spouseButton, OwnFamily::Kin::Spouse },
        { ui->sonButton, OwnFamily::Kin::Son },
        { ui->daughterButton, OwnFamily::Kin::Daughter },
        { ui->brotherButton, OwnFamily::Kin::Brother },
        { ui->sisterButton, OwnFamily::Kin::Sister },
    };
    for (const auto &[button, kin] : kins)
        connect(button, &QPushButton::clicked, this, [this, k = kin] { addRelative(k); });
    connect(ui->nameEdit, &QLineEdit::editingFinished, this, [this] {
        if (own.setName(own.reference(), ui->nameEdit->text()))
            refresh();
    });
    connect(ui->sexBox, &QComboBox::activated, this, [this](int index) {
        if (own.setSex(own.reference(), OwnFamily::Sex(index)))
            refresh();
    });
    connect(ui->filterEdit, &QLineEdit::textChanged, this, &FamilyPage::fillList);
    connect(ui->sortBox, &QComboBox::currentIndexChanged, this, &FamilyPage::fillList);
    connect(ui->relativesTable, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (row >= 0 && row < rows.size())
            chooseReference(rows[row].person);
    });
    connect(treeView, &FamilyTreeView::personClicked, this, &FamilyPage::chooseReference);
    connect(treeView, &FamilyTreeView::personHovered, this, &FamilyPage::hoverPerson);

    treeView->setFamily(&own);
    refresh();
}

FamilyPage::~FamilyPage()
{
    // The name field reports its lost focus while the page's children are
    // destroyed, after the family: it must not reach the family then.
    ui->nameEdit->disconnect(this);
}

void FamilyPage::refresh()
{
    treeView->refresh();
    const int ref = own.reference();
    ui->nameEdit->setText(own.family().displayName(ref));
    ui->sexBox->setCurrentIndex(own.contains(ref) ? int(own.graph().sex(ref)) : 0);
    ui->removeButton->setEnabled(own.contains(ref) && ref != own.me());
    ui->undoButton->setEnabled(own.canUndo());
    if (treeView->layout().limited())
        ui->messageLabel->setText(
            QStringLiteral("В семье %1 человек: нарисованы те, кто не дальше %2 связей от %3; "
                           "остальных найдёт поиск по имени в списке.")
                .arg(own.count())
                .arg(FamilyLayout::Radius)
                .arg(own.genitive(ref)));
    fillList();
    showPair();
}

void FamilyPage::chooseReference(int person)
{
    if (own.setReference(person))
        refresh();
}

void FamilyPage::hoverPerson(int person)
{
    own.setHovered(person);
    showPair();
}

void FamilyPage::showPair()
{
    const int ref = own.reference();
    const int hovered = own.hovered();
    if (hovered < 0 || hovered == ref) {
        ui->termLabel->setText(QStringLiteral("Выбран: %1").arg(own.nominative(ref)));
        if (!ui->termLabel->styleSheet().isEmpty())
            ui->termLabel->setStyleSheet({});
        ui->backLabel->clear();
        ui->explanationLabel->clear();
        return;
    }
    const OwnFamily::Pair p = own.pair(hovered, ref);
    const QString none = QStringLiteral("термина нет");
    ui->termLabel->setText(
        QStringLiteral("%1 — %3 для %2")
            .arg(own.nominative(hovered), own.genitive(ref), p.term.isEmpty() ? none : p.term));
    // A new style sheet polishes the label again: only when the colour changes.
    const QString sheet
        = QStringLiteral("QLabel { background: %1; border: 2px solid %2; padding: 3px; }")
              .arg(FamilyTreeView::paleTint(p.colour).name(), p.colour.name());
    if (ui->termLabel->styleSheet() != sheet)
        ui->termLabel->setStyleSheet(sheet);
    ui->backLabel->setText(
        QStringLiteral("%1 — %3 для %2")
            .arg(own.nominative(ref), own.genitive(hovered), p.back.isEmpty() ? none : p.back));
    ui->explanationLabel->setText(p.russian + u'\n' + p.russianBack);
}

void FamilyPage::fillList()
{
    rows = own.relatives(OwnFamily::SortKey(ui->sortBox->currentIndex()), ui->filterEdit->text());
    QTableWidget *t = ui->relativesTable;
    t->setUpdatesEnabled(false);
    t->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const OwnFamily::Row &r = rows[i];
        const QString cells[] = { r.name, r.term, r.back,
            r.degree > 0 ? QString::number(r.degree) : QString(), OwnFamily::groupName(r.group) };
        for (int c = 0; c < 5; ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            t->setItem(i, c, item);
        }
    }
    // The columns fit their texts, measured once the rows are in: a header
    // that resizes to its contents measures the cells again at every row
    // written, minutes for a family of thousands.
    t->resizeColumnsToContents();
    t->setUpdatesEnabled(true);
}

void FamilyPage::addRelative(OwnFamily::Kin kin)
{
    if (own.addRelative(own.reference(), kin) < 0) {
        say(QStringLiteral("У %1 уже есть %2.")
                .arg(own.genitive(own.reference()),
                    kin == OwnFamily::Kin::Father ? u"отец" : u"мать"));
        return;
    }
    say({});
    refresh();
}

void FamilyPage::removeReference()
{
    const int person = own.reference();
    if (!own.contains(person) || person == own.me())
        return;
    const QList<int> cut = own.cutOffBy(person);
    if (!cut.isEmpty()) {
        QStringList names;
        for (int p : cut)
            names.append(own.label(p));
        if (!confirm(QStringLiteral("Без %1 от семьи отделятся: %2. Удалить?")
                         .arg(own.genitive(person), names.join(QStringLiteral(", ")))))
            return;
    }
    own.remove(person);
    say({});
    refresh();
}

void FamilyPage::undo()
{
    if (own.undo()) {
        say({});
        refresh();
    }
}

QString FamilyPage::copyRows()
{
    QList<OwnFamily::Row> chosen;
    QList<int> selected;
    for (const QModelIndex &i : ui->relativesTable->selectionModel()->selectedRows())
        selected.append(i.row());
    std::sort(selected.begin(), selected.end());
    for (int r : selected)
        if (r < rows.size())
            chosen.append(rows[r]);
    const QString text = OwnFamily::toText(chosen);
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
    return text;
}

void FamilyPage::say(const QString &text)
{
    ui->messageLabel->setText(text);
}

QString FamilyPage::message() const
{
    return ui->messageLabel->text();
}

bool FamilyPage::openFile(const QString &path)
{
    GedcomReader::Result result = GedcomReader::readFile(path);
    QStringList lines;
    for (const GedcomMessage &m : result.messages)
        lines.append(m.toString());
    // A long list of remarks shows its start.
    if (lines.size() > 5)
        lines = lines.mid(0, 5) << QStringLiteral("…");
    if (!result.family || result.family->count() == 0) {
        if (lines.isEmpty())
            lines.append(QStringLiteral("В файле нет ни одного человека."));
        say(QStringLiteral("Файл %1 не открыт. %2").arg(quoted(path), lines.join(u' ')));
        return false;
    }
    own.open(std::move(*result.family));
    refresh();
    QString text = QStringLiteral("Открыт файл %1: %2 чел.").arg(quoted(path)).arg(own.count());
    if (!result.complete)
        text += QStringLiteral(" Прочитан не весь файл.");
    if (!lines.isEmpty())
        text += u' ' + lines.join(u' ');
    if (!treeView->layout().limited())
        say(text);
    else
        say(text + u' ' + message());
    return true;
}

bool FamilyPage::saveFile(const QString &path)
{
    QString error;
    if (!own.family().save(path, true, &error)) {
        say(QStringLiteral("Файл %1 не сохранён: %2").arg(quoted(path), error));
        return false;
    }
    say(QStringLiteral("Сохранено в %1.").arg(quoted(path)));
    return true;
}

void FamilyPage::openAsked()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Открыть семью"), {},
        QStringLiteral("GEDCOM (*.ged *.GED);;Все файлы (*)"));
    if (!path.isEmpty())
        openFile(path);
}

void FamilyPage::saveAsked()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить семью"),
        QStringLiteral("семья.ged"), QStringLiteral("GEDCOM (*.ged)"));
    if (!path.isEmpty())
        saveFile(path);
}

void FamilyPage::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.front().isLocalFile())
        event->acceptProposedAction();
}

void FamilyPage::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.front().isLocalFile()) {
        event->acceptProposedAction();
        openFile(urls.front().toLocalFile());
    }
}
