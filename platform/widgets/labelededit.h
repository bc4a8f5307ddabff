#pragma once
// An edit with its caption attached: the caption is a label in the same
// parent that follows the edit's position, enabled state and visibility.

#include "edit.h"

class QLabel;

namespace platform {

class LabeledEdit : public Edit {
    Q_OBJECT
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText)
    Q_PROPERTY(LabelPosition labelPosition READ labelPosition WRITE setLabelPosition)
    Q_PROPERTY(int labelSpacing READ labelSpacing WRITE setLabelSpacing)

public:
    enum LabelPosition { Above, Left };
    Q_ENUM(LabelPosition)

    explicit LabeledEdit(QWidget* parent = nullptr);

    QString labelText() const;
    void setLabelText(const QString& text);
    LabelPosition labelPosition() const { return position_; }
    void setLabelPosition(LabelPosition position);
    int labelSpacing() const { return spacing_; }
    void setLabelSpacing(int spacing);
    QLabel* label() const { return label_; }

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeLabel();

    QLabel* label_;
    LabelPosition position_ = Above;
    int spacing_ = 3;
};

} // namespace platform
