#pragma once
// A drop-down list. Setting the index from code runs nothing, and an index
// below -1 or past the last item is ignored; a choice made by the user emits
// changed(). The wheel chooses only while the list holds the focus.

#include <QColor>
#include <QComboBox>

namespace platform {

class ComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setItemIndex)

public:
    explicit ComboBox(QWidget* parent = nullptr);

    QString text() const { return currentText(); }
    void setItemIndex(int index);
    // Hides QComboBox's own setter, which would take an index out of range as
    // -1, so that code going through this class keeps the rule above.
    void setCurrentIndex(int index) { setItemIndex(index); }

Q_SIGNALS:
    void changed();
    // The list was left as its window's active control (activecontrol.h).
    void exited();

protected:
    void customEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool focusNextPrevChild(bool next) override;
};

} // namespace platform
