#pragma once
// The small "x" that closes an overlay panel: a bold "x" in the window colour
// on a grey background. Its "color" is the background colour, which the
// receivers of entered() and left() change while the mouse is over the mark.

#include <QColor>
#include <QLabel>

namespace platform {

class CloseMark : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)

public:
    explicit CloseMark(QWidget* parent = nullptr);
    QColor color() const;
    void setColor(const QColor& color);
    QColor textColor() const;
    void setTextColor(const QColor& color);

Q_SIGNALS:
    void clicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

} // namespace platform
