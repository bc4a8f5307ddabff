/*
 * Builds a ZawartoscRaportu from the window's controls, looked up by name through FormValues. It
 * reads the section ticks, the method and terrain buttons, the pipe-kind index, the project-data
 * memos, the six text templates and the point grid. UlozRaport then lays out the report body from
 * this snapshot alone, without touching the window.
 */
#include "report/zawartoscraportu.h"

#include "report/formvalues.h"

namespace report {

ZawartoscRaportu OdczytajZawartosc(const FormValues& form)
{
    ZawartoscRaportu z;
    // The fields of w default to false, so each section left unticked stays off.
    WyborSekcji& w = z.wybor;
    w.DaneOprac = form.checked("CB_DaneOprac");
    // A methodology box counts only while its section is ticked, whatever its
    // enabled state.
    w.SilaInst = form.checked("CB_SilaInst");
    w.SilaInst_MO = w.SilaInst && form.checked("CB_SilaInst_MO");
    w.WybInst = form.checked("CB_WybInst");
    w.WybInst_MO = w.WybInst && form.checked("CB_WybInst_MO");
    w.WybEkspl = form.checked("CB_WybEkspl");
    w.WybEkspl_MO = w.WybEkspl && form.checked("CB_WybEkspl_MO");
    w.Szczel = form.checked("CB_Szczel");
    w.Szczel_MO = w.Szczel && form.checked("CB_Szczel_MO");

    z.PRCI = form.checked("RB_PRCI");
    z.ASTM = form.checked("RB_ASTM");
    // Flat ground is the default. If both other buttons were checked, embankment wins because it
    // is tested first.
    if (form.checked("RB_Nasyp"))
        z.teren = Teren::Nasyp;
    else if (form.checked("RB_CiekWodny"))
        z.teren = Teren::Ciek;
    // The index is passed on unchanged. The layout treats 0 as a gravity pipe and any other value
    // as a pressure pipe.
    z.RodzajRuroc = form.itemIndex("CB_RodzajRuroc");
    z.WspUgiecEkspl = form.text("LE_WspUgiecEkspl");

    // The names follow the order of daneProjektu, which the layout prints as title, four blocks
    // and then the date block.
    const char* const dane[] = {"RE_Tytul",   "RE_Inwestycja", "RE_Inwestor",
                                "RE_Projekt", "RE_Projektant", "RE_Data"};
    for (std::size_t i = 0; i < z.daneProjektu.size(); ++i)
        z.daneProjektu[i] = form.text(dane[i]);
    z.M_silainstPRCI = form.text("M_silainstPRCI");
    z.M_silainstASTM = form.text("M_silainstASTM");
    z.M_inst = form.text("M_inst");
    z.M_eksplbcisn = form.text("M_eksplbcisn");
    z.M_eksplcisn = form.text("M_eksplcisn");
    z.M_szczel = form.text("M_szczel");
    z.Tab_S = form.grid("Tab_S");
    return z;
}

} // namespace report
