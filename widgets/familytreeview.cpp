#include "widgets/familytreeview.h"

#include "interaction/ownfamily.h"
#include "interaction/relations.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

FamilyTreeView::FamilyTreeView(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FamilyTreeView::setFamily(const OwnFamily *f)
{
    family = f;
    refresh();
}

void FamilyTreeView::refresh()
{
    colours.clear();
    terms.clear();
    hovered = -1;
    if (!family) {
        placed = FamilyLayout();
    } else {
        placed = FamilyLayout(family->graph(), family->reference());
        // One search names everyone; the boxes drawn only look it up.
        const std::vector<Relation> relations = family->relationsToReference();
        for (const FamilyLayout::Box &b : placed.boxes()) {
            if (b.person < 0 || size_t(b.person) >= relations.size())
                continue;
            const Relation &r = relations[size_t(b.person)];
            terms.insert(b.person, r.term);
            colours.insert(b.person, OwnFamily::colourOf(r));
        }
    }
    setMinimumSize(placed.size().toSize());
    resize(sizeHint().expandedTo(size()));
    updateGeometry();
    update();
}

QColor FamilyTreeView::paleTint(const QColor &c)
{
    return QColor::fromRgbF(
        0.6f + 0.4f * c.redF(), 0.6f + 0.4f * c.greenF(), 0.6f + 0.4f * c.blueF());
}

QSize FamilyTreeView::sizeHint() const
{
    return placed.size().toSize().expandedTo(QSize(200, 100));
}

QPoint FamilyTreeView::pointOf(int person) const
{
    const QRectF r = placed.boxOf(person);
    return r.isEmpty() ? QPoint(-1, -1) : r.center().toPoint();
}

void FamilyTreeView::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), palette().base());
    if (!family)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().text().color(), 1.5));
    // A hover repaints two boxes: only the lines that reach them are drawn.
    for (const QLineF &line : placed.lines())
        if (event->region().intersects(
                QRectF(line.p1(), line.p2()).normalized().adjusted(-2, -2, 2, 2).toAlignedRect()))
            p.drawLine(line);
    const QFont normal = font();
    QFont small = normal;
    small.setPointSizeF(normal.pointSizeF() * 0.85);
    for (const FamilyLayout::Box &b : placed.boxes()) {
        // A hover repaints two boxes: the others' texts are not laid out.
        if (!event->region().intersects(b.rect.adjusted(-4, -4, 4, 4).toAlignedRect()))
            continue;
        const bool reference = b.person == family->reference();
        const QColor colour
            = reference ? Relations::Reference : colours.value(b.person, Relations::NoTerm);
        // A pale tint of the term's colour keeps the black text readable; the
        // frame has the full colour.
        const QColor fill = QColor::fromRgbF(
            0.6 + 0.4 * colour.redF(), 0.6 + 0.4 * colour.greenF(), 0.6 + 0.4 * colour.blueF());
        p.setPen(QPen(colour == Relations::NoTerm ? QColor(Qt::gray) : colour, 2));
        p.setBrush(fill);
        p.drawRoundedRect(b.rect, 6, 6);
        if (b.person == hovered) {
            p.setPen(QPen(Qt::black, 3));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(b.rect.adjusted(-2, -2, 2, 2), 7, 7);
        }
        p.setPen(QColor(Qt::black));
        const QRectF inner = b.rect.adjusted(4, 2, -4, -2);
        const QString name = QFontMetrics(normal).elidedText(
            family->label(b.person), Qt::ElideRight, int(inner.width()));
        p.setFont(normal);
        p.drawText(inner, Qt::AlignHCenter | Qt::AlignTop, name);
        p.setFont(small);
        const QString term = reference
            ? (family->graph().sex(b.person) == FamilyGraph::Sex::Female ? QStringLiteral("выбрана")
                                                                         : QStringLiteral("выбран"))
            : terms.value(b.person);
        p.drawText(inner, Qt::AlignHCenter | Qt::AlignBottom,
            QFontMetrics(small).elidedText(term, Qt::ElideRight, int(inner.width())));
    }
}

void FamilyTreeView::mousePressEvent(QMouseEvent *event)
{
    const int person = placed.personAt(event->position());
    if (person >= 0 && event->button() == Qt::LeftButton)
        emit personClicked(person);
}

void FamilyTreeView::mouseMoveEvent(QMouseEvent *event)
{
    hover(placed.personAt(event->position()));
}

void FamilyTreeView::leaveEvent(QEvent *)
{
    hover(-1);
}

void FamilyTreeView::hover(int person)
{
    if (person == hovered)
        return;
    // Only the boxes that gain or lose the hover frame are drawn again.
    for (int p : { hovered, person })
        if (const QRectF box = placed.boxOf(p); !box.isEmpty())
            update(box.adjusted(-4, -4, 4, 4).toAlignedRect());
    hovered = person;
    emit personHovered(person);
}
