#pragma once
// The report configuration panel P_SkladRaport: which sections the report
// holds and, for four of them, whether their methodology pages follow. The
// panel keeps no data: the report reads its ticks at each generation, and
// they last while the program runs; no file stores them.

#include <QObject>

class QWidget;
class QCheckBox;
class ReportBuilder;
namespace platform {
class CloseMark;
}

class ReportPanel : public QObject {
    Q_OBJECT

public:
    // The panel's "Generuj Raport" runs the builder's command, as the menu does.
    ReportPanel(QWidget& window, ReportBuilder& builder);

    void R_SkladRapClick();
    void L_KrzyzykClick();
    void L_KrzyzykMouseEnter();
    void L_KrzyzykMouseLeave();
    void B_ZatwierdzSkladRapClick();
    void CB_SilaInstClick();
    void CB_WybInstClick();
    void CB_WybEksplClick();
    void CB_SzczelClick();
    void CB_ZaznaczAllClick();

private:
    // A section box and the methodology box that counts only while it is ticked.
    struct Section {
        QCheckBox* box;
        QCheckBox* methodology;
    };

    // Enables the methodology box while its section is ticked; its tick stays.
    static void followSection(const Section& section);

    QWidget& window_;
    QWidget* P_SkladRaport;
    platform::CloseMark* L_Krzyzyk;
    QCheckBox* CB_DaneOprac;
    QCheckBox* CB_ZaznaczAll;
    Section sections_[4];
};
