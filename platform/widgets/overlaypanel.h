#pragma once
// A raised panel lying above the page control, hidden until shown.

#include <QFrame>

namespace platform {

class OverlayPanel : public QFrame {
    Q_OBJECT

public:
    explicit OverlayPanel(QWidget* parent = nullptr);
};

} // namespace platform
