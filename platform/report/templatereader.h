#pragma once
// Reads a report template: XML in the report pack's element and attribute
// names, for the subset this engine knows.
//
//   TfrxReport                       root; its own attributes are not read
//     TfrxDataPage Name              a data page (never printed)
//     TfrxReportPage Name Visible PaperWidth PaperHeight LeftMargin RightMargin
//                    TopMargin BottomMargin MirrorMargins
//       TfrxPageHeader | TfrxMasterData | TfrxPageFooter
//                    Name Height Stretched StartNewPage Visible
//         TfrxMemoView, TfrxSysMemoView   object attributes, text attributes, AutoWidth
//         TfrxLineView                    object attributes, Color or Frame.Color,
//                                         Frame.Width, Frame.Style
//         TfrxPictureView                 object attributes, Center, Stretched,
//                                         KeepAspectRatio, HightQuality, FileLink
//         TfrxTableObject                 object attributes
//           TfrxTableColumn Width
//           TfrxTableRow Height
//             TfrxTableCell               text attributes
//
//   object attributes: Name Left Top Width Height Align (baNone baLeft baRight
//     baCenter baWidth) Visible
//   text attributes: Text Font.Name Font.Size (points) Font.Height (pixels,
//     negative as stored) Font.Color Font.Charset Font.Style (1 bold, 2 italic,
//     4 underline) HAlign (haLeft haRight haCenter haBlock) VAlign (vaTop
//     vaCenter vaBottom) LineSpacing GapX GapY WordWrap AllowExpressions
//     ExpressionDelimiters Color Frame.Typ (1 left, 2 right, 4 top, 8 bottom,
//     or ftLeft,ftRight,...) Frame.Color Frame.Width Frame.Style (fsSolid
//     fsDash fsDot fsDouble)
//
// Numbers use a decimal point; booleans are True or False; colours are the
// pack's colour numbers (blue, green, red from the high byte down, system
// colours such as clWindowText) or names such as clGray. Elements and
// attributes outside the subset are skipped. A picture's FileLink is relative
// to the template's folder.

#include <QString>

namespace platform::report {

class Report;

// Fills an empty report. Raises platform::Error with a Polish message when the
// file is missing, unreadable or damaged.
void readTemplate(const QString& path, Report& report);

} // namespace platform::report
