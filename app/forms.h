#pragma once
// The generated forms of the main window: one per tab page and one per
// overlay panel, each control named as the calculations know it.

#include "ui_panel_oprogramie.h"
#include "ui_panel_skladraport.h"
#include "ui_tab_daneproj.h"
#include "ui_tab_danewyj.h"
#include "ui_tab_szczelin.h"
#include "ui_tab_trajektoria.h"
#include "ui_tab_wybekspl.h"

struct Forms {
    Ui::TabDaneProj daneProj;
    Ui::TabDaneWyj daneWyj;
    Ui::TabTrajektoria trajektoria;
    Ui::TabWybEkspl wybEkspl;
    Ui::TabSzczelin szczelin;
    Ui::P_SkladRaport skladRaport;
    Ui::P_Oprogramie oprogramie;
};
