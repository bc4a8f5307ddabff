/*
 * Implements the shared report test fixture. The constructor writes a template XML into a
 * temporary directory and loads it before any test body runs, so body() can be called at once. The
 * file, Raport.fr3, stays in dir, so a test may load it again. The helpers write files, make solid
 * images, and read exported PDF files back through the poppler command-line tools pdftotext and
 * pdfinfo.
 */
#include "reportfixture.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace reporttest {

// Holds one data page and one report page with a page header, the master-data band and a page
// footer. Tests look up MasterData1, Memo2, Line1, Line2 and SysMemo1 by these names.
QString templateXml()
{
    return QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.9.3" PreviewOptions.Zoom="1">
  <TfrxDataPage Name="Data" Height="1000" Width="1000"/>
  <TfrxReportPage Name="Page1" PaperWidth="210" PaperHeight="297" PaperSize="9" LeftMargin="21.2"
      RightMargin="21.2" TopMargin="10" BottomMargin="10" MirrorMargins="True">
    <TfrxPageHeader Name="PageHeader1" Height="35" Top="18.89765" Width="633.449228">
      <TfrxLineView Name="Line1" Top="20" Width="634" Color="8421504" Frame.Style="fsDouble" Frame.Typ="4"/>
      <TfrxMemoView Name="Memo2" Align="baRight" Left="398.449228" Top="1" Width="235" Height="16"
          AutoWidth="True" AllowExpressions="False" WordWrap="False" Font.Charset="238" Font.Color="8421504"
          Font.Height="-12" Font.Name="Arial" Font.Style="0" Text="Obliczenia wykonano programem WIRTAN"/>
    </TfrxPageHeader>
    <TfrxMasterData Name="MasterData1" Height="394.17347" Top="75.5906" Width="633.449228" RowCount="1"
        StartNewPage="True" Stretched="True"/>
    <TfrxPageFooter Name="PageFooter1" Height="27" Top="491.33877" Width="633.449228">
      <TfrxLineView Name="Line2" Top="1" Width="634" Color="clGray" Frame.Style="fsDouble" Frame.Typ="ftTop"/>
      <TfrxSysMemoView Name="SysMemo1" Align="baRight" Left="430.449228" Top="6" Width="203" Height="16"
          AutoWidth="True" Font.Color="8421504" Font.Height="-12" Font.Name="Arial"
          Text="Strona [PAGE#] z [TOTALPAGES#]"/>
    </TfrxPageFooter>
  </TfrxReportPage>
</TfrxReport>
)");
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // EXPECT rather than ASSERT lets a failed open be recorded while the path is still returned.
    // The file closes when it goes out of scope, before the caller reads it.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

QString popplerOutput(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // Waits up to 30 seconds. On a timeout or a nonzero exit the failure is recorded with the tool
    // name or its standard error, and whatever standard output there is gets returned.
    EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString& path)
{
    // -layout keeps the page's column layout, and "-" sends the text to standard output.
    return popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

int pdfPageCount(const QString& path)
{
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {path});
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // Returns -1 when pdfinfo prints no Pages line, for example when the tool failed.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QImage solidImage(int width, int height, QColor color)
{
    // RGB32 carries no alpha, so the picture is fully opaque.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

ReportTest::ReportTest()
{
    report.loadTemplate(writeFile(dir, QStringLiteral("Raport.fr3"), templateXml().toUtf8()));
}

platform::report::Band& ReportTest::body()
{
    // Resolves the band by name on each call, so after a test reloads the template it returns the
    // new band.
    return report.masterData(QStringLiteral("MasterData1"));
}

} // namespace reporttest
