#pragma once
// A report laid out like the program's template, with helpers that add body
// objects and check that nothing is cut at a page end.

#include "platform/report/report.h"

#include "reportfixture.h"

#include <gtest/gtest.h>

namespace reporttest {

using namespace platform::report;

// The template's page: A4, 10 mm top and bottom, 21.2 mm sides, header 35, footer 27.
inline constexpr double left = 21.2 * unitsPerMm;
inline constexpr double bandWidth = 633.449228;
inline constexpr double bodyTop = 10 * unitsPerMm + 35;
inline constexpr double footerTop = 297 * unitsPerMm - 10 * unitsPerMm - 27;
inline constexpr double bodyHeight = footerTop - bodyTop;
inline constexpr double tolerance = 1e-6;
// Arial 10 points is drawn 13 units high (13.333 rounded to whole pixels).
inline constexpr double em10 = 13;

inline QString words(int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << QStringLiteral("słowo%1").arg(i);
    return list.join(QLatin1Char(' '));
}

inline QString numberedLines(int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << QStringLiteral("Wiersz %1").arg(i);
    return list.join(QLatin1Char('\n'));
}

class ReportPreparation : public ::testing::Test, public reporttest::ReportTest {
protected:
    MemoObject& memo(double top, double height, const QString& text)
    {
        MemoObject& m = body().addMemo();
        m.top = top;
        m.width = 630;
        m.height = height;
        m.text = text;
        return m;
    }

    PictureObject& picture(double top, double height)
    {
        PictureObject& p = body().addPicture();
        p.top = top;
        p.width = 630;
        p.height = height;
        p.image = reporttest::solidImage(1890, 915);
        return p;
    }

    // Every line of body text and every picture lies whole inside the body
    // of its page.
    static void expectNothingCut(const PreparedReport& prepared)
    {
        for (const PreparedPage& page : prepared.pages) {
            for (const PreparedText& text : page.texts) {
                if (text.frame.top() < bodyTop - tolerance || text.frame.top() >= footerTop)
                    continue; // header and footer
                // Liberation Sans rises 0.905 em above its baseline and falls 0.212 em below.
                for (const auto& line : text.lines) {
                    EXPECT_GE(line.baseline.y() - 0.9 * em10, bodyTop - tolerance) << line.text.toStdString();
                    EXPECT_LE(line.baseline.y() + 0.2 * em10, footerTop) << line.text.toStdString();
                }
            }
            for (const PreparedImage& image : page.images) {
                EXPECT_GE(image.frame.top(), bodyTop - tolerance) << image.objectName.toStdString();
                EXPECT_LE(image.frame.bottom(), footerTop + tolerance) << image.objectName.toStdString();
            }
        }
    }
};

} // namespace reporttest
