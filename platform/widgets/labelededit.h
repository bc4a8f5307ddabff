#pragma once
// An edit with its caption attached: the caption is a label in the same
// parent that follows the edit's position, enabled state and visibility, and
// moves along when the edit changes its parent. The label is named after the
// edit with "_label" appended.

#include "edit.h"

#include <QPointer>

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
    ~LabeledEdit() override;

    QString labelText() const;
    void setLabelText(const QString& text);
    LabelPosition labelPosition() const { return position_; }
    void setLabelPosition(LabelPosition position);
    int labelSpacing() const { return spacing_; }
    void setLabelSpacing(int spacing);
    QLabel* label() const;

    void setVisible(bool visible) override;

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeLabel();
    void followVisibility();
    void nameLabel(const QString& editName);

    // Owned by the common parent; the pointer clears itself should the parent
    // delete the label first.
    QPointer<QLabel> label_;
    LabelPosition position_ = Above;
    int spacing_ = 3;
};

} // namespace platform
