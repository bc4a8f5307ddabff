#pragma once
// A horizontal slider. Setting the maximum brings the position into range
// without emitting changed(); setting the position emits changed()
// synchronously, and only when the stored position really changes. Moves by
// the user emit changed() too; the wheel moves the bar only while it holds
// the focus.

#include <QSlider>

namespace platform {

class TrackBar : public QSlider {
    Q_OBJECT
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(int max READ max WRITE setMax)

public:
    explicit TrackBar(QWidget* parent = nullptr);

    int position() const { return value(); }
    void setPosition(int position);
    int max() const { return maximum(); }
    void setMax(int max);

Q_SIGNALS:
    void changed();

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void announceChange();

    bool quiet_ = false;
};

} // namespace platform
