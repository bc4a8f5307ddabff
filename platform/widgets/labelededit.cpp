/*
 * Keeps a caption label beside the edit as a sibling in the same parent. The constructor links,
 * names and syncs the label, after which moves, resizes, font and style changes call placeLabel(),
 * while enabled, parent and visibility changes are copied onto the label. The label may be deleted
 * by the parent first, so each method checks the pointer before use.
 */
#include "labelededit.h"

#include <QEvent>
#include <QLabel>

namespace platform {

// The label is a child of the edit's parent rather than of the edit, so it can sit outside the
// edit's rectangle.
LabeledEdit::LabeledEdit(QWidget* parent) : Edit(parent), label_(new QLabel(parent))
{
    label_->setBuddy(this);
    connect(this, &QObject::objectNameChanged, this, &LabeledEdit::nameLabel);
    followVisibility();
}

LabeledEdit::~LabeledEdit()
{
    // If the parent already deleted the label, the QPointer is null here and delete does nothing.
    delete label_;
}

QLabel* LabeledEdit::label() const
{
    return label_;
}

QString LabeledEdit::labelText() const
{
    return label_ ? label_->text() : QString();
}

void LabeledEdit::setLabelText(const QString& text)
{
    if (!label_)
        return;
    label_->setText(text);
    placeLabel();
}

void LabeledEdit::setLabelPosition(LabelPosition position)
{
    position_ = position;
    placeLabel();
}

void LabeledEdit::setLabelSpacing(int spacing)
{
    spacing_ = spacing;
    placeLabel();
}

void LabeledEdit::setVisible(bool visible)
{
    Edit::setVisible(visible);
    followVisibility();
}

void LabeledEdit::moveEvent(QMoveEvent* event)
{
    Edit::moveEvent(event);
    placeLabel();
}

void LabeledEdit::resizeEvent(QResizeEvent* event)
{
    Edit::resizeEvent(event);
    placeLabel();
}

void LabeledEdit::changeEvent(QEvent* event)
{
    Edit::changeEvent(event);
    if (!label_)
        return;
    switch (event->type()) {
    case QEvent::EnabledChange:
        // isEnabledTo(parent) gives the edit's own setting; a disabled parent disables the sibling
        // label by itself.
        label_->setEnabled(isEnabledTo(parentWidget()));
        break;
    case QEvent::ParentChange:
        label_->setParent(parentWidget());
        label_->setEnabled(isEnabledTo(parentWidget()));
        followVisibility();
        placeLabel();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
        placeLabel();
        break;
    default:
        break;
    }
}

void LabeledEdit::placeLabel()
{
    if (!label_)
        return;
    label_->resize(label_->sizeHint());
    const QRect edit = geometry();
    const QSize label = label_->size();
    // Example, Left: edit at (100,50), 21 high, label 40×15, spacing 3 gives x = 100-3-40 = 57, y
    // = 50+(21-15)/2 = 53.
    if (position_ == Above)
        label_->move(edit.left(), edit.top() - spacing_ - label.height());
    else
        label_->move(edit.left() - spacing_ - label.width(),
                     edit.top() + (edit.height() - label.height()) / 2);
}

// The label takes the edit's own shown or hidden state, including Qt's "hidden
// only until the parent is shown", so that the two always appear together.
void LabeledEdit::followVisibility()
{
    if (!label_ || !label_->parentWidget())
        return;
    label_->setVisible(!isHidden());
    if (isHidden() && !testAttribute(Qt::WA_WState_ExplicitShowHide))
        label_->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
}

void LabeledEdit::nameLabel(const QString& editName)
{
    if (label_)
        label_->setObjectName(editName + QStringLiteral("_label"));
}

} // namespace platform
