#pragma once
// The application's style with its standard icons read when first drawn.
//
// The style's icons are picture files, and the first picture of a kind that
// no image plugin names (PNG) makes Qt load every image plugin installed to
// ask whether it reads it. The menu bar asks for the icon of its overflow
// button as it is created, although the button shows only when the menus do
// not fit; deferring the reading keeps that out of the start-up. The icons
// look exactly as the style draws them.

#include <QProxyStyle>

namespace platform {

class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Wraps a new instance of the style with the given name (QStyle::name()).
    explicit DeferredIconStyle(const QString& baseStyleName);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace platform
