#pragma once
// A real main window for the report: the configuration panel's boxes, the
// operational and drilling-fluid results the report needs, the builder bound
// by the window, and the exported PDF read back as text.

#include "app/drillingfluid_fixture.h"

#include "platform/report/report.h"
#include "report/reportbuilder.h"

#include <QCheckBox>
#include <QProcess>

class ReportWindowTest : public DrillingFluidTest {
protected:
    ReportBuilder& builder() const { return *window->findChild<ReportBuilder*>(); }
    platform::report::Report& report() const { return builder().frxReport1(); }

    QCheckBox& box(const char* name) const { return *control<QCheckBox>(name); }
    void tick(const char* name, bool on) const { box(name).setChecked(on); }
    // Leaves only these section boxes ticked (their methodology boxes stay as they are).
    void onlySections(std::initializer_list<const char*> sections) const
    {
        for (const char* name : {"CB_DaneOprac", "CB_SilaInst", "CB_WybInst", "CB_WybEkspl", "CB_Szczel"})
            tick(name, false);
        for (const char* name : sections)
            tick(name, true);
    }

    // "OBLICZ" of the operational-buckling tab with the form's defaults.
    void computeOperational() const { press("But_OblWybEkspl"); }
    // The gravel point: 3,0 m of gravel over a 210 mm borehole, groundwater 1,0 m deep.
    void computeGravelPoint() const
    {
        setText("LE_SredOtworuWiert", QStringLiteral("210"));
        enterLayer(0, 1, local("3,0"));
        setText("LE_OdlOdWejscia", local("12,5"));
        setText("LE_HwodyGrunt", local("1,0"));
        press("But_Szczel_Oblicz");
    }

    // The text of a PDF, every run of white space made one blank.
    static QString pdfText(const QString& path)
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
        EXPECT_TRUE(process.waitForFinished(30000)) << "pdftotext (poppler-utils) did not finish";
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput()).simplified();
    }
};
