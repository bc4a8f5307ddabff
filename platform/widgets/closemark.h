#pragma once
// The small "x" that closes an overlay panel; it changes colour while the
// mouse is over it.

#include <QColor>
#include <QLabel>

namespace platform {

class CloseMark : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit CloseMark(QWidget* parent = nullptr);
    QColor color() const;
    void setColor(const QColor& color);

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
