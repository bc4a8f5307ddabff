#pragma once
// A framed group whose caption is the property "text".

#include <QGroupBox>

namespace platform {

class GroupBox : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QString text READ title WRITE setTitle)

public:
    explicit GroupBox(QWidget* parent = nullptr);
};

} // namespace platform
