// The style whose standard icons are read when first drawn: they look exactly
// as the style itself draws them.

#include "platform/widgets/deferrediconstyle.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

TEST(DeferredIconStyle, IconsLookAsTheStyleDrawsThem)
{
    // The deferred style wraps whatever style the application is running with, so the comparison
    // holds on any platform style.
    const QString name = QApplication::style()->name();
    platform::DeferredIconStyle deferred(name);
    QStyle* base = deferred.baseStyle();
    ASSERT_EQ(base->name(), name);
    for (const QStyle::StandardPixmap icon : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                              QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton}) {
        SCOPED_TRACE(int(icon));
        const QIcon shown = deferred.standardIcon(icon);
        const QIcon direct = base->standardIcon(icon);
        EXPECT_FALSE(shown.isNull());
        // The icons must report the same size at 32 pixels.
        EXPECT_EQ(shown.actualSize(QSize(32, 32)), direct.actualSize(QSize(32, 32)));
        EXPECT_EQ(shown.pixmap(16, 16).toImage(), direct.pixmap(16, 16).toImage());
        // The disabled mode is compared as well, so deferred loading must also keep the style's
        // disabled rendering.
        EXPECT_EQ(shown.pixmap(32, 32, QIcon::Disabled).toImage(),
                  direct.pixmap(32, 32, QIcon::Disabled).toImage());
    }
}

} // namespace
