#include "report/reportpanel.h"

#include "platform/events.h"
#include "platform/numbers.h"
#include "platform/widgets/closemark.h"
#include "platform/widgets/colors.h"
#include "report/reportbuilder.h"

#include <QCheckBox>
#include <QPushButton>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace {

template <typename T> T* child(const QWidget& window, const char* name)
{
    if (T* found = window.findChild<T*>(QString::fromUtf8(name)))
        return found;
    throw std::logic_error(std::string("missing control ") + name);
}

// Centres a length in the space available, halves to the even neighbour.
int centred(int available, int size)
{
    return static_cast<int>(platform::roundHalfEven(available / 2.0 - size / 2.0));
}

} // namespace

ReportPanel::ReportPanel(QWidget& window, ReportBuilder& builder)
    : QObject(&window), window_(window), P_SkladRaport(child<QWidget>(window, "P_SkladRaport")),
      L_Krzyzyk(child<platform::CloseMark>(window, "L_Krzyzyk")),
      CB_DaneOprac(child<QCheckBox>(window, "CB_DaneOprac")),
      CB_ZaznaczAll(child<QCheckBox>(window, "CB_ZaznaczAll")),
      sections_{{child<QCheckBox>(window, "CB_SilaInst"), child<QCheckBox>(window, "CB_SilaInst_MO")},
                {child<QCheckBox>(window, "CB_WybInst"), child<QCheckBox>(window, "CB_WybInst_MO")},
                {child<QCheckBox>(window, "CB_WybEkspl"), child<QCheckBox>(window, "CB_WybEkspl_MO")},
                {child<QCheckBox>(window, "CB_Szczel"), child<QCheckBox>(window, "CB_Szczel_MO")}}
{
    platform::bind(L_Krzyzyk, &platform::CloseMark::clicked, this, &ReportPanel::L_KrzyzykClick);
    platform::bind(L_Krzyzyk, &platform::CloseMark::entered, this, &ReportPanel::L_KrzyzykMouseEnter);
    platform::bind(L_Krzyzyk, &platform::CloseMark::left, this, &ReportPanel::L_KrzyzykMouseLeave);
    platform::bindClick(child<QPushButton>(window, "B_ZatwierdzSkladRap"), this,
                        [this] { B_ZatwierdzSkladRapClick(); });
    platform::bindClick(child<QPushButton>(window, "B_GenerRaport"), this,
                        [&builder] { builder.Menu_GenerujRaport(); });

    using Handler = void (ReportPanel::*)();
    const Handler sectionHandlers[] = {&ReportPanel::CB_SilaInstClick, &ReportPanel::CB_WybInstClick,
                                       &ReportPanel::CB_WybEksplClick, &ReportPanel::CB_SzczelClick};
    for (int i = 0; i < 4; ++i)
        platform::bindClick(sections_[i].box, this,
                            [this, handler = sectionHandlers[i]] { (this->*handler)(); });
    platform::bindClick(CB_ZaznaczAll, this, [this] { CB_ZaznaczAllClick(); });
}

void ReportPanel::R_SkladRapClick()
{
    // Placed only here: resizing the window while the panel is open leaves it.
    const QWidget& tab = *child<QWidget>(window_, "TabDaneWyj");
    const int left = centred(tab.width(), P_SkladRaport->width());
    const int top = centred(tab.height(), P_SkladRaport->height());
    P_SkladRaport->move(left, top);
    P_SkladRaport->show();
    P_SkladRaport->raise();
}

void ReportPanel::L_KrzyzykClick()
{
    P_SkladRaport->hide();
}

void ReportPanel::B_ZatwierdzSkladRapClick()
{
    P_SkladRaport->hide();
}

void ReportPanel::L_KrzyzykMouseEnter()
{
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
    CB_DaneOprac->setChecked(all);
    for (const Section& section : sections_) {
        section.box->setChecked(all);
        section.methodology->setChecked(all);
        section.methodology->setEnabled(all);
    }
}

void ReportPanel::followSection(const Section& section)
{
    section.methodology->setEnabled(section.box->isChecked());
}
