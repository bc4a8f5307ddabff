/*
 * Connects the three obstacle buttons of the bore-path page to the obstacle list of the design
 * state. Adding updates the list first and paints a cross only when a picture exists. Deleting
 * needs the picture, because the obstacles to remove are found through its coordinates, so without
 * one nothing is deleted. Stepping writes the next obstacle's text into a field, and all painting
 * runs inside the step the owner supplies.
 */
#include "app/obstaclebuttons.h"

#include "app/fieldreader.h"
#include "app/forms.h"
#include "design/design.h"
#include "design/przeszkody.h"
#include "design/rysunektrajektorii.h"
#include "platform/dialogs.h"
#include "platform/events.h"

#include <QLocale>

#include <utility>

ObstacleButtons::ObstacleButtons(Forms& forms, design::Design& design, platform::Dialogs& dialogs,
                                 PictureStep onPicture, QObject* parent)
    : QObject(parent), forms_(forms), design_(design), dialogs_(dialogs), onPicture_(std::move(onPicture))
{
    auto& t = forms_.trajektoria;
    platform::bindClick(t.B_WprowadzPrzeszk, this, [this] { B_WprowadzPrzeszkClick(); });
    platform::bindClick(t.B_UsunPrzeszk, this, [this] { B_UsunPrzeszkClick(); });
    platform::bindClick(t.B_NastepnaPrzesz, this, [this] { B_NastepnaPrzeszClick(); });
}

void ObstacleButtons::B_WprowadzPrzeszkClick()
{
    auto& t = forms_.trajektoria;
    const double glebokosc = liczbaPola(t.LE_ZaglPrzesz);
    const double odleglosc = liczbaPola(t.LE_WprowOdlegPrzesz);
    if (!design::DodajPrzeszkode(design_.przeszkody, glebokosc, odleglosc)) {
        // NajwiecejPrzeszkod is written with Polish number formatting.
        dialogs_.message(QStringLiteral("Nie można dodać przeszkody: lista mieści najwyżej %1 przeszkód, "
                                        "wliczając usunięte.")
                             .arg(QLocale(QLocale::Polish).toString(design::NajwiecejPrzeszkod)));
        return;
    }
    if (!design::JestRysunek(design_.uklad))
        return;
    onPicture_([&] {
        // The coordinate system is built inside the step from the present trajectory and layout.
        const design::UkladWspolrzednych w(design_.trajektoria, design_.uklad);
        design::RysujKrzyz(t.Image1->canvas(), w.KolumnaPrzeszkody(odleglosc), w.WierszPrzeszkody(glebokosc),
                           design::KolorPrzeszkody);
    });
}

void ObstacleButtons::B_UsunPrzeszkClick()
{
    if (!design::JestRysunek(design_.uklad))
        return;
    auto& t = forms_.trajektoria;
    auto& lista = design_.przeszkody.lista;
    onPicture_([&] {
        const design::UkladWspolrzednych w(design_.trajektoria, design_.uklad);
        // The returned indices still address their rows in lista after the call, and the stored
        // coordinates place each background-coloured cross.
        for (const int i : design::UsunPrzeszkody(lista, t.TrackBar1->position(), w)) {
            design::RysujKrzyz(t.Image1->canvas(), w.KolumnaPrzeszkody(lista[i][design::Odleglosc]),
                               w.WierszPrzeszkody(lista[i][design::Glebokosc]), design::KolorTla);
        }
    });
}

void ObstacleButtons::B_NastepnaPrzeszClick()
{
    // An empty result leaves the field's text unchanged.
    const auto tekst = design::NastepnaPrzeszkoda(design_.przeszkody, design_.odczyt, design_.trajektoria);
    if (tekst)
        forms_.trajektoria.E_ZaglPrzeszkody->setText(*tekst);
}
