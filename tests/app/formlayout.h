#pragma once
// Checks that a form is tidy for the user: every control lies inside its
// container and clear of a group box's caption, no two controls of one
// container overlap, and every caption and start text fits its control at the
// window's font. Containers are walked down to the controls; the insides of
// the controls themselves are not.

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <gtest/gtest.h>

namespace formlayout {

inline bool isContainer(const QWidget& widget)
{
    const QMetaObject* type = widget.metaObject();
    return qobject_cast<const QGroupBox*>(&widget) != nullptr || type == &QFrame::staticMetaObject ||
           type == &QWidget::staticMetaObject;
}

// The room a group box's caption takes; controls must stay below it.
inline QRect captionRect(const QGroupBox& box)
{
    if (box.title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
}

inline void expectTextFits(const QWidget& control)
{
    const QFontMetrics metrics = control.fontMetrics();
    const std::string name = control.objectName().toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && !label->wordWrap()) {
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << name;
        EXPECT_GE(label->height(), metrics.height()) << name;
    } else if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        // The style's minimum button width is no need; the caption and its margins are.
        const int margins = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
        EXPECT_LE(metrics.horizontalAdvance(button->text()) + margins, button->width()) << name;
    } else if (const auto* choice = qobject_cast<const QAbstractButton*>(&control)) {
        EXPECT_LE(choice->sizeHint().width(), choice->width()) << name;
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        EXPECT_LE(combo->sizeHint().width(), combo->width()) << name;
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        const int margins = 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
        EXPECT_LE(metrics.horizontalAdvance(edit->text()) + margins, edit->width()) << name;
    } else if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        EXPECT_LE(metrics.horizontalAdvance(box->title()), captionRect(*box).width()) << name;
    }
}

inline void expectTidy(const QWidget& container)
{
    QList<const QWidget*> controls;
    for (const QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !child->isHidden())
            controls << child;
    }
    const auto* box = qobject_cast<const QGroupBox*>(&container);
    const QRect caption = box ? captionRect(*box) : QRect();
    for (int i = 0; i < controls.size(); ++i) {
        const QWidget& control = *controls[i];
        const std::string name = control.objectName().toStdString();
        EXPECT_TRUE(container.rect().contains(control.geometry())) << name << " leaves its container";
        EXPECT_FALSE(caption.intersects(control.geometry())) << name << " covers the group caption";
        for (int j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(control.geometry().intersects(controls[j]->geometry()))
                << name << " overlaps " << controls[j]->objectName().toStdString();
        }
        expectTextFits(control);
        if (isContainer(control))
            expectTidy(control);
    }
}

} // namespace formlayout
