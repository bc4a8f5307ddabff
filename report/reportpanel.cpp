/*
 * Drives the panel where the user chooses the report's sections. The constructor looks up the
 * controls by name and wires the close mark, the confirm and generate buttons, the four section
 * boxes and the select-all box. Each section pairs its box with a methodology box, which is
 * enabled while the section is ticked and disabled when it is not. R_SkladRapClick shows the panel
 * centred over the tab, the close mark and the confirm button hide it, and generating is left to
 * the builder.
 */
#include "report/reportpanel.h"

#include "platform/events.h"
#include "platform/findcontrol.h"
#include "platform/numbers.h"
#include "platform/widgets/closemark.h"
#include "platform/widgets/colors.h"
#include "report/reportbuilder.h"

#include <QCheckBox>
#include <QPushButton>
#include <QWidget>

// Every control is looked up once here, so the window must already hold all of them; the parent
// ties the panel's lifetime to the window.
ReportPanel::ReportPanel(QWidget& window, ReportBuilder& builder)
    : QObject(&window), window_(window), P_SkladRaport(&platform::control<QWidget>(window, "P_SkladRaport")),
      L_Krzyzyk(&platform::control<platform::CloseMark>(window, "L_Krzyzyk")),
      CB_DaneOprac(&platform::control<QCheckBox>(window, "CB_DaneOprac")),
      CB_ZaznaczAll(&platform::control<QCheckBox>(window, "CB_ZaznaczAll")),
      sections_{{&platform::control<QCheckBox>(window, "CB_SilaInst"),
                 &platform::control<QCheckBox>(window, "CB_SilaInst_MO")},
                {&platform::control<QCheckBox>(window, "CB_WybInst"),
                 &platform::control<QCheckBox>(window, "CB_WybInst_MO")},
                {&platform::control<QCheckBox>(window, "CB_WybEkspl"),
                 &platform::control<QCheckBox>(window, "CB_WybEkspl_MO")},
                {&platform::control<QCheckBox>(window, "CB_Szczel"),
                 &platform::control<QCheckBox>(window, "CB_Szczel_MO")}}
{
    platform::bind(L_Krzyzyk, &platform::CloseMark::clicked, this, &ReportPanel::L_KrzyzykClick);
    platform::bind(L_Krzyzyk, &platform::CloseMark::entered, this, &ReportPanel::L_KrzyzykMouseEnter);
    platform::bind(L_Krzyzyk, &platform::CloseMark::left, this, &ReportPanel::L_KrzyzykMouseLeave);
    platform::bindClick(&platform::control<QPushButton>(window, "B_ZatwierdzSkladRap"), this,
                        [this] { B_ZatwierdzSkladRapClick(); });
    // The builder is captured by reference and must outlive this connection.
    platform::bindClick(&platform::control<QPushButton>(window, "B_GenerRaport"), this,
                        [&builder] { builder.Menu_GenerujRaport(); });

    using Handler = void (ReportPanel::*)();
    // Kept in the order of sections_, so index i of both arrays names the same section.
    const Handler sectionHandlers[] = {&ReportPanel::CB_SilaInstClick, &ReportPanel::CB_WybInstClick,
                                       &ReportPanel::CB_WybEksplClick, &ReportPanel::CB_SzczelClick};
    // Each box calls its own handler through the member pointer captured for it.
    for (int i = 0; i < 4; ++i)
        platform::bindClick(sections_[i].box, this,
                            [this, handler = sectionHandlers[i]] { (this->*handler)(); });
    platform::bindClick(CB_ZaznaczAll, this, [this] { CB_ZaznaczAllClick(); });
}

void ReportPanel::R_SkladRapClick()
{
    // Placed only here: resizing the window while the panel is open leaves it.
    const QWidget& tab = platform::control<QWidget>(window_, "TabDaneWyj");
    const int left = platform::centredOffset(tab.width(), P_SkladRaport->width());
    const int top = platform::centredOffset(tab.height(), P_SkladRaport->height());
    P_SkladRaport->move(left, top);
    P_SkladRaport->show();
    // Raising keeps the panel above the tab's other controls, which it overlaps.
    P_SkladRaport->raise();
}

void ReportPanel::L_KrzyzykClick()
{
    P_SkladRaport->hide();
}

void ReportPanel::B_ZatwierdzSkladRapClick()
{
    // Confirming only hides the panel: the ticks stay as they are, and the report reads them when
    // it is generated.
    P_SkladRaport->hide();
}

void ReportPanel::L_KrzyzykMouseEnter()
{
    // The mark turns black while the pointer is over it and goes back to the border colour when
    // the pointer leaves.
    L_Krzyzyk->setColor(platform::colors::black);
}

void ReportPanel::L_KrzyzykMouseLeave()
{
    L_Krzyzyk->setColor(platform::colors::activeBorder);
}

void ReportPanel::CB_SilaInstClick()
{
    followSection(sections_[0]);
}

void ReportPanel::CB_WybInstClick()
{
    followSection(sections_[1]);
}

void ReportPanel::CB_WybEksplClick()
{
    followSection(sections_[2]);
}

void ReportPanel::CB_SzczelClick()
{
    followSection(sections_[3]);
}

void ReportPanel::CB_ZaznaczAllClick()
{
    // Ticking a section box runs its own handler too, which sets its
    // methodology box's enabled state to the same value as the explicit step.
    const bool all = CB_ZaznaczAll->isChecked();
    // The project-data box has no methodology box, so it is set on its own.
    CB_DaneOprac->setChecked(all);
    for (const Section& section : sections_) {
        section.box->setChecked(all);
        section.methodology->setChecked(all);
        // Unticking all disables the methodology boxes and also unticks them, unlike
        // followSection.
        section.methodology->setEnabled(all);
    }
}

void ReportPanel::followSection(const Section& section)
{
    // Disabling leaves the methodology box's tick unchanged, so a section ticked again gets back
    // its earlier methodology choice.
    section.methodology->setEnabled(section.box->isChecked());
}
