/*
 * Picks the operational-buckling drawing from the checked terrain and the method: an embankment
 * gives Rysunki/nasyp_ekspl.jpg under PRCI and Rysunki/nasyp_eksplA.jpg otherwise.
 */
#include "app/operationaldrawing.h"

#include "app/forms.h"
#include "platform/runtimefolder.h"

void loadOperationalDrawing(Forms& forms, bool prci)
{
    const auto& f = forms.daneWyj;
    QString terrain;
    if (f.RB_TerenPlaski->isChecked())
        terrain = QStringLiteral("plaski");
    else if (f.RB_Nasyp->isChecked())
        terrain = QStringLiteral("nasyp");
    else if (f.RB_CiekWodny->isChecked())
        terrain = QStringLiteral("ciek");
    else
        return;
    const QString variant = prci ? QString() : QStringLiteral("A");
    forms.wybEkspl.ImgWybEkspl->loadFromFile(
        platform::runtimePath(QStringLiteral("Rysunki/%1_ekspl%2.jpg").arg(terrain, variant)));
}
