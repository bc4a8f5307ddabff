#pragma once
// The named colours the program uses. They are fixed values, not the
// desktop theme's: an editable field, a read-only result, a status line and a
// value that failed its check must be told apart at a glance on every
// desktop, dark themes included.

#include <QColor>

namespace platform::colors {

inline const QColor window{0xFF, 0xFF, 0xFF};       // clWindow: editable fields
inline const QColor menu{0xF0, 0xF0, 0xF0};         // clMenu: read-only results, window background
inline const QColor infoBk{0xFF, 0xFF, 0xE1};       // clInfoBk: status fields
inline const QColor warning{0xFF, 0xFF, 0x00};      // clYellow: a value that failed its check
inline const QColor btnFace{0xF0, 0xF0, 0xF0};      // clBtnFace: fixed cells of grids
inline const QColor activeBorder{0xB4, 0xB4, 0xB4}; // clActiveBorder: the close marks of the panels
inline const QColor light3D{0xE3, 0xE3, 0xE3};      // cl3DLight: the caption bars of the panels
inline const QColor gray{0x80, 0x80, 0x80};         // clGray
inline const QColor white{0xFF, 0xFF, 0xFF};
inline const QColor black{0x00, 0x00, 0x00};
inline const QColor blue{0x00, 0x00, 0xFF};
inline const QColor red{0xFF, 0x00, 0x00};
inline const QColor green{0x00, 0x80, 0x00};

// A colour given as a $BBGGRR value: blue in the high byte, red in the low.
constexpr QRgb fromBgr(unsigned bgr)
{
    return qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

} // namespace platform::colors
