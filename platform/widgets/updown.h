#pragma once
// Two arrow buttons standing beside an edit. A click on an arrow emits
// changing(), then moves the position one increment within min..max, then
// emits clicked() (also at the end of the range, where the position stays).
// The arrows take no focus, so the field being typed in is never left: a
// click is a command that reads the inputs and first finishes the edit in
// progress (activecontrol.h); an edit that is refused stops the click.
// A position set from code is stored as it is and runs nothing; position()
// reports it brought into min..max. Positions are 16-bit signed integers.
// Holding the mouse button down on an arrow repeats the click.

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace platform {

class UpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(int min READ min WRITE setMin)
    Q_PROPERTY(int max READ max WRITE setMax)
    Q_PROPERTY(int increment READ increment WRITE setIncrement)

public:
    enum class Button { Up, Down };

    explicit UpDown(QWidget* parent = nullptr);

    int position() const; // brought into min..max
    int storedPosition() const { return stored_; }
    void setPosition(int position); // stored as a 16-bit value, no handler runs
    int min() const { return min_; }
    void setMin(int min);
    int max() const { return max_; }
    void setMax(int max);
    int increment() const { return increment_; }
    void setIncrement(int increment);

    // What a click on an arrow does; the test and the mouse both come here.
    void click(Button button);

    QSize sizeHint() const override;

Q_SIGNALS:
    void changing(bool& allow);
    void clicked(platform::UpDown::Button button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawArrow(QPainter& painter, const QRect& rect, Button button) const;
    void repeatClick();
    void release();

    std::int16_t stored_ = 0;
    int min_ = 0;
    int max_ = 100;
    int increment_ = 1;
    std::optional<Button> pressed_;
    QTimer repeat_;
};

} // namespace platform
