#pragma once

#include <QHash>
#include <QLabel>

#include <memory>

class StressedTextLayout;

// A word-wrapped plain-text label that lays each text out once and paints it
// from that layout afterwards. A label that shows one of a few hundred texts
// and changes at every mouse move would otherwise shape and wrap its text
// again at every paint. Stress marks sit over their vowels (see
// StressedTextLayout). The text starts at the top left corner; it is what
// QLabel::text() says, so accessibility reads it as from any label.
class StaticTextLabel : public QLabel {
    Q_OBJECT
public:
    explicit StaticTextLabel(QWidget *parent = nullptr);
    ~StaticTextLabel() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const StressedTextLayout &layoutOf(const QString &text);

    // Texts laid out for the current font and width; dropped when either
    // changes, and when they grow past what any one page shows.
    QHash<QString, std::shared_ptr<const StressedTextLayout>> layouts;
};
